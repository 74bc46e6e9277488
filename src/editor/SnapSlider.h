#pragma once

#include "editor/MenuClick.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** A rotary knob that lands on musically meaningful positions while the user drags it.
    Values from the host, a preset or the attachment are never snapped. The arrow keys move it by
    a hundredth of its travel (one step on a stepped parameter), Page Up/Down by a tenth and
    Home/End to its ends, so every knob can be played from the keyboard. A right-click goes to
    onPopupMenu and never turns it. */
class SnapSlider final : public MenuClick<juce::Slider>
{
public:
    SnapSlider();

    /** Positions to land on while dragging, in parameter units; empty means no snapping. */
    juce::Array<double> snapPoints;

    double snapValue (double attemptedValue, DragMode dragMode) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

    /** The snap point nearest to value; on a tie the earlier point wins. */
    static double nearestSnapPoint (const juce::Array<double>& points, double value) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapSlider)
};
} // namespace glimmra
