// Fuzz target: the bytes are a state block as a host hands it back to the instrument. The block
// parser sees them on its own, then a fresh processor restores them. Whatever the bytes, the
// processor must keep working: what it saves afterwards reads back as a block, restoring that
// and saving again gives the same block, and a short chord renders finite and bounded.

#include "FuzzSupport.h"
#include "state/StateBlock.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    using namespace glimmra;

    fuzz::initialiseFramework();

    if (size > static_cast<size_t> (INT_MAX))
        return 0;

    const int sizeInBytes = static_cast<int> (size);

    if (const auto xml = stateblock::read (data, sizeInBytes))
    {
        juce::ignoreUnused (stateblock::versionOf (*xml));
        const auto tree = stateblock::toTree (*xml, "PARAMS");
        fuzz::check (tree.isValid(), "a parsed block gave no tree");
    }

    // As a host reopening a session: restore first, prepare and play afterwards.
    auto processor = fuzz::makeProcessor();
    processor->setStateInformation (data, sizeInBytes);

    juce::MemoryBlock saved;
    processor->getStateInformation (saved);
    fuzz::check (stateblock::read (saved.getData(), static_cast<int> (saved.getSize())) != nullptr,
                 "the block saved after a restore does not read back");

    // Restoring what was just saved changes nothing that a further save would show.
    processor->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    juce::MemoryBlock savedAgain;
    processor->getStateInformation (savedAgain);
    fuzz::check (saved == savedAgain, "saving a restored block does not give the same block");

    fuzz::checkShortRender (*processor);
    return 0;
}
