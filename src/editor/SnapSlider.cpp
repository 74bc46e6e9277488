#include "editor/SnapSlider.h"

#include <cmath>

namespace glimmra
{
SnapSlider::SnapSlider()
{
    setWantsKeyboardFocus (true);
}

void SnapSlider::mouseDown (const juce::MouseEvent& e)
{
    focusedByPointer = true;
    MenuClick::mouseDown (e);
}

void SnapSlider::focusGained (FocusChangeType cause)
{
    // Keys handed back to a knob the mouse chose (the window reactivated) keep it unmarked.
    if (cause == focusChangedByMouseClick)
        focusedByPointer = true;
    else if (cause == focusChangedByTabKey)
        focusedByPointer = false;

    repaint();
}

double SnapSlider::nearestSnapPoint (const juce::Array<double>& points, double value) noexcept
{
    double best = value;
    double bestDistance = 1.0e9;

    for (auto point : points)
    {
        const auto distance = std::abs (point - value);

        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = point;
        }
    }

    return best;
}

double SnapSlider::snapValue (double attemptedValue, DragMode dragMode)
{
    if (dragMode != notDragging && ! snapPoints.isEmpty())
        return nearestSnapPoint (snapPoints, attemptedValue);

    return attemptedValue;
}

bool SnapSlider::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled() || key.getModifiers().isAnyModifierKeyDown())
        return false;

    const auto range = getRange();
    const auto proportion = valueToProportionOfLength (getValue());
    const auto interval = getInterval();
    // A stepped knob with few positions moves one position per key press.
    const bool stepped = interval > 0.0 && range.getLength() / interval <= 24.0;

    auto moveBy = [&] (double fraction, int steps)
    {
        focusedByPointer = false;
        // Each press is a whole gesture, as a drag is: the host hears where a move begins and
        // ends, and the window's undo takes it as one step.
        const ScopedDragNotification gesture (*this);

        if (stepped)
            setValue (juce::jlimit (range.getStart(), range.getEnd(), getValue() + steps * interval),
                      juce::sendNotificationSync);
        else
            setValue (proportionOfLengthToValue (juce::jlimit (0.0, 1.0, proportion + fraction)),
                      juce::sendNotificationSync);
        return true;
    };

    if (key == juce::KeyPress::upKey || key == juce::KeyPress::rightKey)      return moveBy (0.01, 1);
    if (key == juce::KeyPress::downKey || key == juce::KeyPress::leftKey)     return moveBy (-0.01, -1);
    if (key == juce::KeyPress::pageUpKey)                                     return moveBy (0.1, 1);
    if (key == juce::KeyPress::pageDownKey)                                   return moveBy (-0.1, -1);
    auto moveTo = [this] (double value)
    {
        focusedByPointer = false;
        const ScopedDragNotification gesture (*this);
        setValue (value, juce::sendNotificationSync);
        return true;
    };

    if (key == juce::KeyPress::homeKey) return moveTo (range.getStart());
    if (key == juce::KeyPress::endKey)  return moveTo (range.getEnd());

    return juce::Slider::keyPressed (key);
}
} // namespace glimmra
