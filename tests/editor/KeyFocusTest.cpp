// The window answers its keys after any mouse gesture: the editor sits in a real desktop window,
// as in the app, the mouse and the keys arrive through the window's peer as the display server
// delivers them, and each case runs without and with a window manager.

#include "DesktopWindowHost.h"
#include "EditorFixture.h"
#include "support/MessageLoop.h"

namespace glimmra::test
{
namespace
{
const juce::KeyPress undoKey ('z', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress redoKey ('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
const juce::KeyPress otherRedoKey ('y', juce::ModifierKeys::commandModifier, 0);

/** A window manager on the test's display for as long as it lives: openbox, started on the
    display and waited for until it runs its start-up command. Where another manager already
    runs, openbox leaves at once and that one serves. */
struct ScopedWindowManager
{
    juce::ChildProcess process;
    juce::TemporaryFile readyFlag;
    bool available = false;

    ScopedWindowManager()
    {
        if (! juce::File ("/usr/bin/openbox").existsAsFile())
            return;

        const juce::StringArray command { "/usr/bin/openbox", "--sm-disable", "--startup",
                                          "touch " + readyFlag.getFile().getFullPathName().quoted ('\'') };
        if (! process.start (command, 0))
            return;

        available = runMessageLoopUntil ([this] { return readyFlag.getFile().exists() || ! process.isRunning(); }, 10000);
    }

    ~ScopedWindowManager()
    {
        if (process.isRunning())
            process.kill();
    }
};

struct KeyFocus : EditorFixture, ::testing::WithParamInterface<bool>
{
    std::unique_ptr<ScopedWindowManager> manager;
    std::unique_ptr<juce::DocumentWindow> window;
    juce::int64 clock = juce::Time::currentTimeMillis();

    void SetUp() override
    {
        if (GetParam())
        {
            manager = std::make_unique<ScopedWindowManager>();
            if (! manager->available)
                GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it)";
        }

        EditorFixture::SetUp();
        ignoreDisplayErrorsAsAHostDoes();

        // The app's own window: a title bar of the framework's and the editor as its content.
        window = std::make_unique<juce::DocumentWindow> ("Korvan Glimmra", juce::Colours::black,
                                                         juce::DocumentWindow::closeButton);
        window->setContentNonOwned (editor.get(), true);
        window->setTopLeftPosition (40, 40);
        window->setVisible (true);
        window->toFront (true);

        ASSERT_TRUE (runMessageLoopUntil ([this] { return window->getPeer() != nullptr && window->getPeer()->isFocused(); }, 10000))
            << "the window never became the active one";
        settle();
    }

    void TearDown() override
    {
        if (window != nullptr)
            window->clearContentComponent();
        window.reset();
        EditorFixture::TearDown();
        manager.reset();
    }

    /** Lets the framework's asynchronous focus notices run. */
    void settle()
    {
        bool done = false;
        juce::MessageManager::callAsync ([&done] { done = true; });
        runMessageLoopUntil ([&done] { return done; }, 5000);
    }

    /** One mouse event at a point of a component, through the window's peer. */
    void mouse (juce::Component& target, juce::Point<float> at, juce::ModifierKeys buttons)
    {
        clock += 20;
        window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                             window->getLocalPoint (&target, at), buttons,
                                             juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, clock);
    }

    /** A press on a component, a drag of dy pixels (none for 0) and the release. */
    void gesture (juce::Component& target, float dy, juce::Point<float> at = {})
    {
        if (at.isOrigin())
            at = target.getLocalBounds().getCentre().toFloat();

        const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
        mouse (target, at, {});
        mouse (target, at, left);
        for (int step = 1; step <= 4 && dy != 0.0f; ++step)
            mouse (target, at.translated (0.0f, dy * (float) step / 4.0f), left);
        mouse (target, at.translated (0.0f, dy), {});
        settle();
    }

    bool press (const juce::KeyPress& key)
    {
        const bool used = window->getPeer()->handleKeyPress (key);
        settle();
        return used;
    }
};

TEST_P (KeyFocus, TheWindowAnswersItsKeysAfterEveryMouseGesture)
{
    // Activated, the window hands its keys to the panel: a shortcut works before any click. (A
    // window manager activates the window in its own time.)
    EXPECT_TRUE (runMessageLoopUntil ([this] { return editor->hasKeyboardFocus (true); }, 5000));

    auto& cutoff = knob ("cutoff").slider;
    auto& reso = knob ("reso").slider;
    const auto cutoffBefore = cutoff.getValue(), resoBefore = reso.getValue();

    gesture (cutoff, -40.0f);
    const auto cutoffTurned = cutoff.getValue();
    ASSERT_NE (cutoffTurned, cutoffBefore) << "the drag did not turn the knob";
    EXPECT_TRUE (cutoff.hasKeyboardFocus (false));
    EXPECT_FALSE (cutoff.showsFocusRing()) << "a knob the mouse turned is not marked as keyboard-focused";

    // The keys act on what was just done, in every form they come.
    struct Step { const char* what; juce::KeyPress key; double expected; };
    const Step steps[] {
        { "undo", undoKey, cutoffBefore },
        { "redo", redoKey, cutoffTurned },
        { "undo again", undoKey, cutoffBefore },
        { "the other redo", otherRedoKey, cutoffTurned },
    };
    for (const auto& step : steps)
    {
        EXPECT_TRUE (press (step.key)) << step.what;
        EXPECT_DOUBLE_EQ (cutoff.getValue(), step.expected) << step.what;
    }

    // The arrows move the knob that was turned, and mark it.
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_GT (cutoff.getValue(), cutoffTurned);
    EXPECT_TRUE (cutoff.showsFocusRing());

    // Another knob, and then a click on the window's own title bar: the keys still answer.
    gesture (reso, -30.0f);
    ASSERT_NE (reso.getValue(), resoBefore);
    gesture (*window, 0.0f, { 120.0f, 8.0f });
    EXPECT_TRUE (editor->hasKeyboardFocus (true)) << "a click outside the panel left the keys with the window";
    EXPECT_TRUE (press (undoKey));
    EXPECT_DOUBLE_EQ (reso.getValue(), resoBefore);
}

TEST_P (KeyFocus, TheQuitKeysQuitTheAppAndPassToAHost)
{
    const juce::KeyPress quitKeys[] {
        juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0),
       #if ! JUCE_MAC
        juce::KeyPress (juce::KeyPress::F4Key, juce::ModifierKeys::altModifier, 0),
       #endif
    };

