#pragma once

#include <array>

/** The editor's 63 controls in setup order: what each one is, which parameter it drives, where
    it sits as fractions of the window and its help text. */
namespace glimmra::editor
{
enum class ControlKind
{
    knob,
    combo,
    toggle
};

enum ControlFlags
{
    noFlags = 0,
    snapToShapes = 1, ///< lands on the five waveform positions while dragged
    halfTurn = 2      ///< travels from nine to three o'clock over the top
};

struct ControlRow
{
    const char* id;       ///< parameter ID it attaches to at construction
    const char* caption;  ///< caption under a knob or text on a toggle; empty for none
    ControlKind kind;
    float x, y, w, h;     ///< bounds as fractions of the editor's width and height
    const char* tooltip;  ///< empty for none
    int flags;
};

inline constexpr int kNumControls = 63;
inline constexpr int kNumKnobs = 50;
inline constexpr int kNumCombos = 3;
inline constexpr int kNumToggles = 9;

extern const std::array<ControlRow, kNumControls> kControls;

/** The snap positions of the shape knobs: sine, triangle, saw, square, narrow pulse. */
inline constexpr std::array<double, 5> kShapeSnapPoints { 0.0, 1.0 / 3.0, 2.0 / 3.0, 0.875, 1.0 };
} // namespace glimmra::editor
