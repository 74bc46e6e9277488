// The PLAY card and MIDI learn from the window: a right-click menu on every parameter's control
// that arms, cancels and forgets a controller without touching the control's value, tooltips
// that name the controller, and the card's MPE controls writing and following the instance's
// player settings.

#include "EditorFixture.h"
#include "params/ParameterTable.h"

namespace glimmra::test
{
namespace
{
struct PlayAndLearn : EditorFixture
{
    MidiLearn& learn() { return processor->getMidiLearn(); }
    PlayerSettings& settings() { return processor->getPlayerSettings(); }

    /** The items of a menu by their text, with whether each is enabled. */
    static std::map<juce::String, std::pair<int, bool>> items (const juce::PopupMenu& menu)
    {
        std::map<juce::String, std::pair<int, bool>> found;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (it.getItem().itemID != 0)
                found[it.getItem().text] = { it.getItem().itemID, it.getItem().isEnabled };
        return found;
    }

    /** Right-clicks a control and picks the menu item whose text starts with choice, then
        right-drags it too, as a hand on a knob does (the second menu is left unanswered). */
    juce::String rightClickAndChoose (juce::Component& control, const juce::String& choice)
    {
        juce::String seen;
        editor->chooseFromMenu = [&] (const juce::PopupMenu& menu)
        {
            for (const auto& [text, item] : items (menu))
            {
                seen << text << "|";
                if (text.startsWith (choice) && item.second)
                    return item.first;
            }
            return 0;
        };
        rightClick (control);
        editor->chooseFromMenu = [] (const juce::PopupMenu&) { return 0; };
        rightClick (control, 40.0f);
        editor->chooseFromMenu = nullptr;
        return seen;
    }
};

TEST_F (PlayAndLearn, ARightClickArmsLearnWithoutMovingTheControlAndTheTooltipNamesTheController)
{
    editor->setPlayPanelOpen (true);

    struct Case { const char* id; int controller; };
    const Case cases[] = { { "cutoff", 74 }, { "osync", 20 }, { "fmode", 21 }, { "mwcut", 1 }, { "vellevel", 22 } };

    for (const auto& c : cases)
    {
        auto* control = editor->findControl (c.id);
        ASSERT_NE (control, nullptr) << c.id;
        const float before = parameter (c.id);
        const int index = glimmra::indexOf (c.id);

        rightClickAndChoose (*control, "Learn MIDI CC");
        EXPECT_EQ (parameter (c.id), before) << c.id;
        EXPECT_EQ (learn().getArmedParameter(), index) << c.id;
        EXPECT_EQ (editor->getMarkedControl(), control) << c.id;

        learn().handle (c.controller, 127);
        editor->timerCallback();
        EXPECT_EQ (learn().controllerFor (index), c.controller) << c.id;
        EXPECT_EQ (editor->getMarkedControl(), nullptr) << c.id;
        auto* tips = dynamic_cast<juce::SettableTooltipClient*> (control);
        ASSERT_NE (tips, nullptr);
        EXPECT_TRUE (tips->getTooltip().contains ("MIDI CC " + juce::String (c.controller))) << c.id << ": " << tips->getTooltip();
    }
}

TEST_F (PlayAndLearn, CancelAndForgetFromTheMenu)
{
    auto& cutoff = knob ("cutoff").slider;
    const auto menu = rightClickAndChoose (cutoff, "Learn MIDI CC");
    EXPECT_TRUE (menu.contains ("Forget MIDI CC")) << menu;

    // While armed the menu offers to cancel, and cancelling takes the mark away.
    EXPECT_TRUE (rightClickAndChoose (cutoff, "Cancel MIDI learn").contains ("Cancel MIDI learn"));
    EXPECT_EQ (learn().getArmedParameter(), MidiLearn::kNone);
    EXPECT_EQ (editor->getMarkedControl(), nullptr);

    rightClickAndChoose (cutoff, "Learn MIDI CC");
    learn().handle (74, 64);
    editor->timerCallback();
    EXPECT_EQ (cutoff.getTooltip(), "MIDI CC 74");

    const auto items = PlayAndLearn::items (editor->learnMenu ("cutoff"));
    ASSERT_EQ (items.count ("Forget MIDI CC 74"), 1u);
    EXPECT_TRUE (items.at ("Forget MIDI CC 74").second);

    rightClickAndChoose (cutoff, "Forget MIDI CC");
    EXPECT_EQ (learn().controllerFor (glimmra::indexOf ("cutoff")), MidiLearn::kNone);
    EXPECT_EQ (cutoff.getTooltip(), "");
    EXPECT_FALSE (PlayAndLearn::items (editor->learnMenu ("cutoff")).at ("Forget MIDI CC").second);

    // A controller moved after forgetting no longer reaches the knob.
    const float cutoffNow = parameter ("cutoff");
    learn().handle (74, 0);
    EXPECT_EQ (parameter ("cutoff"), cutoffNow);
}

TEST_F (PlayAndLearn, ASyncKnobLearnsTheParameterItShowsNowAndAMapFromOutsideShows)
{
    setParameter ("lfosync", 1.0f);
    editor->timerCallback();
    auto& rate = knob ("lforate").slider;
    rightClickAndChoose (rate, "Learn MIDI CC");
    EXPECT_EQ (learn().getArmedParameter(), glimmra::indexOf ("lfodiv"));

    learn().handle (30, 100);
    editor->timerCallback();
    EXPECT_TRUE (rate.getTooltip().contains ("MIDI CC 30"));

    // Back on free time the knob drives lforate, which has no controller.
    setParameter ("lfosync", 0.0f);
    editor->timerCallback();
    EXPECT_FALSE (rate.getTooltip().contains ("MIDI CC"));

    // A map restored with the instance's state shows at the next tick.
    juce::XmlElement stored ("MIDILEARN");
    stored.setAttribute ("softTakeover", 1);
    auto* map = stored.createNewChildElement ("MAP");
    map->setAttribute ("controller", 11);
    map->setAttribute ("parameter", "reso");
    learn().restore (&stored);
    editor->timerCallback();
    EXPECT_TRUE (knob ("reso").slider.getTooltip().contains ("MIDI CC 11"));
    EXPECT_TRUE (editor->getPlayPanel().getSoftTakeoverToggle().getToggleState());
}

TEST_F (PlayAndLearn, PlayButtonOpensTheCardWhichClosesWithEscapeCloseOrTheButton)
{
    auto& panel = editor->getPlayPanel();
    auto& button = editor->getPlayButton();
    EXPECT_FALSE (panel.isVisible());

    const std::function<void()> closers[] = {
        [&] { panel.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); },
        [&] { panel.getCloseButton().onClick(); },
        [&] { button.onClick(); },
    };
    for (const auto& close : closers)
    {
        button.onClick();
        EXPECT_TRUE (panel.isVisible());
        EXPECT_TRUE (button.getToggleState());
        EXPECT_TRUE (editor->getLocalBounds().contains (panel.getBounds()));
        close();
        EXPECT_FALSE (panel.isVisible());
        EXPECT_FALSE (button.getToggleState());
    }
}

TEST_F (PlayAndLearn, MpeControlsWriteThePlayerSettingsAndFollowChangesFromOutside)
{
    auto& panel = editor->getPlayPanel();
    editor->setPlayPanelOpen (true);

    panel.getMpeToggle().setToggleState (true, juce::sendNotificationSync);
    panel.getBendRangeKnob().slider.setValue (24.0, juce::sendNotificationSync);
    panel.getPressureToLevelKnob().slider.setValue (30.0, juce::sendNotificationSync);
    panel.getPressureToCutoffKnob().slider.setValue (65.0, juce::sendNotificationSync);
    panel.getTimbreToCutoffKnob().slider.setValue (80.0, juce::sendNotificationSync);
    panel.getSoftTakeoverToggle().setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (settings().mpe.load());
    EXPECT_EQ (settings().bendRange.load(), 24);
    EXPECT_FLOAT_EQ (settings().pressureToLevel.load(), 0.3f);
    EXPECT_FLOAT_EQ (settings().pressureToCutoff.load(), 0.65f);
    EXPECT_FLOAT_EQ (settings().timbreToCutoff.load(), 0.8f);
    EXPECT_TRUE (learn().isSoftTakeover());

    // An MPE configuration message on the audio thread, and a state restored with MPE off.
    MpeSetup setup = settings().toSetup();
    setup.lower = juce::MPEZone (juce::MPEZone::Type::lower, 7, 96);
    settings().followSetup (setup);
    settings().setMpe (false);
    settings().setPressureToCutoff (0.2f);
    editor->timerCallback();
    EXPECT_EQ (panel.getBendRangeKnob().slider.getValue(), 96.0);
    EXPECT_FALSE (panel.getMpeToggle().getToggleState());
    EXPECT_EQ (panel.getPressureToLevelKnob().slider.getValue(), 30.0);
    EXPECT_EQ (panel.getPressureToCutoffKnob().slider.getValue(), 20.0);

    // The knobs of the seven expression parameters are attached like the main panel's.
    setParameter ("bendup", 12.0f);
    EXPECT_EQ (knob ("bendup").slider.getValue(), 12.0);
}
} // namespace
} // namespace glimmra::test
