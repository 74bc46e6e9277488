// Resting the mouse on a knob shows its value with its unit, and its learned controller, in the
// window's tooltip; the value bubble belongs to the drag.

#include "EditorFixture.h"

namespace glimmra::test
{
namespace
{
using KnobTip = EditorFixture;

TEST_F (KnobTip, AKnobsTipLeadsWithItsValueAndUnit)
{
    struct Case
    {
        const char* id;
        float value;
        const char* expectedFirstLine;
        const char* alsoContains; ///< from the knob's own tooltip, or empty when it has none
    };

    const Case cases[] = {
        { "cutoff", 9000.0f, "9.00 kHz", "" },
        { "reso", 0.5f, "%", "" },
        { "glide", 0.25f, "s", "" },
        { "oscmix", 0.5f, "%", "Balance between oscillator 1 and oscillator 2" },
    };

    auto& tips = editor->getTooltipWindow();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        setParameter (c.id, c.value);
        auto& slider = knob (c.id).slider;
        const auto lines = juce::StringArray::fromLines (tips.getTipFor (slider));

        ASSERT_FALSE (lines.isEmpty());
        EXPECT_EQ (lines[0], slider.getTextFromValue (slider.getValue()));
        EXPECT_TRUE (lines[0].contains (c.expectedFirstLine)) << lines[0];
        if (*c.alsoContains != 0)
            EXPECT_EQ (lines[1], c.alsoContains);
        else
            EXPECT_EQ (lines.size(), 1);
    }

    // A learned controller joins the tip, as it joins the knob's tooltip.
    processor->getMidiLearn().arm (processor->getParameters().indexOf (processor->getParameterTree().getParameter ("cutoff")));
    processor->getMidiLearn().handle (74, 64);
    editor->timerCallback();
    auto& cutoff = knob ("cutoff").slider;
    EXPECT_EQ (tips.getTipFor (cutoff), cutoff.getTextFromValue (cutoff.getValue()) + "\nMIDI CC 74");
}

TEST_F (KnobTip, TheBubbleShowsOnlyWhileAKnobIsDragged)
{
    auto& slider = knob ("reso").slider;
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto at = slider.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    auto event = [&] (juce::ModifierKeys mods)
    {
        return juce::MouseEvent (source, at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &slider, &slider, now, at, now, 1, false);
    };

    slider.mouseEnter (event ({}));
    slider.mouseMove (event ({}));
    EXPECT_EQ (slider.getCurrentPopupDisplay(), nullptr) << "hovering leaves the value to the tooltip";

    slider.mouseDown (event (juce::ModifierKeys::leftButtonModifier));
    EXPECT_NE (slider.getCurrentPopupDisplay(), nullptr);
    slider.mouseUp (event ({}));
    EXPECT_EQ (slider.getCurrentPopupDisplay(), nullptr);
}
} // namespace
} // namespace glimmra::test
