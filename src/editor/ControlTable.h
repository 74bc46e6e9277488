/*
 * Holds the main panel's layout as constant data, worked out entirely at compile time. The rows
 * are written as a plain array so that the compiler counts them, then copied into a std::array for
 * use outside the detail namespace. The totals per kind are counted from the same rows, so adding
 * or removing a row updates them without a second edit. Row order carries meaning, since setup and
 * focus follow it.
 */
#pragma once

#include "params/ParameterIds.h"

#include <array>
#include <cstddef>

/** The main panel's controls in setup order: what each one is, which parameter it drives, where
    it sits as fractions of the window and its help text. A new control is one row here; the
    window makes as many knobs, menus and switches as the rows ask for. */
namespace glimmra::editor
{
// Selects which sort of widget a row asks for. The three totals below cover these three kinds; a
// fourth would need a total of its own, or the totals would no longer add up to kNumControls.
enum class ControlKind
{
    knob,
    combo,
    toggle
};

// Bit flags, so each value must be a separate power of two and the next free one is 4. The enum is
// unscoped so that two can be joined with a plain |: snapToShapes | halfTurn gives 3, which
// converts to the int field of a row without a cast. Test one with &, not ==, because a shape knob
// carries both.
enum ControlFlags
{
    noFlags = 0,
    snapToShapes = 1, ///< lands on the five waveform positions while dragged
    halfTurn = 2      ///< travels from nine to three o'clock over the top
};

// One row of the table, filled by position, so the order of the fields is part of the format:
// moving or inserting one shifts the meaning of every row. It holds only literals and plain
// numbers, which lets the table be constexpr.
struct ControlRow
{
    // Only the pointer is kept, so the text must live as long as the program, as a string literal
    // does.
    const char* id;       ///< parameter ID it attaches to at construction
    const char* caption;  ///< caption under a knob or text on a toggle; empty for none
    // countOf compares this field, so changing a row's kind moves it from one total to another.
    ControlKind kind;
    // Fractions keep the layout in proportion at any window size: x = 0.06 is 60 px in a width of
    // 1000. Neighbouring boxes may overlap slightly; MIX runs from 0.312 to 0.355 while SUB begins
    // at 0.349, a shared strip of 6 px at that width.
    float x, y, w, h;     ///< bounds as fractions of the editor's width and height
    // Dashes are written as the UTF-8 bytes \xe2\x80\x94, so the text has to be decoded as UTF-8.
    // A hex escape swallows every hex digit after it; the space that follows each dash ends it.
    const char* tooltip;  ///< empty for none
    // ControlFlags joined with |. In this table only knob rows set any; menus and switches pass
    // noFlags.
    int flags;
};

namespace detail
{
    // Short names for the kinds keep each row on one line. They sit inside detail so that words as
    // common as knob and toggle do not spill into the editor namespace.
    inline constexpr auto knob = ControlKind::knob;
    inline constexpr auto combo = ControlKind::combo;
    inline constexpr auto toggle = ControlKind::toggle;

