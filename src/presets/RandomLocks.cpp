#include "presets/RandomLocks.h"

#include <cstring>

namespace glimmra
{
namespace
{
/** The keys the state stores for the sections. */
constexpr std::array<const char*, RandomLocks::numSections> kKeys {
    "oscillators", "filter", "filterenv", "ampenv", "lfo", "skald", "effects", "bridge"
};

constexpr juce::uint32 kAllSections = (1u << RandomLocks::numSections) - 1u;
} // namespace

int RandomLocks::sectionOf (Param parameter) noexcept
{
    switch (parameter)
    {
        case Param::o1on: case Param::o2on: case Param::o1shape: case Param::o1oct: case Param::o2shape:
        case Param::o2oct: case Param::o2fine: case Param::oscmix: case Param::sub: case Param::noise:
        case Param::glide: case Param::voicemode: case Param::uvoices: case Param::udetune: case Param::width:
        case Param::osync: case Param::pwidth: case Param::ringmod: case Param::crossmod:
            return oscillators;

        case Param::cutoff: case Param::reso: case Param::fenv: case Param::fdrive: case Param::fkey:
        case Param::fvel: case Param::fmode:
            return filter;

        case Param::fa: case Param::fd: case Param::fsus: case Param::fr: case Param::fsync:
        case Param::fadiv: case Param::fddiv: case Param::frdiv: case Param::fenvon:
            return filterEnvelope;

        case Param::aa: case Param::ad: case Param::asus: case Param::ar: case Param::async:
        case Param::aadiv: case Param::addiv: case Param::ardiv:
            return ampEnvelope;

        case Param::lfoon: case Param::lforate: case Param::lfosync: case Param::lfodiv: case Param::lfopitch:
        case Param::lfocut:
            return lfo;

        case Param::arpon: case Param::arpmode: case Param::arpdiv: case Param::arpoct: case Param::arpgate:
        case Param::arpswing: case Param::arpsaga:
            return skald;

        case Param::echodiv: case Param::echofb: case Param::echomix: case Param::rvbsize: case Param::rvbmix:
            return effects;

        case Param::bloom: case Param::settle: case Param::breath: case Param::bridge: case Param::age:
        case Param::chorus: case Param::mojo:
            return bridge;

        case Param::out: case Param::bendup: case Param::benddown: case Param::mwvib: case Param::mwcut:
        case Param::atcut: case Param::atvib: case Param::vellevel: case Param::oschq:
            return -1;
    }

    return -1;
}

int RandomLocks::sectionOf (const char* parameterId) noexcept
{
    for (std::size_t i = 0; i < kNumParameters; ++i)
        if (std::strcmp (kParameterIds[i], parameterId) == 0)
            return sectionOf (static_cast<Param> (i));

    return -1;
}

bool RandomLocks::isLocked (int section) const noexcept
{
    return section >= 0 && section < numSections && (getMask() & (1u << section)) != 0;
}

void RandomLocks::setLocked (int section, bool locked) noexcept
{
    if (section < 0 || section >= numSections)
        return;

    const auto bit = 1u << section;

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
            locked.add (kKeys[(std::size_t) section]);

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

        for (const auto& key : keys)
            for (int section = 0; section < numSections; ++section)
                if (key == kKeys[(std::size_t) section])
                    restored |= 1u << section;
    }

    setMask (restored);
}
} // namespace glimmra