    // Inside a host the keys are the host's: the window leaves them alone.
    EXPECT_FALSE (editor->onQuitKey);
    for (const auto& key : quitKeys)
        EXPECT_FALSE (press (key)) << key.getTextDescription();

    // In the app they quit, after a knob was turned too; a plain Q does nothing.
    int quits = 0;
    editor->onQuitKey = [&quits] { ++quits; };
    gesture (knob ("fenv").slider, -20.0f);
    for (const auto& key : quitKeys)
        EXPECT_TRUE (press (key)) << key.getTextDescription();
    press (juce::KeyPress ('q'));
    EXPECT_EQ (quits, (int) std::size (quitKeys));
}

TEST (KeyFocusInTheApp, TheAppsEditorQuitsThroughTheApplication)
{
    // A processor takes the wrapper it runs in from the framework when it is made.
    ScopedHome home;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    KorvanGlimmraAudioProcessor processor;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    ASSERT_EQ (processor.wrapperType, juce::AudioProcessor::wrapperType_Standalone);
    KorvanGlimmraAudioProcessorEditor editor (processor);
    EXPECT_TRUE (editor.onQuitKey) << "the app's quit saves the state before it ends";
}

INSTANTIATE_TEST_SUITE_P (WindowManager, KeyFocus, ::testing::Values (false, true),
                          [] (const auto& test) { return test.param ? "WithWindowManager" : "WithoutWindowManager"; });
} // namespace
} // namespace glimmra::test
