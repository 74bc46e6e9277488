// What the framework opens by itself (message boxes, the file dialog's questions, menus) wears
// the house look while a window of the instrument is open, and the framework's own look returns
// when the last one closes.

#include "DesktopWindowHost.h"
#include "EditorFixture.h"

namespace glimmra::test
{
namespace
{
bool isHouseLook (juce::LookAndFeel& look) { return dynamic_cast<KorvanLookAndFeel*> (&look) != nullptr; }

TEST (HouseLook, TheFrameworksOwnWindowsWearTheHouseLookWhileAWindowIsOpen)
{
    ScopedHome home;
    ignoreDisplayErrorsAsAHostDoes(); // the file dialog is a window on the desktop
    KorvanGlimmraAudioProcessor first, second;
    ASSERT_FALSE (isHouseLook (juce::LookAndFeel::getDefaultLookAndFeel()));

    auto one = std::make_unique<KorvanGlimmraAudioProcessorEditor> (first);
    auto two = std::make_unique<KorvanGlimmraAudioProcessorEditor> (second);

    {
        // Made with no look of their own, as the framework makes them.
        juce::AlertWindow alert ("File already exists", "Replace it?", juce::MessageBoxIconType::WarningIcon);
        juce::FileChooserDialogBox dialog ("Save Glimmra preset", {}, *std::make_unique<juce::FileBrowserComponent> (
                                               juce::FileBrowserComponent::saveMode, home.folder.getFile(), nullptr, nullptr).release(),
                                           true, juce::Colours::black);
        EXPECT_TRUE (isHouseLook (alert.getLookAndFeel()));
        EXPECT_TRUE (isHouseLook (juce::LookAndFeel::getDefaultLookAndFeel())); // what a menu without a look of its own takes
        EXPECT_TRUE (isHouseLook (dialog.getLookAndFeel()));
    }

    one.reset();
    EXPECT_TRUE (isHouseLook (juce::LookAndFeel::getDefaultLookAndFeel())) << "another window is still open";
    two.reset();
    EXPECT_FALSE (isHouseLook (juce::LookAndFeel::getDefaultLookAndFeel()));
}

TEST (HouseLook, AWarningShowsItsWholeMarkOnTheHousePanel)
{
    ScopedHome home;
    KorvanGlimmraAudioProcessor processor;
    KorvanGlimmraAudioProcessorEditor editor (processor);

    for (auto type : { juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::InfoIcon })
    {
        juce::AlertWindow alert ("File already exists", "A preset of this name is already in the folder.", type);
        alert.addButton ("OK", 1);
        const auto image = alert.createComponentSnapshot (alert.getLocalBounds(), true, 1.0f);

        // The mark lies wholly inside the box, clear of its rim, and is drawn in amber.
        const auto icon = KorvanLookAndFeel::alertIconArea (alert);
        ASSERT_FALSE (icon.isEmpty());
        EXPECT_TRUE (alert.getLocalBounds().toFloat().reduced (4.0f).contains (icon));
        const auto rim = image.getPixelAt ((int) icon.getCentreX(), (int) icon.getBottom() - 1);
        EXPECT_GT (rim.getRed(), 0xb0) << rim.toDisplayString (true);
        EXPECT_LT (rim.getBlue(), 0x90) << rim.toDisplayString (true);

        // The panel is the house's dark, not the framework's blue-grey.
        const auto panel = image.getPixelAt (alert.getWidth() / 2, alert.getHeight() - 6);
        EXPECT_LT (panel.getBrightness(), 0.12f) << panel.toDisplayString (true);
        EXPECT_LE (std::abs ((int) panel.getBlue() - (int) panel.getRed()), 8) << panel.toDisplayString (true);
    }
}
} // namespace
} // namespace glimmra::test
