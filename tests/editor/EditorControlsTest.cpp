// The editor's controls at work: snapping shape knobs, knobs that follow the tempo-sync
// switches, the preset bar's texts and clicks, and the browser's categories.

#include "EditorFixture.h"
#include "editor/SnapSlider.h"
#include "presets/FactoryBank.h"

namespace glimmra::test
{
namespace
{
using Controls = EditorFixture;

// Calls snapValue() directly with a drag mode, so no window or mouse is needed. The mode alone
// decides whether a value snaps.
TEST (SnapSlider, LandsOnTheNearestWaveformOnlyWhileDragged)
{
    SnapSlider slider;
    // The gaps are uneven, so the nearest point has to be found by distance: 0.8 is 0.075 from
    // 0.875 but about 0.133 from 2/3.
    for (double p : { 0.0, 1.0 / 3.0, 2.0 / 3.0, 0.875, 1.0 })
        slider.snapPoints.add (p);

    struct Case { double attempted; juce::Slider::DragMode mode; double expected; };
    // 0.9375 lies exactly halfway between 0.875 and 1.0, and all three are exact in binary, so the
    // tie is real and not a rounding accident.
    const Case cases[] = {
        { 0.8, juce::Slider::absoluteDrag, 0.875 },
        { 0.3, juce::Slider::velocityDrag, 1.0 / 3.0 },
        { 0.9375, juce::Slider::absoluteDrag, 0.875 }, // a tie goes to the earlier point
        { 0.12, juce::Slider::absoluteDrag, 0.0 },
        { 0.8, juce::Slider::notDragging, 0.8 },       // host, preset and attachment values
    };

    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (slider.snapValue (c.attempted, c.mode), c.expected) << c.attempted;

    // Without snap points even a dragged value passes through unchanged.
    SnapSlider plain;
    EXPECT_DOUBLE_EQ (plain.snapValue (0.8, juce::Slider::absoluteDrag), 0.8);
}

TEST_F (Controls, ShapeKnobsSnapAndTurnHalfwayButAutomationIsNotSnapped)
{
    for (auto* id : { "o1shape", "o2shape" })
    {
        auto& slider = knob (id).slider;
        EXPECT_EQ (slider.snapPoints.size(), 5);
        // JUCE measures these angles clockwise from the top, so 1.5 pi to 2.5 pi is the half turn
        // from nine o'clock over the top to three o'clock.
        EXPECT_FLOAT_EQ (slider.getRotaryParameters().startAngleRadians, 1.5f * juce::MathConstants<float>::pi);
        EXPECT_FLOAT_EQ (slider.getRotaryParameters().endAngleRadians, 2.5f * juce::MathConstants<float>::pi);
    }
    EXPECT_TRUE (knob ("o1oct").slider.snapPoints.isEmpty());

    // A drag to 0.8 would land on 0.875. Written through the parameter it must stay 0.8 in both
    // the knob and the parameter, or automation would be altered on its way in.
    setParameter ("o1shape", 0.8f);
    EXPECT_NEAR (knob ("o1shape").slider.getValue(), 0.8, 1.0e-6);
    EXPECT_NEAR (parameter ("o1shape"), 0.8f, 1.0e-6f);
}

TEST_F (Controls, EnvelopeKnobsFollowTheFilterSyncSwitch)
{
    // The switch is set before the editor opens and no tick follows, so opening alone must choose
    // the divisions. The way back, further down, goes through timerCallback() instead.
    setParameter ("fsync", 1.0f);
    openEditor(); // a patch that is already synced opens on the beat divisions

    const char* freeIds[] = { "fa", "fd", "fr" };
    const char* beatIds[] = { "fadiv", "fddiv", "frdiv" };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (editor->attachedParameter (knob (freeIds[i])), beatIds[i]);
    // Neither of these may move with fsync: fsus keeps its own parameter in both states, and aa is
    // outside the group this switch controls.
    EXPECT_EQ (editor->attachedParameter (knob ("fsus")), "fsus");
    EXPECT_EQ (editor->attachedParameter (knob ("aa")), "aa");

    // The knob now drives the division: its last position is the last beat.
    auto& attack = knob ("fa").slider;
    // The maximum is read after the knob has changed parameters, so it belongs to the division's
    // range. The synchronous notification makes the new value readable on the next line.
    attack.setValue (attack.getMaximum(), juce::sendNotificationSync);
    EXPECT_EQ (parameter ("fadiv"), 7.0f);

    setParameter ("fsync", 0.0f);
    editor->timerCallback();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (editor->attachedParameter (knob (freeIds[i])), freeIds[i]);
    EXPECT_EQ (editor->attachedParameter (knob ("fsus")), "fsus");
    EXPECT_EQ (knob ("fa").label.getText(), "A");
}

TEST_F (Controls, AmpEnvelopeAndLfoRateFollowTheirSyncSwitches)
{
    // Both switches change before a single tick, which must handle them together. fsync stays off,
    // so fd keeps its free time.
    setParameter ("async", 1.0f);
    setParameter ("lfosync", 1.0f);
    editor->timerCallback();

    EXPECT_EQ (editor->attachedParameter (knob ("ad")), "addiv");
    EXPECT_EQ (editor->attachedParameter (knob ("lforate")), "lfodiv");
    EXPECT_EQ (knob ("lforate").label.getText(), "BEAT");
    // The title is what a screen reader announces, so it has to change along with the visible
    // label.
    EXPECT_EQ (knob ("lforate").slider.getTitle(), "LFO Beat");
    EXPECT_EQ (editor->attachedParameter (knob ("fd")), "fd");

    setParameter ("lfosync", 0.0f);
    editor->timerCallback();
    EXPECT_EQ (editor->attachedParameter (knob ("lforate")), "lforate");
    EXPECT_EQ (knob ("lforate").label.getText(), "RATE");
}

TEST_F (Controls, PresetBarNamesTheSoundInForce)
{
    auto& bar = editor->getPresetBar();
    EXPECT_EQ (bar.presetName, "INIT");
    EXPECT_EQ (bar.categoryName, "");

    // Loading through the processor bypasses the editor, so the bar catches up on the next tick.
    // The randomise button below updates it at once.
    processor->loadPreset (0);
    editor->timerCallback();
    EXPECT_EQ (bar.presetName, "Mimir's Root");
    EXPECT_EQ (bar.categoryName, "Bass");

    editor->getRandomiseButton().onClick();
    EXPECT_EQ (bar.presetName, "UNCHARTED");
    EXPECT_EQ (bar.categoryName, "RANDOM");

    // A user preset name outranks the random patch made just before it.
    processor->getParameterTree().state.setProperty ("userPresetName", "Night Pad", nullptr);
    editor->timerCallback();
    EXPECT_EQ (bar.presetName, "Night Pad");
    EXPECT_EQ (bar.categoryName, "USER");
}

TEST_F (Controls, SaveDialogProposesANameFromTheSoundInForce)
{
    // No tick comes between these steps: the proposal is worked out from the processor's state at
    // each call.
    EXPECT_EQ (editor->proposedPresetFile().getFileName(), "My Glimmra Sound.glimmrapreset");
    EXPECT_EQ (editor->proposedPresetFile().getParentDirectory().getFileName(), "Korvan Glimmra Presets");

    processor->loadPreset (0);
    EXPECT_EQ (editor->proposedPresetFile().getFileName(), "Mimir's Root.glimmrapreset");

    processor->randomizePatch();
    EXPECT_EQ (editor->proposedPresetFile().getFileName(), "Uncharted.glimmrapreset");

    // A colon is not allowed in file names on every platform, so it is dropped: "Night: Pad"
    // becomes "Night Pad".
    processor->getParameterTree().state.setProperty ("userPresetName", "Night: Pad", nullptr);
    EXPECT_EQ (editor->proposedPresetFile().getFileName(), "Night Pad.glimmrapreset");
}

TEST_F (Controls, PresetBarChevronsStepAndWrapAndItsMiddleOpensTheBrowser)
{
    auto& bar = editor->getPresetBar();
    const float w = (float) bar.getWidth(), h = (float) bar.getHeight();
    // Each point is the centre of a square as wide as the bar is high, at either end, so the
    // clicks follow the bar's size.
    const juce::Point<float> previous { 0.5f * h, 0.5f * h }, next { w - 0.5f * h, 0.5f * h };

    struct Case { int from; juce::Point<float> where; int expected; };
    // Index -1 means no factory preset is in force: next goes to 0, and previous wraps to the
    // last, 344, as it does from 0.
    const Case cases[] = { { -1, next, 0 }, { -1, previous, 344 }, { 344, next, 0 }, { 0, previous, 344 }, { 17, next, 18 } };

    for (const auto& c : cases)
    {
        processor->getPresetInForce().setIndex (c.from);
        click (bar, c.where);
        EXPECT_EQ (processor->getPresetInForce().index(), c.expected) << c.from;
    }
    // Relies on the last case above having stepped from 17 to 18, as does the highlight check at
    // the end.
    EXPECT_EQ (bar.presetName, juce::String::fromUTF8 (glimmra::kPresets[18].name));

    EXPECT_FALSE (editor->getPresetBrowser().isVisible());
    click (bar, { 0.5f * w, 0.5f * h });
    EXPECT_TRUE (editor->getPresetBrowser().isVisible());
    EXPECT_EQ (editor->getPresetBrowser().getHighlightedPreset(), 18);
}

TEST_F (Controls, BrowserCountsAndFiltersByCategory)
{
    auto& browser = editor->getPresetBrowser();
    // These add up to the 345 presets of the unfiltered list. The first three, 39 + 30 + 42, give
    // 111, the index at which category 3 starts below.
    const int expectedCounts[] = { 39, 30, 42, 35, 27, 25, 26, 36, 22, 21, 14, 28 };
    ASSERT_EQ (browser.getCategoryCounts().size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (browser.getCategoryCounts()[i], expectedCounts[i]);

    EXPECT_EQ (browser.getFilteredIndices().size(), 345);

    browser.selectCategory (3); // Pads
    ASSERT_EQ (browser.getFilteredIndices().size(), 35);
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ (browser.getFilteredIndices()[i], 111 + i);

    browser.selectCategory (-1);
    EXPECT_EQ (browser.getFilteredIndices().size(), 345);
}

TEST_F (Controls, BrowserClicksPickCategoriesLoadPresetsAndClose)
{
    auto& browser = editor->getPresetBrowser();
    editor->getPresetBar().onOpen();
    ASSERT_TRUE (browser.isVisible());
    const auto panel = browser.getPanelArea();
    const auto rowCentre = [&] (int category) { return browser.getCategoryRowBounds (category).getCentre().toFloat(); };
    // The user row must lie wholly inside the panel, since a click on the backdrop closes the
    // browser.
    EXPECT_TRUE (panel.contains (browser.getCategoryRowBounds (PresetBrowser::userCategory())));
    EXPECT_EQ (browser.getCategoryRowBounds (3).getX(), panel.getX() + 18);

    click (browser, rowCentre (3)); // row 4: Pads
    EXPECT_EQ (browser.getSelectedCategory(), 3);
    EXPECT_EQ (browser.getFilteredIndices().size(), 35);

    // The list held 35 entries before this click, so an empty one shows that the filter changed;
    // nothing has been marked as a favourite here.
    click (browser, rowCentre (PresetBrowser::favouritesCategory()));
    EXPECT_EQ (browser.getSelectedCategory(), PresetBrowser::favouritesCategory());
    EXPECT_EQ (browser.getFilteredIndices().size(), 0);

    click (browser, rowCentre (-1)); // ALL
    EXPECT_EQ (browser.getFilteredIndices().size(), 345);

    // Loading a preset leaves the browser open and moves its highlight to the new one.
    browser.onSelect (111);
    EXPECT_EQ (processor->getPresetInForce().index(), 111);
    EXPECT_TRUE (browser.isVisible());
    EXPECT_EQ (browser.getHighlightedPreset(), 111);

    click (browser, { 2.0f, 2.0f }); // the dimmed backdrop
    EXPECT_FALSE (browser.isVisible());
}

TEST_F (Controls, InfoPanelOpensFromItsButtonAndClosesOnAnyClick)
{
    auto& panel = editor->getInfoPanel();
    EXPECT_FALSE (panel.isVisible());
    editor->getInfoButton().onClick();
    EXPECT_TRUE (panel.isVisible());
    // The panel covers the whole editor, so even a click in the far corner reaches it and closes
    // it.
    EXPECT_EQ (panel.getBounds(), editor->getLocalBounds());

    click (panel, { 3.0f, 3.0f });
    EXPECT_FALSE (panel.isVisible());
}
} // namespace
} // namespace glimmra::test
