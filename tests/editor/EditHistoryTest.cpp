// Undo and redo of what a person does in the window, compare with the preset an edit came from,
// and the sections locked against RND: driven through the real editor and its processor.

#include "EditorFixture.h"
#include "params/ParameterIds.h"
#include "presets/FactoryBank.h"

#include <thread>

namespace glimmra::test
{
namespace
{
/** Every parameter's normalised value, and the preset bookkeeping. */
struct Sound
{
    std::vector<float> values;
    int preset = -1;
    bool random = false;
    juce::String userName;

    bool operator== (const Sound& o) const
    {
        return values == o.values && preset == o.preset && random == o.random && userName == o.userName;
    }
};

Sound soundOf (KorvanGlimmraAudioProcessor& p)
{
    Sound s;
    for (auto* parameter : p.getParameters())
        s.values.push_back (parameter->getValue());
    s.preset = p.getPresetInForce().index();
    s.random = p.getPresetInForce().isRandom();
    s.userName = p.getUserPresetName();
    return s;
}

/** The parameters whose values differ between two sounds, by ID. */
juce::StringArray differences (const Sound& a, const Sound& b)
{
    juce::StringArray ids;
    for (size_t i = 0; i < a.values.size() && i < b.values.size(); ++i)
        if (a.values[i] != b.values[i])
            ids.add (kParameterIds[i]);
    return ids;
}

const juce::KeyPress undoKey ('z', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress redoKey ('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
const juce::KeyPress otherRedoKey ('y', juce::ModifierKeys::commandModifier, 0);

struct EditHistory : EditorFixture
{
    /** A knob turned by hand: one drag from grab to release. */
    void drag (const char* id, double to)
    {
        auto& slider = knob (id).slider;
        const juce::Slider::ScopedDragNotification gesture (slider);
        slider.setValue (to, juce::sendNotificationSync);
    }

    float normalised (const char* id) { return processor->getParameterTree().getParameter (id)->getValue(); }
};

TEST_F (EditHistory, EveryKindOfEditUndoesAndRedoesExactly)
{
    std::vector<Sound> sounds { soundOf (*processor) };

    editor->getPresetBrowser().onSelect (40); // a factory preset
    sounds.push_back (soundOf (*processor));
    drag ("cutoff", 950.0);                    // a knob drag
    sounds.push_back (soundOf (*processor));
    editor->getRandomiseButton().onClick();    // RND
    sounds.push_back (soundOf (*processor));
    editor->getPresetBar().onNext();           // the bar's chevron
    sounds.push_back (soundOf (*processor));
    drag ("reso", 0.77);
    sounds.push_back (soundOf (*processor));

    for (size_t i = 1; i < sounds.size(); ++i)
        ASSERT_FALSE (sounds[i] == sounds[i - 1]) << "step " << i << " changed nothing";

    // Back, one step per press, each sound restored in every value and in what it counts as.
    for (size_t i = sounds.size() - 1; i > 0; --i)
    {
        ASSERT_TRUE (editor->getUndoButton().isEnabled());
        EXPECT_TRUE (editor->keyPressed (undoKey));
        EXPECT_TRUE (soundOf (*processor) == sounds[i - 1])
            << "after undoing step " << i << ": " << differences (soundOf (*processor), sounds[i - 1]).joinIntoString (" ");
    }

    EXPECT_FALSE (editor->getUndoButton().isEnabled());
    EXPECT_TRUE (editor->keyPressed (undoKey)); // handled, and nothing left to undo
    EXPECT_TRUE (soundOf (*processor) == sounds.front());

    // And forward again, by both redo keys and the button.
    for (size_t i = 1; i < sounds.size(); ++i)
    {
        ASSERT_TRUE (editor->getRedoButton().isEnabled());
        if (i % 3 == 0)
            editor->getRedoButton().onClick();
        else
            EXPECT_TRUE (editor->keyPressed (i % 2 == 0 ? redoKey : otherRedoKey));
        EXPECT_TRUE (soundOf (*processor) == sounds[i])
            << "after redoing step " << i << ": " << differences (soundOf (*processor), sounds[i]).joinIntoString (" ");
    }

    EXPECT_FALSE (editor->getRedoButton().isEnabled());
    EXPECT_EQ (editor->getPresetBar().presetName, juce::String::fromUTF8 (glimmra::kPresets[0].name)); // next after a random patch

    // A new edit after an undo drops what could have been redone.
    editor->undo();
    drag ("fenv", 0.1);
    EXPECT_FALSE (processor->getSession().canRedo());
}

TEST_F (EditHistory, RandomisingUndoesAsOneBulkChangeThatClearsTheNotes)
{
    editor->getPresetBrowser().onSelect (7);
    const auto before = soundOf (*processor);
    const int generation = processor->getBulkChange().generation();

    editor->randomise();
    ASSERT_EQ (processor->getBulkChange().generation(), generation + 2);
    processor->getBulkChange().takeClearRequest();

    editor->undo();
    EXPECT_TRUE (soundOf (*processor) == before);
    // Undoing it is a bulk change as the randomising was: the audio silences the block it
    // overlaps and starts the next from cleared voices.
    EXPECT_EQ (processor->getBulkChange().generation(), generation + 4);
    EXPECT_TRUE (processor->getBulkChange().isClearRequested());

    // A factory preset load keeps the notes sounding, and so does undoing it.
    processor->getBulkChange().takeClearRequest();
    editor->getPresetBrowser().onSelect (8);
    editor->undo();
    EXPECT_EQ (processor->getBulkChange().generation(), generation + 4);
    EXPECT_FALSE (processor->getBulkChange().isClearRequested());
}

TEST_F (EditHistory, OnlyTheWindowsGesturesAreRecorded)
{
    auto* cutoff = processor->getParameterTree().getParameter ("cutoff");

    // Host automation and mapped controllers write without a gesture.
    cutoff->setValueNotifyingHost (0.3f);
    processor->setParameterValue ("reso", 0.5f);
    editor->timerCallback();
    EXPECT_FALSE (processor->getSession().canUndo());
    EXPECT_FALSE (editor->getUndoButton().isEnabled());

    // A gesture made on another thread is not this window's either.
    std::thread host ([cutoff]
    {
        cutoff->beginChangeGesture();
        cutoff->setValueNotifyingHost (0.6f);
        cutoff->endChangeGesture();
    });
    host.join();
    EXPECT_FALSE (processor->getSession().canUndo());

    // A click that moves nothing leaves no step.
    drag ("cutoff", processor->getParameterTree().getParameter ("cutoff")->convertFrom0to1 (0.6f));
    EXPECT_FALSE (processor->getSession().canUndo());

    // The window's own controls: a knob, a switch and a menu each make one step.
    const float cutoffBefore = normalised ("cutoff");
    drag ("cutoff", 2000.0);
    auto* chorus = dynamic_cast<juce::ComboBox*> (editor->findControl ("chorus"));
    ASSERT_NE (chorus, nullptr);
    chorus->setSelectedItemIndex ((chorus->getSelectedItemIndex() + 1) % chorus->getNumItems(), juce::sendNotificationSync);
    auto* sync = dynamic_cast<juce::Button*> (editor->findControl ("lfosync"));
    ASSERT_NE (sync, nullptr);
    sync->setToggleState (! sync->getToggleState(), juce::sendNotificationSync); // a click
    // And a knob played from the keyboard: Page Up, later Home.
    const float resoBefore = normalised ("reso");
    EXPECT_TRUE (knob ("reso").slider.keyPressed (juce::KeyPress (juce::KeyPress::pageUpKey)));
    EXPECT_NE (normalised ("reso"), resoBefore);
    EXPECT_EQ (processor->getSession().getHistory().size(), 4u);

    editor->undo();
    EXPECT_EQ (normalised ("reso"), resoBefore);
    editor->undo();
    editor->undo();
    editor->undo();
    EXPECT_EQ (normalised ("cutoff"), cutoffBefore);
    EXPECT_EQ (normalised ("chorus"), processor->getParameterTree().getParameter ("chorus")->getDefaultValue());
    EXPECT_EQ (normalised ("lfosync"), 0.0f);
}

TEST_F (EditHistory, QuickMovesOfOneKnobMergeIntoOneStep)
{
    const float start = normalised ("cutoff");

    // Wheel notches: many short gestures on one knob, close together.
    for (double to : { 1000.0, 1100.0, 1200.0, 1300.0 })
        drag ("cutoff", to);
    drag ("reso", 0.4); // another knob: a step of its own

    EXPECT_EQ (processor->getSession().getHistory().size(), 2u);
    editor->undo();
    editor->undo();
    EXPECT_EQ (normalised ("cutoff"), start);
}

TEST_F (EditHistory, CompareFlipsBetweenTheEditAndItsPresetWithoutLosingEither)
{
    EXPECT_FALSE (editor->getCompareButton().isEnabled()); // nothing loaded: nothing to compare with

    editor->getPresetBrowser().onSelect (120);
    const auto preset = soundOf (*processor);
    drag ("cutoff", 450.0);
    drag ("asus", 0.2);
    const auto edit = soundOf (*processor);
    editor->timerCallback();
    ASSERT_TRUE (editor->getCompareButton().isEnabled());

    for (int flip = 0; flip < 3; ++flip)
    {
        editor->getCompareButton().onClick();
        EXPECT_TRUE (processor->getSession().isComparing());
        EXPECT_TRUE (editor->getCompareButton().getToggleState());
        EXPECT_TRUE (soundOf (*processor) == preset);

        editor->getCompareButton().onClick();
        EXPECT_FALSE (processor->getSession().isComparing());
        EXPECT_TRUE (soundOf (*processor) == edit);
    }

    // Editing the original while comparing starts from it; the edit stays one undo further back.
    editor->getCompareButton().onClick();
    drag ("reso", 0.66);
    EXPECT_FALSE (processor->getSession().isComparing());
    auto expected = preset;
    expected.values[(size_t) Param::reso] = normalised ("reso");
    EXPECT_TRUE (soundOf (*processor) == expected);
    editor->undo();
    EXPECT_TRUE (soundOf (*processor) == preset);
    editor->undo();
    EXPECT_TRUE (soundOf (*processor) == edit);

    // Undo while comparing goes back to the edit.
    editor->getCompareButton().onClick();
    editor->undo();
    EXPECT_FALSE (processor->getSession().isComparing());
    EXPECT_TRUE (soundOf (*processor) == edit);

    // A host's program change leaves nothing to compare with, and ends a compare.
    editor->getCompareButton().onClick();
    processor->setCurrentProgram (3);
    editor->timerCallback();
    EXPECT_FALSE (processor->getSession().isComparing());
    EXPECT_FALSE (editor->getCompareButton().isEnabled());
}

TEST_F (EditHistory, MidiLearnChangesAreSteps)
{
    auto& learn = processor->getMidiLearn();
    const int cutoff = (int) Param::cutoff;

    editor->applyLearnChoice ("cutoff", KorvanGlimmraAudioProcessorEditor::learnItem);
    EXPECT_FALSE (processor->getSession().canUndo()); // armed, nothing learned yet
    learn.handle (74, 64);               // the controller arrives (the audio thread learns it)
    editor->timerCallback();
    ASSERT_EQ (learn.controllerFor (cutoff), 74);
    ASSERT_TRUE (processor->getSession().canUndo());

    editor->applyLearnChoice ("cutoff", KorvanGlimmraAudioProcessorEditor::forgetItem);
    EXPECT_EQ (learn.controllerFor (cutoff), -1);

    editor->undo();
    EXPECT_EQ (learn.controllerFor (cutoff), 74);
    editor->undo();
    EXPECT_EQ (learn.controllerFor (cutoff), -1);
    editor->redo();
    EXPECT_EQ (learn.controllerFor (cutoff), 74);

    // Arming and cancelling makes no step.
    const auto steps = processor->getSession().getHistory().size();
    editor->applyLearnChoice ("reso", KorvanGlimmraAudioProcessorEditor::learnItem);
    editor->applyLearnChoice ("reso", KorvanGlimmraAudioProcessorEditor::cancelItem);
    editor->timerCallback();
    EXPECT_EQ (processor->getSession().getHistory().size(), steps);
}

TEST_F (EditHistory, ARestoredSessionStartsWithNoHistory)
{
    editor->getPresetBrowser().onSelect (12);
    drag ("cutoff", 700.0);
    juce::MemoryBlock state;
    processor->getStateInformation (state);

    processor->setStateInformation (state.getData(), (int) state.getSize());
    editor->timerCallback();
    EXPECT_FALSE (editor->getUndoButton().isEnabled());
    EXPECT_FALSE (processor->getSession().canUndo());
    EXPECT_FALSE (processor->getSession().undo());
}

TEST_F (EditHistory, LocksAreSetFromTheirButtonsOrTheSectionTitleAndKeepTheirSections)
{
    auto& locks = processor->getRandomLocks();

    // The padlock beside the title, and a right-click on the title itself.
    auto& filterLock = editor->getLockButton ((int) Section::filter);
    EXPECT_TRUE (filterLock.getTitle().contains ("FILTER"));
    EXPECT_TRUE (filterLock.isVisible());
    filterLock.setToggleState (true, juce::sendNotificationSync); // a click
    EXPECT_TRUE (locks.isLocked ((int) Section::filter));

    const auto title = editor->sectionTitleArea ((int) Section::effects);
    ASSERT_FALSE (title.isEmpty());
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto at = title.getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    editor->mouseDown (juce::MouseEvent (source, at, juce::ModifierKeys::rightButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                         editor.get(), editor.get(), now, at, now, 1, false));
    EXPECT_TRUE (locks.isLocked ((int) Section::effects));
    EXPECT_TRUE (editor->getLockButton ((int) Section::effects).getToggleState());

    // Each lock sits beside its own title, clear of every control.
    for (int section = 0; section < RandomLocks::numSections; ++section)
    {
        const auto lock = editor->getLockButton (section).getBounds();
        EXPECT_LT (std::abs (lock.getCentreY() - editor->sectionTitleArea (section).getCentreY()), 3) << section;
        for (auto* child : editor->getChildren())
        {
            if (child != &editor->getLockButton (section) && child->isVisible() && child->getWidth() < editor->getWidth())
            {
                EXPECT_FALSE (child->getBounds().intersects (lock)) << section << " meets " << child->getTitle();
            }
        }
    }

    // RND leaves the locked sections exactly as they are.
    editor->getPresetBrowser().onSelect (60);
    const auto before = soundOf (*processor);

    for (int round = 0; round < 12; ++round)
    {
        editor->randomise();
        const auto after = soundOf (*processor);
        for (const auto& id : differences (before, after))
        {
            const int section = RandomLocks::sectionOf (id.toRawUTF8());
            EXPECT_TRUE (section != (int) Section::filter && section != (int) Section::effects) << id << " moved";
        }
    }
}
TEST_F (EditHistory, TheNewControlsAreThereForKeyboardAndScreenReader)
{
    // With something to undo, redo and compare, so that all three are enabled.
    editor->getPresetBrowser().onSelect (30);
    drag ("cutoff", 800.0);
    drag ("reso", 0.3);
    editor->undo();

    std::vector<juce::Button*> buttons { &editor->getUndoButton(), &editor->getRedoButton(), &editor->getCompareButton() };
    for (int section = 0; section < RandomLocks::numSections; ++section)
        buttons.push_back (&editor->getLockButton (section));

    juce::StringArray titles;
    for (auto* button : buttons)
    {
        SCOPED_TRACE (button->getTitle());
        EXPECT_TRUE (button->isVisible() && button->isEnabled());
        EXPECT_TRUE (button->getWantsKeyboardFocus());
        EXPECT_GT (button->getExplicitFocusOrder(), 0);
        EXPECT_TRUE (button->getTooltip().isNotEmpty());
        EXPECT_TRUE (button->isAccessible());
        titles.add (button->getTitle());
    }

    // Each one is told apart by its name alone.
    titles.removeDuplicates (false);
    EXPECT_EQ (titles.size(), (int) buttons.size()) << titles.joinIntoString (", ").toStdString();
}
} // namespace
} // namespace glimmra::test
