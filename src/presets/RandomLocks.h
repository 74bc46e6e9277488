#pragma once

#include "params/ParameterIds.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <memory>

namespace glimmra
{
/** Which sections of the panel the randomiser leaves alone. A locked section's parameters keep
    their values exactly through RND. The locks belong to the instance (its state), not to a
    sound: presets neither carry nor change them. The message thread sets them; any thread may
    read them. */
class RandomLocks
{
public:
    /** The panel's sections, in the panel's reading order. */
    enum Section
    {
        oscillators,
        filter,
        filterEnvelope,
        ampEnvelope,
        lfo,
        skald,
        effects,
        bridge,
        numSections
    };

    /** The section titles as the panel shows them. */
    static constexpr std::array<const char*, numSections> kTitles {
        "OSCILLATORS", "FILTER", "FILTER ENV", "AMP ENV", "LFO", "THE SKALD", "FX", "THE BRIDGE"
    };

    /** The section a parameter sits in on the panel, or -1 for one that no section holds (the
        output level, the expression controls and the oscillator quality, which the randomiser
        never writes). */
    static int sectionOf (Param parameter) noexcept;
    static int sectionOf (const char* parameterId) noexcept;

    bool isLocked (int section) const noexcept;
    void setLocked (int section, bool locked) noexcept;
    bool isParameterLocked (const char* parameterId) const noexcept;

    /** All locks as bits, section n at bit n. */
    juce::uint32 getMask() const noexcept { return mask.load (std::memory_order_acquire); }
    void setMask (juce::uint32 newMask) noexcept;

    /** The locks for the instance's state: <RANDOMLOCKS locked="filter lfo"/>, the locked
        sections' keys separated by spaces. */
    std::unique_ptr<juce::XmlElement> toXml() const;

    /** Takes the locks from a stored element; none locked without one. Unknown keys are skipped. */
    void restore (const juce::XmlElement* element);

    static constexpr const char* kElementName = "RANDOMLOCKS";

private:
    std::atomic<juce::uint32> mask { 0 };
};
} // namespace glimmra
