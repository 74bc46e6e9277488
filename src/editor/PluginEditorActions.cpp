// The editor's preset bar refresh, the user preset dialogs and the developer tools.

#include "editor/PluginEditor.h"
#include "editor/StudioTweakBank.h"
#include "presets/FactoryBank.h"

namespace glimmra
{
namespace
{
// The constant carries the dot because proposedPresetFile appends it to a bare name, while the
// save dialog's extension check spells the same extension without one. The filter below repeats it
// too, so a change of extension has to reach every spelling.
constexpr const char* kPresetExtension = ".glimmrapreset";
constexpr const char* kPresetFilter = "*.glimmrapreset";

// Only builds the path and creates nothing on disk, so the save and load dialogs call
// createDirectory on it before they open there.
juce::File presetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("Korvan Glimmra Presets");
}

void showWarning (const juce::String& title, const juce::String& text)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, text, "OK");
}
} // namespace

// Called repeatedly, so it remembers the index and user name it last showed and leaves the texts
// alone while both are unchanged. Callers that need a full redraw set lastShownPreset back to -2
// first.
void KorvanGlimmraAudioProcessorEditor::syncPresetBar()
{
    const int p = processor.getPresetInForce().index();
    const auto u = processor.getUserPresetName();
    // Set ahead of the early return, because the sound can become edited while the preset index
    // and name stay the same.
    presetBar.setEdited (processor.getSession().isEdited());

    if (p == lastShownPreset && u == lastShownUserName)
        return;

    lastShownPreset = p;
    lastShownUserName = u;

    // The first match wins: a factory index from 0 to kNumPresets - 1, then a user preset's name,
    // then a random patch, then INIT. An index outside the bank, such as -1, fails the range check
    // and never reaches the kPresets lookup.
    if (juce::isPositiveAndBelow (p, glimmra::kNumPresets))
    {
        const auto& preset = glimmra::kPresets[(size_t) p];
        presetBar.setTexts (juce::String::fromUTF8 (preset.name), juce::String::fromUTF8 (preset.category));
    }
    else if (u.isNotEmpty())
        presetBar.setTexts (u, "USER");
    else if (processor.getPresetInForce().isRandom())
        presetBar.setTexts ("UNCHARTED", "RANDOM");
    else
        presetBar.setTexts ("INIT", {});

    presetBrowser.setHighlightedPreset (p);
}

//==============================================================================
juce::String KorvanGlimmraAudioProcessorEditor::proposedPresetName() const
{
    // The user preset's name comes first here, unlike in the preset bar, where a factory index
    // does. The fixed names are used only if both sources leave the name empty.
    auto name = processor.getUserPresetName();
    const int p = processor.getPresetInForce().index();
    if (name.isEmpty() && juce::isPositiveAndBelow (p, glimmra::kNumPresets))
        name = juce::String::fromUTF8 (glimmra::kPresets[(size_t) p].name);
    if (name.isEmpty())
        name = processor.getPresetInForce().isRandom() ? "Uncharted" : "My Glimmra Sound";
    return name;
}

juce::File KorvanGlimmraAudioProcessorEditor::proposedPresetFile() const
{
    // The extension is appended as text instead of with withFileExtension, which would replace
    // whatever follows the last dot: a preset called "Bass 1.5" becomes "Bass 1.5.glimmrapreset".
    return presetFolder().getChildFile (juce::File::createLegalFileName (proposedPresetName()) + kPresetExtension);
}

void KorvanGlimmraAudioProcessorEditor::saveUserPreset()
{
    presetFolder().createDirectory();

    const auto initial = proposedPresetFile();
    // launchAsync returns at once, so the chooser is held in a member to stay alive until its
    // callback runs.
    fileChooser = std::make_unique<juce::FileChooser> ("Save Glimmra preset", initial, kPresetFilter);

    juce::Component::SafePointer<KorvanGlimmraAudioProcessorEditor> safeThis (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [safeThis] (const juce::FileChooser& chooser)
    {
        auto* self = safeThis.getComponent(); // the window may have closed while the dialog was open
        if (self == nullptr)
            return;

        auto file = chooser.getResult();
        // A cancelled dialog returns an empty File; nothing is written then, but the refresh below
        // still runs.
        if (file != juce::File())
        {
            // A typed name such as "Lead" is saved as "Lead.glimmrapreset".
            if (! file.hasFileExtension ("glimmrapreset"))
                file = file.withFileExtension ("glimmrapreset");

            const auto result = self->processor.saveUserPreset (file);
            if (result.failed())
                showWarning ("Could not save preset", result.getErrorMessage());
        }

        self->lastShownPreset = -2;
        self->syncPresetBar();
        self->presetBrowser.refreshUserPresets(); // USER lists the new file
        // Comes last because chooser refers to the object destroyed here; its result has to be
        // read before this.
        self->fileChooser.reset();
    });
}