    // clang-format off
    inline constexpr ControlRow kRows[] {
        // OSCILLATORS
        { ids::o1shape, "", knob, 0.06f, 0.192f, 0.072f, 0.094f, "", snapToShapes | halfTurn },
        { ids::o1oct, "", knob, 0.16f, 0.192f, 0.072f, 0.094f, "", halfTurn },
        { ids::o2shape, "WAVE", knob, 0.06f, 0.298f, 0.072f, 0.094f, "", snapToShapes | halfTurn },
        { ids::o2oct, "RANGE", knob, 0.16f, 0.298f, 0.072f, 0.094f, "", halfTurn },
        { ids::o2fine, "FINE", knob, 0.248f, 0.29f, 0.062f, 0.1f, "", noFlags },
        { ids::oscmix, "MIX", knob, 0.312f, 0.168f, 0.043f, 0.1f, "Balance between oscillator 1 and oscillator 2", noFlags },
        { ids::sub, "SUB", knob, 0.349f, 0.168f, 0.043f, 0.1f, "", noFlags },
        { ids::noise, "NOISE", knob, 0.386f, 0.168f, 0.043f, 0.1f, "", noFlags },
        { ids::glide, "GLIDE", knob, 0.423f, 0.168f, 0.043f, 0.1f, "", noFlags },
        { ids::uvoices, "VOICES", knob, 0.468f, 0.168f, 0.046f, 0.1f, "Unison \xe2\x80\x94 number of detuned oscillator copies stacked per voice (1 = single)", noFlags },
        { ids::udetune, "DETUNE", knob, 0.516f, 0.168f, 0.046f, 0.1f, "Unison detune \xe2\x80\x94 how far the stacked copies spread in pitch", noFlags },
        { ids::width, "WIDTH", knob, 0.564f, 0.168f, 0.046f, 0.1f, "Stereo width \xe2\x80\x94 spreads the unison stack across the stereo field", noFlags },
        { ids::pwidth, "PWIDTH", knob, 0.323f, 0.286f, 0.043f, 0.1f, "Bipolar pulse-width offset for both morphing oscillators", noFlags },
        { ids::ringmod, "RING", knob, 0.37f, 0.286f, 0.043f, 0.1f, "Morph the oscillator mix into ring modulation", noFlags },
        { ids::crossmod, "XMOD", knob, 0.417f, 0.286f, 0.043f, 0.1f, "Oscillator 1 frequency-modulates oscillator 2 for metallic and tearing harmonics", noFlags },
        { ids::voicemode, "", combo, 0.485f, 0.32f, 0.108f, 0.042f, "POLY, MONO retrigger, or true LEGATO with last-note priority", noFlags },
        { ids::osync, "SYNC", toggle, 0.244f, 0.213f, 0.06f, 0.036f, "Hard-sync oscillator 2 to oscillator 1", noFlags },
        { ids::oschq, "HQ", toggle, 0.318f, 0.136f, 0.05f, 0.03f, "High-quality oscillators \xe2\x80\x94 a longer band-limiting of every oscillator, for clean high notes and bright patches", noFlags },
        // FILTER
        { ids::cutoff, "CUTOFF", knob, 0.64f, 0.185f, 0.1f, 0.155f, "", noFlags },
        { ids::reso, "RESO", knob, 0.755f, 0.17f, 0.062f, 0.1f, "", noFlags },
        { ids::fenv, "ENV", knob, 0.83f, 0.17f, 0.062f, 0.1f, "", noFlags },
        { ids::fdrive, "DRIVE", knob, 0.9f, 0.17f, 0.062f, 0.1f, "", noFlags },
        { ids::fkey, "KEY", knob, 0.735f, 0.278f, 0.054f, 0.098f, "Filter keytracking \xe2\x80\x94 at 100%, cutoff follows the keyboard one octave per octave (anchored at C3)", noFlags },
        { ids::fvel, "VEL", knob, 0.8f, 0.278f, 0.054f, 0.098f, "Velocity to filter \xe2\x80\x94 harder notes open the cutoff by up to four octaves", noFlags },
        { ids::fmode, "", combo, 0.868f, 0.32f, 0.09f, 0.042f, "", noFlags },
        // FILTER ENV and AMP ENV, interleaved
        { ids::fa, "A", knob, 0.045f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::aa, "A", knob, 0.35f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::fd, "D", knob, 0.113f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::ad, "D", knob, 0.418f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::fsus, "S", knob, 0.181f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::asus, "S", knob, 0.486f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::fr, "R", knob, 0.249f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::ar, "R", knob, 0.554f, 0.452f, 0.06f, 0.13f, "", noFlags },
        { ids::fsync, "SYNC", toggle, 0.248f, 0.42f, 0.062f, 0.036f, "Sync the filter envelope to tempo - A/D/R become beat divisions", noFlags },
        { ids::async, "SYNC", toggle, 0.553f, 0.42f, 0.062f, 0.036f, "Sync the amp envelope to tempo - A/D/R become beat divisions", noFlags },
        // LFO
        { ids::lforate, "RATE", knob, 0.655f, 0.452f, 0.062f, 0.13f, "", noFlags },
        { ids::lfopitch, "PITCH", knob, 0.73f, 0.452f, 0.062f, 0.13f, "", noFlags },
        { ids::lfocut, "CUTOFF", knob, 0.805f, 0.452f, 0.062f, 0.13f, "", noFlags },
        { ids::lfosync, "SYNC", toggle, 0.885f, 0.492f, 0.062f, 0.036f, "Sync the LFO to the host tempo", noFlags },
        // On/off switches
        { ids::o1on, "", toggle, 0.033f, 0.223f, 0.02f, 0.032f, "Oscillator 1 on/off \xe2\x80\x94 switch both off for sub/noise-only sounds", noFlags },
        { ids::o2on, "", toggle, 0.033f, 0.329f, 0.02f, 0.032f, "Oscillator 2 on/off", noFlags },
        { ids::lfoon, "", toggle, 0.648f, 0.422f, 0.02f, 0.032f, "LFO on/off", noFlags },
        { ids::fenvon, "", toggle, 0.038f, 0.422f, 0.02f, 0.032f, "Filter envelope on/off", noFlags },
        // THE SKALD
        { ids::arpmode, "MODE", knob, 0.2f, 0.668f, 0.072f, 0.1f, "", halfTurn },
        { ids::arpdiv, "RATE", knob, 0.295f, 0.668f, 0.058f, 0.1f, "", noFlags },
        { ids::arpoct, "OCTAVES", knob, 0.365f, 0.668f, 0.058f, 0.1f, "", noFlags },
        { ids::arpgate, "GATE", knob, 0.435f, 0.668f, 0.058f, 0.1f, "", noFlags },
        { ids::arpswing, "SWING", knob, 0.505f, 0.668f, 0.058f, 0.1f, "", noFlags },
        { ids::arpsaga, "SAGA", knob, 0.568f, 0.66f, 0.072f, 0.112f, "How much the skald embellishes the tale: breaths, ghost notes, leaps - the same telling every time", noFlags },
        { ids::arpon, "", toggle, 0.038f, 0.64f, 0.02f, 0.032f, "The Skald: arpeggiator on/off", noFlags },
        // FX
        { ids::echodiv, "TIME", knob, 0.67f, 0.668f, 0.054f, 0.1f, "Echo time \xe2\x80\x94 beat divisions, locked to the host tempo", noFlags },
        { ids::echofb, "FBACK", knob, 0.73f, 0.668f, 0.054f, 0.1f, "", noFlags },
        { ids::echomix, "ECHO", knob, 0.79f, 0.668f, 0.054f, 0.1f, "Echo level (0 = off)", noFlags },
        { ids::rvbsize, "SIZE", knob, 0.85f, 0.668f, 0.054f, 0.1f, "", noFlags },
        { ids::rvbmix, "VERB", knob, 0.91f, 0.668f, 0.054f, 0.1f, "Reverb level (0 = off)", noFlags },
        // THE BRIDGE
        { ids::bridge, "BRIDGE", knob, 0.055f, 0.822f, 0.095f, 0.13f, "Cross the instrument between warm, loose 1976 and tight, bright 2026; centre is neutral", noFlags },
        { ids::age, "AGE", knob, 0.165f, 0.828f, 0.08f, 0.12f, "", noFlags },
        { ids::bloom, "BLOOM", knob, 0.26f, 0.828f, 0.08f, 0.12f, "How far held chords bloom from equal temperament into pure just-intonation ratios", noFlags },
        { ids::settle, "SETTLE", knob, 0.355f, 0.828f, 0.075f, 0.12f, "How long a chord takes to settle into its pure ratios", noFlags },
        { ids::breath, "BREATH", knob, 0.445f, 0.828f, 0.075f, 0.12f, "Slow per-note micro-tuning wander, like breathing", noFlags },
        { ids::chorus, "", combo, 0.525f, 0.858f, 0.08f, 0.046f, "", noFlags },
        { ids::mojo, "MOJO", knob, 0.635f, 0.832f, 0.085f, 0.135f, "Living Mojo \xe2\x80\x94 level-matched asymmetric colour that breathes with playing intensity", noFlags },
        { ids::out, "OUT", knob, 0.858f, 0.822f, 0.095f, 0.13f, "", noFlags },
    };
    // clang-format on

