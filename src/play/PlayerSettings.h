#pragma once

#include "presets/PresetSchema.h"
#include "voice/Expression.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cmath>
#include <memory>

namespace glimmra
{
/** How this instance is played, as opposed to what it sounds like: whether it reads MPE, the MPE
    zones and per-note bend range, and where per-note pressure (level and cutoff) and timbre
    (cutoff) go. It belongs to the
    instance (saved with the host's state), not to presets, so loading a sound never changes how
    a player's controller is read.

    Written by the message thread (the window, a restored state) and by the audio thread (an MPE
    configuration message), read by both: every value is an atomic of its own. */
struct PlayerSettings
{
    static constexpr int kFormatVersion = 1;
    static constexpr int kDefaultBendRange = 48;

    std::atomic<bool> mpe { false };
    std::atomic<int> lowerZoneMembers { 15 }; ///< member channels of the lower zone, 0 (off) to 15
    std::atomic<int> upperZoneMembers { 0 };  ///< member channels of the upper zone
    std::atomic<int> bendRange { kDefaultBendRange }; ///< per-note bend range in semitones, 0 to 96
    std::atomic<float> pressureToLevel { 0.5f };      ///< 0..1
    std::atomic<float> pressureToCutoff { 0.5f };     ///< 0..1
    std::atomic<float> timbreToCutoff { 0.5f };       ///< 0..1
    std::atomic<juce::uint32> changes { 0 };          ///< rises with every change, for the window

    /** The settings as the voices read them. */
    MpeSetup toSetup() const noexcept
    {
        MpeSetup setup;
        setup.enabled = mpe.load (std::memory_order_acquire);
        const int range = juce::jlimit (0, 96, bendRange.load (std::memory_order_acquire));
        // The framework's layout keeps the zones apart; set last, the lower zone keeps its own.
        juce::MPEZoneLayout layout;
        layout.setUpperZone (juce::jlimit (0, 15, upperZoneMembers.load()), range);
        layout.setLowerZone (juce::jlimit (0, 15, lowerZoneMembers.load()), range);
        setup.lower = layout.getLowerZone();
        setup.upper = layout.getUpperZone();
        setup.pressureToLevel = juce::jlimit (0.0f, 1.0f, pressureToLevel.load());
        setup.pressureToCutoff = juce::jlimit (0.0f, 1.0f, pressureToCutoff.load());
        setup.timbreToCutoff = juce::jlimit (0.0f, 1.0f, timbreToCutoff.load());
        return setup;
    }

    /** Takes over what an MPE configuration message set (audio thread). */
    void followSetup (const MpeSetup& setup) noexcept
    {
        lowerZoneMembers.store (setup.lower.numMemberChannels);
        upperZoneMembers.store (setup.upper.numMemberChannels);
        bendRange.store (setup.lower.perNotePitchbendRange);
        changes.fetch_add (1);
    }

    void setMpe (bool on) noexcept { mpe.store (on); changes.fetch_add (1); }
    void setBendRange (int semitones) noexcept { bendRange.store (juce::jlimit (0, 96, semitones)); changes.fetch_add (1); }
    void setPressureToLevel (float amount) noexcept { pressureToLevel.store (clampUnit (amount)); changes.fetch_add (1); }
    void setPressureToCutoff (float amount) noexcept { pressureToCutoff.store (clampUnit (amount)); changes.fetch_add (1); }
    void setTimbreToCutoff (float amount) noexcept { timbreToCutoff.store (clampUnit (amount)); changes.fetch_add (1); }

    /** Back to a new instance's settings: MPE off, the lower zone of 15 channels, 48 semitones. */
    void reset() noexcept
    {
        mpe.store (false);
        lowerZoneMembers.store (15);
        upperZoneMembers.store (0);
        bendRange.store (kDefaultBendRange);
        pressureToLevel.store (0.5f);
        pressureToCutoff.store (0.5f);
        timbreToCutoff.store (0.5f);
        changes.fetch_add (1);
    }

    /** <PLAYER version="1" mpe="0" lowerZone="15" upperZone="0" bendRange="48"
        pressureToLevel="0.5" pressureToCutoff="0.5" timbreToCutoff="0.5"/> */
    std::unique_ptr<juce::XmlElement> toXml() const
    {
        auto element = std::make_unique<juce::XmlElement> (schema::kPlayerElement);
        element->setAttribute ("version", kFormatVersion);
        element->setAttribute ("mpe", mpe.load() ? 1 : 0);
        element->setAttribute ("lowerZone", lowerZoneMembers.load());
        element->setAttribute ("upperZone", upperZoneMembers.load());
        element->setAttribute ("bendRange", bendRange.load());
        element->setAttribute ("pressureToLevel", (double) pressureToLevel.load());
        element->setAttribute ("pressureToCutoff", (double) pressureToCutoff.load());
        element->setAttribute ("timbreToCutoff", (double) timbreToCutoff.load());
        return element;
    }

    /** Restores stored settings: a missing element gives a new instance's settings, and each value
        that is missing, not a number or out of its range keeps its default. */
    void restore (const juce::XmlElement* element) noexcept
    {
        reset();

        if (element == nullptr || ! element->hasTagName (schema::kPlayerElement))
            return;

        mpe.store (readInt (*element, "mpe", 0, 1, 0) == 1);
        lowerZoneMembers.store (readInt (*element, "lowerZone", 0, 15, 15));
        upperZoneMembers.store (readInt (*element, "upperZone", 0, 15, 0));

        // Two zones leave channels 1 and 16 to their masters and share the 14 between: the lower
        // zone keeps its own.
        if (upperZoneMembers.load() > 0 && lowerZoneMembers.load() + upperZoneMembers.load() > 14)
            upperZoneMembers.store (juce::jmax (0, 14 - lowerZoneMembers.load()));

        bendRange.store (readInt (*element, "bendRange", 0, 96, kDefaultBendRange));
        pressureToLevel.store (readUnit (*element, "pressureToLevel", 0.5f));
        pressureToCutoff.store (readUnit (*element, "pressureToCutoff", 0.5f));
        timbreToCutoff.store (readUnit (*element, "timbreToCutoff", 0.5f));
        changes.fetch_add (1);
    }

private:
    static float clampUnit (float value) noexcept { return std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f; }

    static int readInt (const juce::XmlElement& e, const char* name, int low, int high, int fallback)
    {
        const auto text = e.getStringAttribute (name).trim();

        if (text.isEmpty() || text.length() > 3 || ! text.containsOnly ("0123456789"))
            return fallback;

        const int value = text.getIntValue();
        return value >= low && value <= high ? value : fallback;
    }

    static float readUnit (const juce::XmlElement& e, const char* name, float fallback)
    {
        if (! e.hasAttribute (name))
            return fallback;

        const auto value = (float) e.getDoubleAttribute (name, (double) fallback);
        return std::isfinite (value) && value >= 0.0f && value <= 1.0f ? value : fallback;
    }
};
} // namespace glimmra
