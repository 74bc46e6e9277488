// Paints the window at its default size into PNG files, plain, with the preset browser open (and
// searching, with favourites starred), with the info panel open, with the PLAY card open, with a
// knob waiting for a MIDI controller and with an edit compared with its preset and sections
// locked against RND, so anyone can look at the editor without a display:
//   xvfb-run -a build/tests/glimmra_editor_tests --gtest_filter='EditorSnapshot.*'
// writes build/editor-snapshots/{editor,editor-browser,editor-browser-search,editor-info,
// editor-play,editor-learn,editor-edit,editor-760,editor-1470,editor-alert}.png (or into the folder named by
// GLIMMRA_SNAPSHOT_DIR).

#include "EditorFixture.h"
#include "presets/FactoryBank.h"

namespace glimmra::test
{
namespace
{
juce::File snapshotFolder()
{
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("GLIMMRA_SNAPSHOT_DIR", {});
    return fromEnvironment.isNotEmpty() ? juce::File (fromEnvironment) : juce::File (GLIMMRA_SNAPSHOT_DIR);
}

void writeSnapshot (juce::Component& component, const juce::String& name)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    const auto file = snapshotFolder().getChildFile (name + ".png");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    ASSERT_TRUE (out.openedOk() && png.writeImageToStream (image, out));
    std::cout << "wrote " << file.getFullPathName() << "\n";
}

using EditorSnapshot = EditorFixture;

TEST_F (EditorSnapshot, PaintsTheWindowIntoPngFiles)
{
    processor->loadPreset (121);
    setParameter ("mojo", 0.6f);
    processor->getMeters().publishHeat (0.5f);
    processor->getMeters().publishPeaks (-6.0f, -9.5f);
    editor->timerCallback();
    editor->getMeter().tick();
    ASSERT_EQ (editor->getWidth(), 980);
    writeSnapshot (*editor, "editor");

    editor->getPresetBar().onOpen();
    writeSnapshot (*editor, "editor-browser");

    // Searching for the first letters of the preset in force, with two of the matches starred.
    auto& browser = editor->getPresetBrowser();
    browser.setSearchText (juce::String::fromUTF8 (glimmra::kPresets[121].name).substring (0, 2));
    for (int row = 0; row < juce::jmin (2, browser.getFilteredIndices().size()); ++row)
        browser.toggleFavourite (browser.getFilteredIndices()[row]);
    writeSnapshot (*editor, "editor-browser-search");
    browser.setSearchText ({});
    browser.onClose();

    editor->getInfoButton().onClick();
    writeSnapshot (*editor, "editor-info");
    editor->getInfoPanel().setVisible (false);

    processor->getPlayerSettings().setMpe (true);
    editor->getPlayButton().onClick();
    editor->timerCallback();
    writeSnapshot (*editor, "editor-play");
    editor->getPlayButton().onClick();

    editor->applyLearnChoice ("cutoff", KorvanGlimmraAudioProcessorEditor::learnItem);
    writeSnapshot (*editor, "editor-learn");
    editor->applyLearnChoice ("cutoff", KorvanGlimmraAudioProcessorEditor::cancelItem);

    // An edit compared with its preset, two sections locked against RND, undo and redo live.
    processor->getRandomLocks().setLocked ((int) Section::filter, true);
    processor->getRandomLocks().setLocked ((int) Section::ampEnvelope, true);
    editor->getPresetBrowser().onSelect (121);
    {
        auto& cutoff = editor->findKnob ("cutoff")->slider;
        const juce::Slider::ScopedDragNotification drag (cutoff);
        cutoff.setValue (600.0, juce::sendNotificationSync);
    }
    editor->undo();
    editor->redo();
    editor->getCompareButton().onClick();
    editor->timerCallback();
    writeSnapshot (*editor, "editor-edit");
    editor->getCompareButton().onClick();

    // The smallest and the largest window.
    editor->setSize (760, 505);
    writeSnapshot (*editor, "editor-760");
    editor->setSize (1470, 976);
    writeSnapshot (*editor, "editor-1470");

    // A message box as the framework opens one while the window is up.
    juce::AlertWindow alert ("File already exists", "A preset named \"Mimir's Root\" is already in the folder. Replace it?",
                             juce::MessageBoxIconType::WarningIcon);
    alert.addButton ("Replace", 1);
    alert.addButton ("Cancel", 0);
    writeSnapshot (alert, "editor-alert");
}
} // namespace
} // namespace glimmra::test
