/*
 * Keeps the locks as one atomic word, a bit per section, and converts them to and from the text in
 * the instance's state. Questions about a parameter are first mapped to its section. Bits beyond
 * the last section are not let in by any setter, so readers can use the mask as it is.
 */
#include "presets/RandomLocks.h"

namespace glimmra
{
namespace
{
// Ones in the low numSections bits: three sections would give binary 111.
constexpr juce::uint32 kAllSections = (1u << RandomLocks::numSections) - 1u;
} // namespace

int RandomLocks::sectionOf (const char* parameterId) noexcept
{
    // A null or unknown id ends as -1, which isLocked reports as unlocked.
    const int index = parameterId != nullptr ? indexOf (parameterId) : -1;
    return index < 0 ? -1 : sectionOf (static_cast<Param> (index));
}

bool RandomLocks::isLocked (int section) const noexcept
{
    // The range is tested before the shift, which is undefined for a negative count.
    return section >= 0 && section < numSections && (getMask() & (1u << section)) != 0;
}

void RandomLocks::setLocked (int section, bool locked) noexcept
{
    if (section < 0 || section >= numSections)
        return;

    const auto bit = 1u << section;

    // Each change is a single atomic step, so setting one section cannot undo a simultaneous
    // change to another.
    if (locked)
        mask.fetch_or (bit, std::memory_order_acq_rel);
    else
        mask.fetch_and (~bit, std::memory_order_acq_rel);
}

bool RandomLocks::isParameterLocked (const char* parameterId) const noexcept
{
    return isLocked (sectionOf (parameterId));
}

void RandomLocks::setMask (juce::uint32 newMask) noexcept
{
    mask.store (newMask & kAllSections, std::memory_order_release);
}

std::unique_ptr<juce::XmlElement> RandomLocks::toXml() const
{
    juce::StringArray locked;

    for (int section = 0; section < numSections; ++section)
        if (isLocked (section))
            locked.add (kSections[(std::size_t) section].key);

    auto element = std::make_unique<juce::XmlElement> (kElementName);
    element->setAttribute ("locked", locked.joinIntoString (" "));
    return element;
}

void RandomLocks::restore (const juce::XmlElement* element)
{
    juce::uint32 restored = 0;

    if (element != nullptr)
    {
        // Bounded: a state's text is the host's, and only a few short keys can mean anything.
        const auto text = element->getStringAttribute ("locked").substring (0, 256);
        const auto keys = juce::StringArray::fromTokens (text, " ", "");

        // A key that matches no section adds nothing, and a repeated key sets the same bit again.
        for (const auto& key : keys)
            for (int section = 0; section < numSections; ++section)
                if (key == kSections[(std::size_t) section].key)
                    restored |= 1u << section;
    }

    // Stored once, after all keys are read, so another thread sees the old locks or the new ones,
    // not a mixture.
    setMask (restored);
}
} // namespace glimmra