void KorvanGlimmraAudioProcessorEditor::loadUserPreset()
{
    presetFolder().createDirectory();
    fileChooser = std::make_unique<juce::FileChooser> ("Load Glimmra preset", presetFolder(), kPresetFilter);

    juce::Component::SafePointer<KorvanGlimmraAudioProcessorEditor> safeThis (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [safeThis] (const juce::FileChooser& chooser)
    {
        auto* self = safeThis.getComponent(); // the window may have closed while the dialog was open
        if (self == nullptr)
            return;

        const auto file = chooser.getResult();
        if (file != juce::File())
        {
            // The browser closes only after a successful load, so after a failure the player can
            // pick another file at once.
            if (self->loadUserPresetFile (file))
                self->presetBrowser.setVisible (false);
        }
        else
        {
            // Reached on cancel only: loadUserPresetFile does this same refresh itself for a
            // chosen file.
            self->lastShownPreset = -2;
            self->syncPresetBar();
        }

        self->fileChooser.reset();
    });
}

// Goes through the session, not straight to the processor. The bar and edit state are refreshed on
// success and failure alike, and the result tells the caller whether to close the browser.
bool KorvanGlimmraAudioProcessorEditor::loadUserPresetFile (const juce::File& file)
{
    // One step of the history, as loading any whole sound is; a file that fails changes nothing.
    const auto result = processor.getSession().loadUserPreset (file);

    if (result.failed())
    {
        if (showMessage)
            showMessage ("Could not load preset", result.getErrorMessage());
        else
            showWarning ("Could not load preset", result.getErrorMessage());
    }

    lastShownPreset = -2;
    syncPresetBar();
    refreshEditState();
    return result.wasOk();
}

//==============================================================================
void KorvanGlimmraAudioProcessorEditor::updateDevTools()
{
    // The tools switch on once and stay on for the life of the window. Until then each call looks
    // for the folder again, and nothing is added to the window while none is found.
    if (devToolsEnabled)
        return;

    const auto folder = glimmra::studio::findDevToolsFolder();
    if (folder == juce::File())
        return;

    devToolsFolder = folder;
    devToolsEnabled = true;

    studioSaveButton.setTooltip ("Save the current sound as a studio tweak of the loaded preset (StudioTweaks.json)");
    studioSaveButton.setHelpText (studioSaveButton.getTooltip());
    studioSaveButton.onClick = [this] { saveStudioTweak(); };
    addAndMakeVisible (studioSaveButton);
    // The browser stays the front-most overlay when it is open.
    if (presetBrowser.isVisible())
        presetBrowser.toFront (false);

    presetBrowser.onReveal = [this]
    {
        // Looked up at each click, not when the handler is set: before the first tweak is saved
        // there may be no bank file, and the folder is shown instead.
        const auto bank = devToolsFolder.getChildFile (glimmra::studio::kBankFileName);
        glimmra::studio::revealInFileManager (bank.existsAsFile() ? bank : devToolsFolder);
    };
    presetBrowser.setExportVisible (true);

    // The save button has only just joined the window, so the layout has to run again to place it.
    resized();
}

void KorvanGlimmraAudioProcessorEditor::saveStudioTweak()
{
    const int p = processor.getPresetInForce().index();
    // Read once, so that the tweak's name and the time passed to saveTweak come from the same
    // instant.
    const auto now = juce::Time::getCurrentTime();
    const auto outcome = glimmra::studio::saveTweak (devToolsFolder, glimmra::studio::tweakName (p, now),
                                                     glimmra::studio::tweakCategory (p),
                                                     glimmra::studio::captureParameters (processor), now);

    // A failed write says so on the button and in a message; it never shows "SAVED".
    studioSaveButton.setButtonText (outcome.written ? "SAVED" : "FAILED");

    // A failed write is reported first. The second message appears only if the new bank was
    // written and the unreadable old one was set aside under another name, in which case the
    // button still reads "SAVED".
    if (! outcome.written)
        showWarning ("Could not save studio tweak",
                     "Could not write " + devToolsFolder.getChildFile (glimmra::studio::kBankFileName).getFullPathName() + ".");
    else if (outcome.keptAside != juce::File())
        showWarning ("Studio tweak bank renewed",
                     "StudioTweaks.json could not be read as a tweak bank, so it was kept as \""
                         + outcome.keptAside.getFileName() + "\" and a new bank was started with this tweak.");

    // The editor's own timer puts the caption back after 1.2 s (20 ticks of 60 ms), so nothing
    // outlives the window.
    studioSaveResetTicks = 20;
}
} // namespace glimmra
