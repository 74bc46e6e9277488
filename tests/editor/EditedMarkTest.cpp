// The preset bar marks a sound changed since its preset was loaded or saved, and drops the mark
// whenever the sound is the preset's again: driven through the real editor and its processor.

#include "EditorFixture.h"

namespace glimmra::test
{
namespace
{
struct EditedMark : EditorFixture
{
    /** A knob turned by hand: one drag from grab to release. */
    void drag (const char* id, double to)
    {
        auto& slider = knob (id).slider;
        const juce::Slider::ScopedDragNotification gesture (slider);
        slider.setValue (to, juce::sendNotificationSync);
    }

    /** What the bar shows after the window's next tick. */
    bool marked()
    {
        editor->timerCallback();
        return editor->getPresetBar().isEdited();
    }

    /** The bar as painted. */
    juce::Image paintedBar()
    {
        auto& bar = editor->getPresetBar();
        juce::Image image (juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
        juce::Graphics g (image);
        bar.paintEntireComponent (g, false);
        return image;
    }

    static bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }
};

TEST_F (EditedMark, TheMarkFollowsWhetherTheSoundIsStillItsPresets)
{
    EXPECT_FALSE (marked()) << "a fresh instance knows no preset to differ from";

    editor->getPresetBrowser().onSelect (40);
    EXPECT_FALSE (marked());
    const auto clean = paintedBar();
    const double cutoffOfPreset = knob ("cutoff").slider.getValue();

    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool edited;
    };

    const Step steps[] {
        { "a knob turned", [&] { drag ("cutoff", 950.0); }, true },
        { "undo", [&] { editor->undo(); }, false },
        { "redo", [&] { editor->redo(); }, true },
        { "compare plays the preset", [&] { editor->getCompareButton().onClick(); }, false },
        { "compare back to the edit", [&] { editor->getCompareButton().onClick(); }, true },
        { "turned back by hand to the preset's value", [&] { drag ("cutoff", cutoffOfPreset); }, false },
        { "another knob", [&] { drag ("reso", 0.77); }, true },
        { "the next preset loaded", [&] { editor->getPresetBar().onNext(); }, false },
        { "turned on the new preset", [&] { drag ("fenv", 0.1); }, true },
        { "RND", [&] { editor->randomise(); }, false },
        { "turned on the random patch", [&] { drag ("fenv", 0.9); }, true },
    };

    for (const auto& step : steps)
    {
        step.act();
        EXPECT_EQ (marked(), step.edited) << step.what;
        EXPECT_EQ (editor->getPresetBar().getDescription().endsWith (", edited"), step.edited) << step.what;
    }

    // The mark shows: the bar of the same preset paints differently once edited.
    editor->getPresetBrowser().onSelect (40);
    ASSERT_FALSE (marked());
    EXPECT_TRUE (samePixels (paintedBar(), clean));
    drag ("cutoff", 950.0);
    ASSERT_TRUE (marked());
    EXPECT_FALSE (samePixels (paintedBar(), clean));
}

TEST_F (EditedMark, SavingTheEditAsAUserPresetClearsTheMark)
{
    editor->getPresetBrowser().onSelect (12);
    drag ("cutoff", 950.0);
    ASSERT_TRUE (marked());

    const auto file = home.folder.getFile().getChildFile ("Mine.glimmrapreset");
    ASSERT_TRUE (processor->saveUserPreset (file).wasOk());
    EXPECT_FALSE (marked());
    EXPECT_EQ (editor->getPresetBar().presetName, "Mine");

    drag ("cutoff", 400.0);
    EXPECT_TRUE (marked());
    ASSERT_TRUE (editor->loadUserPresetFile (file));
    EXPECT_FALSE (marked()) << "loading the file gives its sound, unedited";
}
} // namespace
} // namespace glimmra::test
