#pragma once

#include "plugin/PluginProcessor.h"
#include "editor/BridgeInfoPanel.h"
#include "editor/EditButtons.h"
#include "editor/ControlTable.h"
#include "editor/HouseStyle.h"
#include "editor/KeyFocusKeeper.h"
#include "editor/Knob.h"
#include "editor/KorvanLookAndFeel.h"
#include "editor/LcdMeter.h"
#include "editor/MenuClick.h"
#include "editor/PlayPanel.h"
#include "editor/PresetBar.h"
#include "editor/PresetBrowser.h"
#include "editor/SnapSlider.h"
#include "editor/ValueTooltipWindow.h"
#include "editor/WindowFit.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace glimmra
{
/** The instrument's window: the control table's controls bound to the parameters, laid out as fixed fractions of
    the window, over a painted panel; the level meter, the preset bar and browser, the info
    overlay, the PLAY card with the expression parameters and the player settings, and the hidden
    studio-tweak tool. Every parameter's control learns a MIDI controller from its right-click
    menu. A 60 ms timer keeps the tempo-sync knobs, the mojo medallion, the preset bar, the PLAY
    card and the MIDI learn marks in step with the processor. Message thread only. */
class KorvanGlimmraAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                public juce::Timer
{
public:
    explicit KorvanGlimmraAudioProcessorEditor (KorvanGlimmraAudioProcessor&);
    ~KorvanGlimmraAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    /** Lays the controls out for the new size, which the instance keeps for the next opening. */
    void resized() override;
    /** On entering a window: the largest size becomes what fits the screen's work area. */
    void parentHierarchyChanged() override;
    void timerCallback() override;
    /** Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo (Cmd on macOS); in the app, Ctrl+Q (Cmd+Q)
        and Alt+F4 call onQuitKey. */
    bool keyPressed (const juce::KeyPress&) override;
    /** A right-click on a section's title locks or unlocks the section against RND. */
    void mouseDown (const juce::MouseEvent&) override;

    using Knob = glimmra::Knob;

    /** What the quit keys do: in the app, the application's quit, which saves the state as the
        window's close button does; empty in a host, which keeps its own keys. */
    std::function<void()> onQuitKey;

    /** Limits the window's largest size to what fits the work area of the screen it is on, and
        shrinks it if it is larger. Does nothing while it is in no window on the desktop. */
    void fitToScreen();

    void syncPresetBar();
    void updateDevTools();
    void saveStudioTweak();
    void saveUserPreset();
    void loadUserPreset();
    /** Loads a user preset file; a failure is shown in a message box and changes nothing.
        True when it loaded. */
    bool loadUserPresetFile (const juce::File& file);
    /** When set, stands in for the message box that reports a failed load: it gets the box's
        title and text instead of a box opening on screen. */
    std::function<void (const juce::String& title, const juce::String& text)> showMessage;

    /** The file the save dialog proposes: the user preset's name, else the factory preset's,
        else "Uncharted" for a random patch or "My Glimmra Sound", in the user preset folder. */
    juce::File proposedPresetFile() const;
    juce::String proposedPresetName() const;

    /** The knob first attached to parameterId (sync knobs keep their free-time ID here), on the
        main panel or the PLAY card. */
    Knob* findKnob (juce::StringRef parameterId);
    /** The control of a control table row, or the PLAY card's knob of an expression parameter. */
    juce::Component* findControl (juce::StringRef parameterId);
    /** The parameter a knob's slider is attached to right now. */
    juce::String attachedParameter (const Knob&) const;

    PresetBar& getPresetBar() noexcept { return presetBar; }
    PresetBrowser& getPresetBrowser() noexcept { return presetBrowser; }
    BridgeInfoPanel& getInfoPanel() noexcept { return infoPanel; }
    LcdMeter& getMeter() noexcept { return meter; }
    juce::TextButton& getRandomiseButton() noexcept { return randomiseButton; }
    juce::TextButton& getPlayButton() noexcept { return playButton; }
    PlayPanel& getPlayPanel() noexcept { return playPanel; }
    void setPlayPanelOpen (bool open);

    HistoryButton& getUndoButton() noexcept { return undoButton; }
    HistoryButton& getRedoButton() noexcept { return redoButton; }
    juce::TextButton& getCompareButton() noexcept { return compareButton; }
    SectionLockButton& getLockButton (int section) noexcept { return lockButtons[(size_t) section]; }
    /** Where a section's title is drawn: a right-click there flips its lock. */
    juce::Rectangle<int> sectionTitleArea (int section) const;

    /** Undo and redo as the buttons and keys do them, refreshing the window. */
    void undo();
    void redo();
    /** Randomises the patch as RND does: one step of the history. */
    void randomise();

    //==============================================================================
    // MIDI learn.

    /** The items of a control's right-click menu. */
    enum LearnMenuItem
    {
        learnItem = 1,  ///< "Learn MIDI CC": arm the parameter
        cancelItem = 2, ///< "Cancel MIDI learn", in place of learnItem while the parameter is armed
        forgetItem = 3  ///< "Forget MIDI CC", enabled while the parameter has a controller
    };

    /** The parameter a learnable control drives right now (a sync knob's current one), or empty. */
    juce::String learnParameterOf (const juce::Component&) const;

    /** The right-click menu for a parameter, as the map stands now. */
    juce::PopupMenu learnMenu (const juce::String& parameterId) const;

    /** Carries out a choice from learnMenu (0 for none). */
    void applyLearnChoice (const juce::String& parameterId, int itemId);

    /** Opens the right-click menu of a learnable control. */
    void openLearnMenu (juce::Component& control);

    /** When set, stands in for the person choosing from the right-click menu: it gets the menu and
        returns the chosen item's ID at once, instead of the menu opening on screen. */
    std::function<int (const juce::PopupMenu&)> chooseFromMenu;

    /** The control marked as waiting for a controller, or null. */
    juce::Component* getMarkedControl() const noexcept { return markedControl; }
    juce::TextButton& getInfoButton() noexcept { return bridgeInfoButton; }
    juce::TextButton& getStudioSaveButton() noexcept { return studioSaveButton; }
    ValueTooltipWindow& getTooltipWindow() noexcept { return tooltipWindow; }
    bool isDevToolsEnabled() const noexcept { return devToolsEnabled; }
    juce::File getDevToolsFolder() const { return devToolsFolder; }
    juce::Rectangle<float> getMedallionArea() const noexcept { return medallionArea; }
    /** How the medallion is drawn for a mojo setting m (0..1) and the published heat. */
    struct MedallionLook
    {
        juce::uint8 rimAlpha;  ///< alpha of the gold rim
        bool glows;            ///< whether the hot glow is drawn
        juce::uint8 glowAlpha; ///< alpha at the glow's centre
        float opacity;         ///< opacity of the carved picture
    };
    static MedallionLook medallionLook (float mojo, float heat) noexcept;

    /** The part of the window that the medallion and its glow repaint. */
    juce::Rectangle<int> medallionRepaintArea() const;

private:
    void setupKnob (Knob&, const juce::String& id, const juce::String& caption);
    void setupCombo (juce::ComboBox&, const juce::String& id,
                     std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>& holder);
    void attachKnob (Knob&, const juce::String& id);
    bool updateSyncAttachments();
    void openBrowser();
    void loadFactoryPreset (int index);
    void repaintMedallion();
    void describeForAccessibility (juce::Component&, const juce::String& id, const juce::String& tooltip);
    void addLearnTarget (juce::Component&, juce::SettableTooltipClient&, const juce::String& tooltip);
    void refreshLearnState();
    juce::Component* controlShowing (int parameterIndex) const;
    juce::Rectangle<int> markArea (const juce::Component&) const;
    bool isMarkCovered (const juce::Component&) const;
    void paintOverChildren (juce::Graphics&) override;

    void renderStaticLayer (float scale);
    void paintStaticLayer (juce::Graphics&);
    void paintMedallion (juce::Graphics&);
    void paintKnobLabels (juce::Graphics&, const Knob&, const char* const* texts, float fontHeight, float boxW, float boxH);

    KorvanGlimmraAudioProcessor& processor;
    KorvanLookAndFeel lookAndFeel;
    HouseStyle houseStyle; ///< the house look for what the framework opens by itself

    juce::Image background, medallion;
    juce::Rectangle<float> medallionArea;
    float lastMojoHeat = -1.0f;

    std::array<Knob, glimmra::editor::kNumKnobs> knobs;
    std::array<MenuCombo, glimmra::editor::kNumCombos> combos;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>, glimmra::editor::kNumCombos> comboAttachments;
    std::array<MenuToggle, glimmra::editor::kNumToggles> toggles;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, glimmra::editor::kNumToggles> toggleAttachments;
    std::array<juce::Component*, glimmra::editor::kNumControls> controlOf {}; ///< the component of each control table row
    std::array<Knob*, glimmra::editor::kNumControls> knobOf {};             ///< the knob of each row, null for the others

    bool filterEnvSynced = false, ampEnvSynced = false, lfoSynced = false;

    juce::TextButton bridgeInfoButton { "?" };
    BridgeInfoPanel infoPanel;
    LcdMeter meter;
    PresetBar presetBar;
    PresetBrowser presetBrowser;
    juce::TextButton randomiseButton { "RND" };
    juce::TextButton playButton { "PLAY" };
    HistoryButton undoButton { "Undo", false }, redoButton { "Redo", true };
    juce::TextButton compareButton { "A/B" };
    std::array<SectionLockButton, RandomLocks::numSections> lockButtons;
    void refreshEditState();
    void followHistory (bool changed);
    PlayPanel playPanel;

    /** A control whose tooltip names its parameter's controller: the table's text plus a note. */
    struct LearnTarget
    {
        juce::Component* control;
        juce::SettableTooltipClient* tooltipClient;
        juce::String tooltip;
    };
    std::vector<LearnTarget> learnTargets;
    juce::uint32 lastLearnChanges = 0, lastPlayerChanges = 0, lastHistoryLearnChanges = 0;
    juce::Component* markedControl = nullptr;
    juce::TextButton studioSaveButton { "SAVE" };
    bool devToolsEnabled = false;
    juce::File devToolsFolder;

    int lastShownPreset = -2;
    juce::String lastShownUserName;
    int tickCount = 0;
    bool opened = false; ///< set once construction is done: only then does a size count as the player's
    int studioSaveResetTicks = 0; ///< ticks until the studio save button reads "SAVE" again

    std::unique_ptr<juce::FileChooser> fileChooser;
    ValueTooltipWindow tooltipWindow { this, 700 };

    KeyFocusKeeper focusKeeper { *this };

    // Everything of the panel that only changes with the window size, rendered once per size.
    juce::Image staticLayer, medallionPicture;
    float staticLayerScale = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanGlimmraAudioProcessorEditor)
};

/** The factory the plug-in's entry point hands its processors: a new editor for the processor. */
juce::AudioProcessorEditor* createGlimmraEditor (KorvanGlimmraAudioProcessor& processor);
} // namespace glimmra