    template <std::size_t N>
    constexpr std::array<ControlRow, N> asArray (const ControlRow (&rows)[N]) noexcept
    {
        // The empty braces matter: before C++20 a constexpr function may not declare a variable
        // without initialising it. Every element is then overwritten by the loop.
        std::array<ControlRow, N> all {};

        // N is deduced from the array passed in, so the loop covers exactly the rows written and
        // no length has to be kept by hand.
        for (std::size_t i = 0; i < N; ++i)
            all[i] = rows[i];

        return all;
    }

    // Counts at compile time by walking the rows. It reads kRows because kControls is only
    // declared further down.
    constexpr int countOf (ControlKind kind) noexcept
    {
        int count = 0;

        // The comparison binds tighter than the conditional, and that tighter than +=, so each row
        // adds 1 when its kind matches and 0 otherwise.
        for (const auto& row : kRows)
            count += row.kind == kind ? 1 : 0;

        return count;
    }
} // namespace detail

/** Every control of the main panel, in setup (and focus) order. */
inline constexpr auto kControls = detail::asArray (detail::kRows);

// size() is unsigned; the cast gives an int that compares with int indices without sign warnings.
// The table has 63 rows, the sum of the three totals that follow.
inline constexpr int kNumControls = static_cast<int> (kControls.size());
// A constant expression, so it can serve as an array size. Currently 50: fifteen in the oscillator
// rows, six for the filter, eight for the envelopes, three for the LFO, six for the Skald, five
// for the effects and seven for THE BRIDGE.
inline constexpr int kNumKnobs = detail::countOf (ControlKind::knob);
// Currently 3: the voice mode, the filter mode and the chorus.
inline constexpr int kNumCombos = detail::countOf (ControlKind::combo);
// Currently 10: five captioned SYNC or HQ, and five small on/off switches with no caption.
inline constexpr int kNumToggles = detail::countOf (ControlKind::toggle);

/** The snap positions of the shape knobs: sine, triangle, saw, square, narrow pulse. */
inline constexpr std::array<double, 5> kShapeSnapPoints { 0.0, 1.0 / 3.0, 2.0 / 3.0, 0.875, 1.0 };
} // namespace glimmra::editor
