#pragma once

#include "editor/MenuClick.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** A rotary knob that lands on musically meaningful positions while the user drags it.
    Values from the host, a preset or the attachment are never snapped. The arrow keys move it by
    a hundredth of its travel (one step on a stepped parameter), Page Up/Down by a tenth and
    Home/End to its ends, so every knob can be played from the keyboard. A press of the mouse
    gives it the keys, so that the arrows go on moving the knob just turned. A right-click goes to
    onPopupMenu and never turns it. */
class SnapSlider final : public MenuClick<juce::Slider>
{
public:
    SnapSlider();

    /** Positions to land on while dragging, in parameter units; empty means no snapping. */
    juce::Array<double> snapPoints;

    double snapValue (double attemptedValue, DragMode dragMode) override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override { repaint(); }

    /** True while it has the keys and was reached or last moved with the keyboard: the panel
        marks such a knob, and not one that merely took the keys with a click. */
    bool showsFocusRing() const { return hasKeyboardFocus (false) && ! focusedByPointer; }

    /** The snap point nearest to value; on a tie the earlier point wins. */
    static double nearestSnapPoint (const juce::Array<double>& points, double value) noexcept;

private:
    bool focusedByPointer = false; ///< the keys came with a mouse press and no key has moved it since

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapSlider)
};
} // namespace glimmra
