// Fuzz target: the bytes are the text of a user preset file. The file loader reads and checks
// them; when it accepts them, a processor loads the same file, and afterwards its saved state
// reads back and a short chord renders finite and bounded. When the loader refuses the file, it
// says why and leaves the tree it was given untouched.

#include "FuzzSupport.h"
#include "presets/UserPresetFiles.h"
#include "state/StateBlock.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    using namespace glimmra;

    fuzz::initialiseFramework();

    const auto file = fuzz::writeScratchFile (data, size, "fuzz.glimmrapreset");

    juce::ValueTree tree;
    const auto read = UserPresetFiles::read (file, "PARAMS", tree);

    if (read.failed())
    {
        fuzz::check (! tree.isValid(), "a refused preset file changed the tree");
        fuzz::check (read.getErrorMessage().isNotEmpty(), "a refused preset file gave no message");
        return 0;
    }

    fuzz::check (tree.isValid() && tree.hasType ("PARAMS"), "an accepted preset file gave no tree of the right type");
    juce::ignoreUnused (UserPresetFiles::presetNameForLoad (tree, file));

    auto processor = fuzz::makeProcessor();
    fuzz::check (processor->loadUserPreset (file).wasOk(), "the processor refused a preset file the loader accepted");

    juce::MemoryBlock saved;
    processor->getStateInformation (saved);
    fuzz::check (stateblock::read (saved.getData(), static_cast<int> (saved.getSize())) != nullptr,
                 "the block saved after loading a preset does not read back");

    fuzz::checkShortRender (*processor);
    return 0;
}
