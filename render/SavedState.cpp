/*
 * Reads a state file under a size limit, checks that its contents decode to this instrument's
 * state, and only then passes them to the processor. A failure at either step returns a message
 * naming the path before any state is set.
 */
#include "SavedState.h"

#include "state/RegularFile.h"
#include "state/StateBlock.h"

namespace glimmra::render
{
juce::Result loadSavedState (KorvanGlimmraAudioProcessor& processor, const juce::File& stateFile)
{
    const auto path = stateFile.getFullPathName();
    juce::MemoryBlock data;
    juce::String reason;

    // Each failing status listed here returns, so the code after the switch works on data from a
    // successful read.
    switch (glimmra::regularfile::read (stateFile, glimmra::stateblock::kMaxStateBytes, data, &reason))
    {
        case glimmra::regularfile::Status::ok:         break;
        case glimmra::regularfile::Status::missing:    return juce::Result::fail ("state file " + path + " does not exist");
        case glimmra::regularfile::Status::directory:  return juce::Result::fail ("state file " + path + " is a directory");
        case glimmra::regularfile::Status::notRegular: return juce::Result::fail ("state file " + path + " is not a regular file");
        case glimmra::regularfile::Status::tooLarge:   return juce::Result::fail (path + " is larger than "
                                                                                  + juce::String (glimmra::stateblock::kMaxStateBytes / 1024)
                                                                                  + " KB, too large to be a saved state");
        case glimmra::regularfile::Status::unreadable: return juce::Result::fail ("cannot read state file " + path + ": " + reason);
    }

    // The processor ignores a block it cannot use, so check it here to be able to say so.
    const auto xml = glimmra::stateblock::read (data.getData(), static_cast<int> (data.getSize()));

    // The null test must come first because the second test dereferences xml. Comparing the root
    // tag with the parameter tree's type, ignoring case, also rejects a readable block that
    // belongs to something else.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (processor.getParameterTree().state.getType().toString()))
        return juce::Result::fail (path + " is not a saved state of this instrument");

    // Receives the raw block; the parsed xml served only for the check.
    processor.setStateInformation (data.getData(), static_cast<int> (data.getSize()));
    return juce::Result::ok();
}
} // namespace glimmra::render
