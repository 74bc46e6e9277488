// Paints the two pictures of the instrument's window and writes them as PNG files:
//   glimmra-paint-resources [output folder]   (default: the project's resources/ folder)

#include "Painters.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// Returns false if the file can't be opened or the encoder fails; the && keeps the encoder off a
// stream that never opened.
bool writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so an old picture must go first or the new PNG
    // data would land after it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;

    // A relative argument resolves against the working directory, while an absolute one is taken
    // as it is.
    const juce::File folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                       : juce::File (GLIMMRA_RESOURCES_DIR);
    folder.createDirectory();

    const auto background = folder.getChildFile ("background.png");
    const auto medallion = folder.getChildFile ("mojo_medallion.png");

    // The background comes first; if it fails, the medallion is never painted.
    if (! writePng (glimmra::paintBackground (2048, 1360), background) || ! writePng (glimmra::paintMedallion (512), medallion))
    {
        std::cerr << "Could not write the pictures into " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::cout << background.getFullPathName() << "\n" << medallion.getFullPathName() << "\n";
    return 0;
}
