// The window's size: kept with the instance so that it reopens at the player's size, checked when
// it comes from a state, and never larger than the screen's work area.

#include "DesktopWindowHost.h"
#include "EditorFixture.h"
#include "state/StateBlock.h"
#include "support/MessageLoop.h"

namespace glimmra::test
{
namespace
{
juce::MemoryBlock blockFor (const juce::String& xml)
{
    juce::MemoryBlock block;
    glimmra::stateblock::write (*juce::parseXML (xml), block);
    return block;
}

TEST (WindowSize, TheInstanceReopensItsWindowAtTheSizeItWasGiven)
{
    ScopedHome home;
    KorvanGlimmraAudioProcessor first;
    juce::MemoryBlock untouched, resized;
    juce::Rectangle<int> given;

    {
        KorvanGlimmraAudioProcessorEditor editor (first);
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 980, 651));
        first.getStateInformation (untouched);

        // As the corner or a host resizes it: through the window's constrainer.
        editor.setBoundsConstrained ({ 0, 0, 1238, 822 });
        given = editor.getBounds();
        EXPECT_NEAR (given.getWidth(), 1238, 2);
        first.getStateInformation (resized);
    }

    EXPECT_FALSE (juce::String (static_cast<const char*> (untouched.getData()) + 8).contains ("<EDITOR"))
        << "a window never resized stores no size";

    KorvanGlimmraAudioProcessor second;
    second.setStateInformation (resized.getData(), (int) resized.getSize());
    KorvanGlimmraAudioProcessorEditor reopened (second);
    EXPECT_EQ (reopened.getBounds(), given);

    // A preset is a sound, not a window: loading one keeps the size.
    second.loadPreset (3);
    EXPECT_EQ (second.getEditorSize().getWidth(), given.getWidth());
}

TEST (WindowSize, ASizeFromAStateIsTakenOnlyWhenItIsOneTheWindowCanHave)
{
    struct Case
    {
        const char* element;
        int width, height; ///< where the window opens
    };

    // clang-format off
    const Case cases[] = {
        { "",                                                 980, 651 }, // a state from before sizes were kept
        { R"(<EDITOR width="1238" height="822"/>)",         1238, 822 },
        { R"(<EDITOR width="760" height="505"/>)",           760, 505 },
        { R"(<EDITOR width="1470" height="976"/>)",         1470, 976 },
        { R"(<EDITOR width="1470" height="505"/>)",         1470, 976 }, // within the limits, the shape from the width
        { R"(<EDITOR width="759" height="505"/>)",           980, 651 }, // below the smallest
        { R"(<EDITOR width="5000" height="3000"/>)",         980, 651 }, // beyond the largest
        { R"(<EDITOR width="nan" height="822"/>)",           980, 651 },
        { R"(<EDITOR width="inf" height="inf"/>)",           980, 651 },
        { R"(<EDITOR width="1238.5" height="822"/>)",        980, 651 },
        { R"(<EDITOR width="-1238" height="822"/>)",         980, 651 },
        { R"(<EDITOR width="1238"/>)",                       980, 651 },
        { R"(<EDITOR width="99999999999999999999" height="822"/>)", 980, 651 },
    };
    // clang-format on

    ScopedHome home;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.element);
        KorvanGlimmraAudioProcessor processor;
        processor.getEditorSize().set (1000, 664); // what an earlier state had set goes with the next one

        const auto block = blockFor (juce::String (R"(<PARAMS stateVersion="5">)") + c.element + "</PARAMS>");
        processor.setStateInformation (block.getData(), (int) block.getSize());

        KorvanGlimmraAudioProcessorEditor editor (processor);
        EXPECT_EQ (editor.getWidth(), c.width);
        EXPECT_EQ (editor.getHeight(), c.height);

        // The size never lands among the parameters, so it never reaches a preset.
        EXPECT_FALSE (processor.getParameterTree().state.getChildWithName (EditorSize::kElementName).isValid());
    }
}

TEST (WindowSize, TheLargestWindowFitsTheScreensWorkArea)
{
    struct Case
    {
        juce::Rectangle<int> workArea;
        juce::BorderSize<int> frame;
        int width, height;
    };

    const Case cases[] = {
        { { 0, 0, 2560, 1440 }, { 34, 0, 0, 0 }, 1470, 976 },  // room to spare: the panel's own limit
        { { 0, 0, 1600, 1000 }, { 34, 0, 0, 0 }, 1454, 965 },  // the app's title bar would push it off the bottom
        { { 0, 0, 1600, 1000 }, { 30, 4, 40, 4 }, 1400, 929 }, // a native frame on all sides
        { { 0, 27, 1366, 741 }, { 34, 0, 0, 0 }, 1064, 706 },  // a laptop with a panel at the top
        { { 0, 0, 1200, 1900 }, { 34, 0, 0, 0 }, 1200, 796 },  // a tall screen limits the width
        { { 0, 0, 800, 480 }, { 34, 0, 0, 0 }, 760, 505 },     // too small: the smallest size
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.workArea.toString());
        const auto size = windowfit::largestSize (c.workArea, c.frame);
        EXPECT_EQ (size, juce::Point<int> (c.width, c.height));

        if (c.width > EditorSize::kMinWidth)
        {
            EXPECT_LE (size.x + c.frame.getLeftAndRight(), c.workArea.getWidth());
            EXPECT_LE (size.y + c.frame.getTopAndBottom(), c.workArea.getHeight());
        }
    }

    // A real window of the framework on this display: the panel can grow no further than that.
    ignoreDisplayErrorsAsAHostDoes();
    ScopedHome home;
    KorvanGlimmraAudioProcessor processor;
    KorvanGlimmraAudioProcessorEditor editor (processor);
    juce::DocumentWindow window ("Korvan Glimmra", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setContentNonOwned (&editor, true);

    const auto largest = windowfit::largestSize (windowfit::workAreaOf (editor), windowfit::frameAround (editor));
    EXPECT_GE (windowfit::frameAround (editor).getTop(), window.getTitleBarHeight());
    editor.setBoundsConstrained ({ 0, 0, 5000, 5000 });
    EXPECT_LE (editor.getWidth(), largest.x);
    EXPECT_LE (editor.getHeight(), largest.y);
    window.clearContentComponent();
}
} // namespace
} // namespace glimmra::test
