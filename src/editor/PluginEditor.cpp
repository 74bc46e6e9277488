#include "editor/PluginEditor.h"
#include "editor/ControlTable.h"
#include "presets/FactoryBank.h"

#include <BinaryData.h>

#include <map>

namespace glimmra
{
using glimmra::editor::ControlKind;
using glimmra::editor::kControls;

namespace
{
constexpr int kTimerMs = 60;
constexpr int kDevToolsPollTicks = 33; // about every 2 s
constexpr float kMedallionHeatStep = 0.008f;

/** The free-time and beat-division parameters of the three tempo-syncable knob groups. */
struct SyncGroup
{
    const char* syncId;
    std::array<const char*, 3> freeIds, beatIds;
};
const SyncGroup kFilterEnvSync { "fsync", { "fa", "fd", "fr" }, { "fadiv", "fddiv", "frdiv" } };
const SyncGroup kAmpEnvSync { "async", { "aa", "ad", "ar" }, { "aadiv", "addiv", "ardiv" } };
} // namespace

KorvanGlimmraAudioProcessorEditor::KorvanGlimmraAudioProcessorEditor (KorvanGlimmraAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      processor (p),
      meter (p.getMeters(), "LEVEL"),
      playPanel (p.getParameterTree(), p.getPlayerSettings(), p.getMidiLearn(), *this)
{
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setTitle ("Korvan Glimmra");
    // A click on the panel itself keeps the keys here, so that undo and redo answer wherever the
    // window was last touched.
    setWantsKeyboardFocus (true);

    background = juce::ImageCache::getFromMemory (BinaryData::background_png, BinaryData::background_pngSize);
    medallion = juce::ImageCache::getFromMemory (BinaryData::mojo_medallion_png, BinaryData::mojo_medallion_pngSize);

    int knobIndex = 0, comboIndex = 0, toggleIndex = 0;

    for (size_t row = 0; row < kControls.size(); ++row)
    {
        const auto& control = kControls[row];
        const auto tooltip = juce::String::fromUTF8 (control.tooltip);
        juce::Component* component = nullptr;

        switch (control.kind)
        {
            case ControlKind::knob:
            {
                auto& knob = knobs[(size_t) knobIndex++];
                setupKnob (knob, control.id, control.caption);

                if ((control.flags & glimmra::editor::halfTurn) != 0)
                    knob.slider.setRotaryParameters (juce::MathConstants<float>::pi * 1.5f,
                                                     juce::MathConstants<float>::pi * 2.5f, true);
                if ((control.flags & glimmra::editor::snapToShapes) != 0)
                    for (auto point : glimmra::editor::kShapeSnapPoints)
                        knob.slider.snapPoints.add (point);

                knob.slider.setTooltip (tooltip);
                knobOf[row] = &knob;
                component = &knob.slider;
                knob.slider.onPopupMenu = [this, &knob] { openLearnMenu (knob.slider); };
                addLearnTarget (knob.slider, knob.slider, tooltip);
                break;
            }
            case ControlKind::combo:
            {
                auto& box = combos[(size_t) comboIndex];
                setupCombo (box, control.id, comboAttachments[(size_t) comboIndex]);
                ++comboIndex;
                box.setTooltip (tooltip);
                box.getProperties().set (kParameterProperty, control.id);
                box.onPopupMenu = [this, &box] { openLearnMenu (box); };
                addLearnTarget (box, box, tooltip);
                component = &box;
                break;
            }
            case ControlKind::toggle:
            {
                auto& toggle = toggles[(size_t) toggleIndex];
                toggle.setButtonText (control.caption);
                toggle.setTooltip (tooltip);
                toggle.setMouseClickGrabsKeyboardFocus (false);
                addAndMakeVisible (toggle);
                toggleAttachments[(size_t) toggleIndex]
                    = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (processor.getParameterTree(), control.id, toggle);
                ++toggleIndex;
                toggle.getProperties().set (kParameterProperty, control.id);
                toggle.onPopupMenu = [this, &toggle] { openLearnMenu (toggle); };
                addLearnTarget (toggle, toggle, tooltip);
                component = &toggle;
                break;
            }
        }

        component->setComponentID (control.id);
        component->setExplicitFocusOrder ((int) row + 4); // after the preset bar, RND and PLAY
        describeForAccessibility (*component, control.id, tooltip);
        controlOf[row] = component;
    }

    if (auto* mojo = findKnob ("mojo"))
        mojo->slider.onValueChange = [this] { repaintMedallion(); };

    bridgeInfoButton.setTooltip ("What is THE BRIDGE?");
    bridgeInfoButton.setDescription ("What is THE BRIDGE?");
    bridgeInfoButton.onClick = [this]
    {
        // In front of the meter and the preset bar too, which are added after it.
        infoPanel.toFront (false);
        infoPanel.setVisible (true);
        infoPanel.grabKeyboardFocus();
    };
    bridgeInfoButton.setExplicitFocusOrder ((int) kControls.size() + 4);
    addAndMakeVisible (bridgeInfoButton);
    addChildComponent (infoPanel);

    addAndMakeVisible (meter);

    presetBar.onPrevious = [this]
    {
        const int current = processor.getPresetInForce().index();
        loadFactoryPreset (current < 0 ? 344 : ((current - 1) % 345 + 345) % 345);
    };
    presetBar.onNext = [this]
    {
        const int current = processor.getPresetInForce().index();
        loadFactoryPreset (current < 0 ? 0 : (current + 1) % 345);
    };
    presetBar.onOpen = [this] { openBrowser(); };
    presetBar.setExplicitFocusOrder (1);
    addAndMakeVisible (presetBar);

    randomiseButton.setTooltip (juce::String::fromUTF8 ("Randomise a coherent sound adventure \xe2\x80\x94 preserves OUT, voice mode and SKALD on/off"));
    randomiseButton.setHelpText (randomiseButton.getTooltip());
    randomiseButton.setTitle ("Randomise");
    randomiseButton.setExplicitFocusOrder (2);
    randomiseButton.onClick = [this] { randomise(); };
    addAndMakeVisible (randomiseButton);

    int focusOrder = (int) kControls.size() + 5; // after the info button
    undoButton.setTooltip ("Undo (Ctrl+Z)");
    undoButton.setDescription ("Undo the last change made in this window");
    undoButton.onClick = [this] { undo(); };
    redoButton.setTooltip ("Redo (Ctrl+Shift+Z or Ctrl+Y)");
    redoButton.setDescription ("Redo the change undone last");
    redoButton.onClick = [this] { redo(); };
    compareButton.setTooltip ("Compare: flip between your edit and the preset it came from");
    compareButton.setTitle ("Compare with the preset");
    compareButton.setHelpText (compareButton.getTooltip());
    compareButton.onClick = [this]
    {
        processor.getSession().setComparing (! processor.getSession().isComparing());
        lastShownPreset = -2;
        refreshEditState();
    };

    for (auto* button : std::initializer_list<juce::Button*> { &undoButton, &redoButton, &compareButton })
    {
        button->setExplicitFocusOrder (focusOrder++);
        addAndMakeVisible (button);
    }

    for (int section = 0; section < RandomLocks::numSections; ++section)
    {
        auto& lock = lockButtons[(size_t) section];
        lock.setSectionTitle (kSections[(size_t) section].title);
        lock.setToggleState (processor.getRandomLocks().isLocked (section), juce::dontSendNotification);
        lock.onClick = [this, section, &lock] { processor.getRandomLocks().setLocked (section, lock.getToggleState()); };
        lock.setExplicitFocusOrder (focusOrder++);
        addAndMakeVisible (lock);
    }

    playButton.setTooltip ("How you play it: bend range, mod wheel, pressure and velocity, MPE and MIDI learn");
    playButton.setHelpText (playButton.getTooltip());
    playButton.setTitle ("Play settings");
    playButton.setExplicitFocusOrder (3);
    playButton.onClick = [this] { setPlayPanelOpen (! playPanel.isVisible()); };
    addAndMakeVisible (playButton);

    for (size_t i = 0; i < PlayPanel::kKnobRows.size(); ++i)
    {
        auto& slider = playPanel.getKnobs()[i].slider;
        slider.onPopupMenu = [this, &slider] { openLearnMenu (slider); };
        addLearnTarget (slider, slider, PlayPanel::kKnobRows[i].tooltip);
    }
    playPanel.onClose = [this] { setPlayPanelOpen (false); };
    addChildComponent (playPanel);

    presetBrowser.onSelect = [this] (int index) { loadFactoryPreset (index); };
    presetBrowser.onSelectUser = [this] (const juce::File& file) { return loadUserPresetFile (file); };
    presetBrowser.onClose = [this]
    {
        presetBrowser.setVisible (false);
        presetBar.grabKeyboardFocus();
    };
    presetBrowser.onSave = [this] { saveUserPreset(); };
    presetBrowser.onLoad = [this] { loadUserPreset(); };
    presetBrowser.updateButtonStates();
    addChildComponent (presetBrowser);

    updateDevTools();

    // The quit keys of the app go through the application's quit, which saves the state first.
    if (processor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        onQuitKey = [] { if (auto* app = juce::JUCEApplicationBase::getInstance()) app->systemRequestedQuit(); };

    // Opens at the size the instance last had (kept with its state), else at the default; a
    // stored width gives the height of the panel's shape.
    const auto& size = processor.getEditorSize();
    setResizable (true, true);
    setResizeLimits (EditorSize::kMinWidth, EditorSize::kMinHeight, EditorSize::kMaxWidth, EditorSize::kMaxHeight);
    getConstrainer()->setFixedAspectRatio (EditorSize::kAspectRatio);
    setSize (size.getWidth(), size.isStored() ? juce::jlimit (EditorSize::kMinHeight, EditorSize::kMaxHeight,
                                                              juce::roundToInt (size.getWidth() / EditorSize::kAspectRatio))
                                              : size.getHeight());

    lastPlayerChanges = processor.getPlayerSettings().changes.load();
    playPanel.refresh();
    lastLearnChanges = processor.getMidiLearn().getChangeCount();
    refreshLearnState();

    startTimer (kTimerMs);
    timerCallback();
    opened = true;
}

KorvanGlimmraAudioProcessorEditor::~KorvanGlimmraAudioProcessorEditor()
{
    stopTimer();
    setLookAndFeel (nullptr);
}

void KorvanGlimmraAudioProcessorEditor::describeForAccessibility (juce::Component& component, const juce::String& id,
                                                                 const juce::String& tooltip)
{
    if (auto* parameter = processor.getParameterTree().getParameter (id))
        component.setTitle (parameter->getName (64));
    component.setHelpText (tooltip);
}

void KorvanGlimmraAudioProcessorEditor::setupKnob (Knob& knob, const juce::String& id, const juce::String& caption)
{
    initKnob (knob, *this, *this, caption);
    attachKnob (knob, id);
}

void KorvanGlimmraAudioProcessorEditor::attachKnob (Knob& knob, const juce::String& id)
{
    auto previous = std::move (knob.attachment);
    previous.reset();
    knob.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.getParameterTree(), id, knob.slider);
    knob.slider.getProperties().set (kParameterProperty, id);

    if (auto* parameter = processor.getParameterTree().getParameter (id))
        knob.slider.setTitle (parameter->getName (64));
}

juce::String KorvanGlimmraAudioProcessorEditor::attachedParameter (const Knob& knob) const
{
    return knob.slider.getProperties()[kParameterProperty].toString();
}

void KorvanGlimmraAudioProcessorEditor::setupCombo (juce::ComboBox& box, const juce::String& id,
                                                    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>& holder)
{
    auto* choice = dynamic_cast<juce::AudioParameterChoice*> (processor.getParameterTree().getParameter (id));

    if (choice != nullptr)
        box.addItemList (choice->choices, 1);

    box.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (box);

    if (choice != nullptr)
        holder = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (processor.getParameterTree(), id, box);
}

KorvanGlimmraAudioProcessorEditor::Knob* KorvanGlimmraAudioProcessorEditor::findKnob (juce::StringRef parameterId)
{
    for (size_t row = 0; row < kControls.size(); ++row)
        if (knobOf[row] != nullptr && parameterId == juce::StringRef (kControls[row].id))
            return knobOf[row];
    return playPanel.findKnob (parameterId);
}

juce::Component* KorvanGlimmraAudioProcessorEditor::findControl (juce::StringRef parameterId)
{
    for (size_t row = 0; row < kControls.size(); ++row)
        if (parameterId == juce::StringRef (kControls[row].id))
            return controlOf[row];
    if (auto* knob = playPanel.findKnob (parameterId))
        return &knob->slider;
    return nullptr;
}

void KorvanGlimmraAudioProcessorEditor::parentHierarchyChanged()
{
    fitToScreen();
}

void KorvanGlimmraAudioProcessorEditor::fitToScreen()
{
    const auto workArea = windowfit::workAreaOf (*this);

    if (workArea.isEmpty())
        return;

    const auto largest = windowfit::largestSize (workArea, windowfit::frameAround (*this));
    auto* limits = getConstrainer();

    if (limits->getMaximumWidth() == largest.x && limits->getMaximumHeight() == largest.y)
        return;

    limits->setSizeLimits (EditorSize::kMinWidth, EditorSize::kMinHeight, largest.x, largest.y);
    setBoundsConstrained (getBounds());
}

void KorvanGlimmraAudioProcessorEditor::resized()
{
    // Kept with the instance, so that the host or the app reopens the window at this size; the
    // default size is not stored until it has been changed.
    auto& size = processor.getEditorSize();
    if (opened && (getWidth() != size.getWidth() || getHeight() != size.getHeight()))
        size.set (getWidth(), getHeight());

    const float W = (float) getWidth(), H = (float) getHeight();
    auto bounds = [W, H] (float x, float y, float w, float h)
    {
        return juce::Rectangle<int> ((int) (x * W), (int) (y * H), (int) (w * W), (int) (h * H));
    };

    for (size_t row = 0; row < kControls.size(); ++row)
    {
        const auto& control = kControls[row];
        const auto area = bounds (control.x, control.y, control.w, control.h);

        if (knobOf[row] != nullptr)
            placeKnob (*knobOf[row], area);
        else
            controlOf[row]->setBounds (area);
    }

    // Captions on one line read as one row: one font for all of them.
    std::map<std::pair<int, int>, std::vector<Knob*>> captionRows;
    for (auto& knob : knobs)
        captionRows[{ knob.label.getY(), knob.label.getHeight() }].push_back (&knob);
    for (auto& entry : captionRows)
        fitCaptionRow (entry.second);

    if (auto* mojo = findKnob ("mojo"))
    {
        const auto centre = mojo->slider.getBounds().toFloat().getCentre();
        const float side = 0.1f * W;
        medallionArea = juce::Rectangle<float> (side, side).withCentre (centre);
    }

    bridgeInfoButton.setBounds (bounds (0.938f, 0.81f, 0.024f, 0.036f));
    infoPanel.setBounds (getLocalBounds());
    meter.setBounds (bounds (0.74f, 0.826f, 0.09f, 0.128f));
    presetBar.setBounds (bounds (0.075f, 0.044f, 0.27f, 0.052f));
    randomiseButton.setBounds (bounds (0.832f, 0.044f, 0.054f, 0.034f));
    playButton.setBounds (bounds (0.772f, 0.044f, 0.054f, 0.034f));
    compareButton.setBounds (bounds (0.712f, 0.044f, 0.054f, 0.034f));
    undoButton.setBounds (bounds (0.628f, 0.044f, 0.036f, 0.034f));
    redoButton.setBounds (bounds (0.67f, 0.044f, 0.036f, 0.034f));

    for (int section = 0; section < RandomLocks::numSections; ++section)
    {
        const auto title = sectionTitleArea (section);
        const int side = juce::jmax (8, juce::roundToInt (0.024f * H));
        lockButtons[(size_t) section].setBounds (title.getRight() + juce::roundToInt (0.004f * W),
                                                 title.getCentreY() - side / 2, side, side);
    }
    playPanel.setBounds (PlayPanel::boundsIn (getWidth(), getHeight()));
    studioSaveButton.setBounds (bounds (0.353f, 0.05f, 0.05f, 0.04f));
    presetBrowser.setBounds (getLocalBounds());

    staticLayer = {}; // redrawn at the new size by the next paint
    medallionPicture = {};
}

juce::Rectangle<int> KorvanGlimmraAudioProcessorEditor::medallionRepaintArea() const
{
    const auto grown = medallionArea.expanded (0.18f * medallionArea.getWidth()).toNearestInt();
    return getLocalBounds().getIntersection (grown);
}

void KorvanGlimmraAudioProcessorEditor::repaintMedallion()
{
    const auto area = medallionRepaintArea();
    if (! area.isEmpty())
        repaint (area);
}

bool KorvanGlimmraAudioProcessorEditor::updateSyncAttachments()
{
    bool changed = false;
    const auto synced = [this] (const char* id) { return processor.getParameterTree().getRawParameterValue (id)->load() > 0.5f; };

    const bool lfo = synced ("lfosync");
    if (lfo != lfoSynced)
    {
        lfoSynced = lfo;
        changed = true;
        if (auto* rate = findKnob ("lforate"))
        {
            attachKnob (*rate, lfo ? "lfodiv" : "lforate");
            rate->label.setText (lfo ? "BEAT" : "RATE", juce::dontSendNotification);
        }
    }

    for (auto [group, flag] : { std::pair<const SyncGroup*, bool*> { &kFilterEnvSync, &filterEnvSynced },
                                { &kAmpEnvSync, &ampEnvSynced } })
    {
        const bool now = synced (group->syncId);
        if (now == *flag)
            continue;

        *flag = now;
        changed = true;
        for (size_t i = 0; i < 3; ++i)
            if (auto* knob = findKnob (group->freeIds[i]))
                attachKnob (*knob, now ? group->beatIds[i] : group->freeIds[i]);
    }
    return changed;
}

void KorvanGlimmraAudioProcessorEditor::timerCallback()
{
    const auto learnChanges = processor.getMidiLearn().getChangeCount();
    // A sync knob that changed its parameter shows the new one's controller and mark.
    if (updateSyncAttachments() || learnChanges != lastLearnChanges)
    {
        lastLearnChanges = learnChanges;
        refreshLearnState();
    }

    const auto playerChanges = processor.getPlayerSettings().changes.load();
    if (playerChanges != lastPlayerChanges)
    {
        lastPlayerChanges = playerChanges;
        playPanel.refresh();
    }

    ++tickCount;
    if (! devToolsEnabled && tickCount % kDevToolsPollTicks == 0)
        updateDevTools();

    if (studioSaveResetTicks > 0 && --studioSaveResetTicks == 0)
        studioSaveButton.setButtonText ("SAVE");

    const float heat = processor.getMeters().heat();
    if (std::abs (heat - lastMojoHeat) > kMedallionHeatStep)
    {
        lastMojoHeat = heat;
        repaintMedallion();
    }

    if (learnChanges != lastHistoryLearnChanges)
    {
        lastHistoryLearnChanges = learnChanges;
        processor.getSession().settleLearnHistory();
    }

    refreshEditState();
    syncPresetBar();
}

void KorvanGlimmraAudioProcessorEditor::loadFactoryPreset (int index)
{
    processor.getSession().loadFactoryPreset (index);

    syncPresetBar();
    refreshEditState();
}

void KorvanGlimmraAudioProcessorEditor::randomise()
{
    processor.getSession().randomise();

    lastShownPreset = -2;
    syncPresetBar();
    refreshEditState();
}

void KorvanGlimmraAudioProcessorEditor::undo() { followHistory (processor.getSession().undo()); }
void KorvanGlimmraAudioProcessorEditor::redo() { followHistory (processor.getSession().redo()); }

void KorvanGlimmraAudioProcessorEditor::followHistory (bool changed)
{
    if (changed)
    {
        lastShownPreset = -2;
        syncPresetBar();
        refreshLearnState();
    }

    refreshEditState();
}

void KorvanGlimmraAudioProcessorEditor::refreshEditState()
{
    undoButton.setEnabled (processor.getSession().canUndo());
    redoButton.setEnabled (processor.getSession().canRedo());
    compareButton.setEnabled (processor.getSession().canCompare());
    compareButton.setToggleState (processor.getSession().isComparing(), juce::dontSendNotification);

    const auto& locks = processor.getRandomLocks();
    for (int section = 0; section < RandomLocks::numSections; ++section)
        lockButtons[(size_t) section].setToggleState (locks.isLocked (section), juce::dontSendNotification);
}

bool KorvanGlimmraAudioProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    const auto command = juce::ModifierKeys::commandModifier;
    const auto shift = juce::ModifierKeys::shiftModifier;

    if (key == juce::KeyPress ('z', command, 0))
    {
        undo();
        return true;
    }

    if (key == juce::KeyPress ('z', command | shift, 0) || key == juce::KeyPress ('y', command, 0))
    {
        redo();
        return true;
    }

   #if JUCE_MAC
    const bool quitKey = key == juce::KeyPress ('q', command, 0);
   #else
    const bool quitKey = key == juce::KeyPress ('q', command, 0)
                         || key == juce::KeyPress (juce::KeyPress::F4Key, juce::ModifierKeys::altModifier, 0);
   #endif

    if (quitKey && onQuitKey)
    {
        onQuitKey();
        return true;
    }

    return false;
}

void KorvanGlimmraAudioProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isPopupMenu())
        return;

    for (int section = 0; section < RandomLocks::numSections; ++section)
    {
        if (sectionTitleArea (section).contains (e.getPosition()))
        {
            auto& locks = processor.getRandomLocks();
            locks.setLocked (section, ! locks.isLocked (section));
            refreshEditState();
            return;
        }
    }
}

void KorvanGlimmraAudioProcessorEditor::openBrowser()
{
    presetBrowser.open (processor.getPresetInForce().index());
}
} // namespace glimmra
