#pragma once

#include "params/ParameterTable.h"
#include "presets/PresetSchema.h"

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
    /** One lock per framed panel of the window (glimmra::Section oscillators .. bridge), section
        n at bit n. */
    static constexpr int numSections = kNumPanelSections;

    /** The section whose lock holds a parameter (lockSectionOf in the parameter table), or -1 for
        one that RND never writes (the output level, the oscillator quality and the PLAY card). */
    static int sectionOf (Param parameter) noexcept { return lockSectionOf (parameter); }
    static int sectionOf (const char* parameterId) noexcept;

    bool isLocked (int section) const noexcept;
    void setLocked (int section, bool locked) noexcept;
    bool isParameterLocked (const char* parameterId) const noexcept;

    /** All locks as bits, section n at bit n. */
    juce::uint32 getMask() const noexcept { return mask.load (std::memory_order_acquire); }
    void setMask (juce::uint32 newMask) noexcept;

    /** The locks for the instance's state: <RANDOMLOCKS locked="filter lfo"/>, the locked
        sections' keys (kSections) separated by spaces. */
    std::unique_ptr<juce::XmlElement> toXml() const;

    /** Takes the locks from a stored element; none locked without one. Unknown keys are skipped. */
    void restore (const juce::XmlElement* element);

    static constexpr const char* kElementName = schema::kLocksElement;

private:
    std::atomic<juce::uint32> mask { 0 };
};
} // namespace glimmra
