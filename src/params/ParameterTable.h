#pragma once

#include "params/ParameterIds.h"

#include <array>
#include <cstddef>
#include <string_view>

/** The instrument's parameters as data: for each one, in host index order, what the host, the
    saved states, the presets, the editor and the voicing sheets need to know about it. The
    processor's parameter layout is built from this table, the bank's tools read its export
    (glimmra-parameters), and code that needs a parameter's range or default looks it up here
    (infoOf, findInfo) instead of repeating it: its section on the panel (and so its RND lock),
    the release that added it (the host's version hint) and the value the voices start from. A
    new parameter is one ID in GLIMMRA_PARAMETER_LIST and one row below, marked .since (n) for
    the release that adds it; the compiler refuses a table whose rows do not follow the ID list.
    Everything here is constexpr and free of the framework. */
namespace glimmra
{
enum class ParameterKind
{
    floating, ///< continuous value in real units
    choice,   ///< item index 0 .. n-1, shown as its label
    toggle,   ///< 0 or 1, shown as Off/On
    integer   ///< whole number, shown as digits
};

/** How a continuous parameter's value reads (glimmra::text in ValueText.h). Choices, switches
    and integers use the framework's own text: their label, Off/On, the number. */
enum class ValueFormat
{
    standard,      ///< the framework's text for choices, switches and integers
    shape,         ///< SINE, TRI, TRI/SAW, SAW, PULSE, NARROW
    cents,         ///< +6.0 ct
    percent,       ///< 35 %
    signedPercent, ///< +35 %
    time,          ///< 350 ms, 2.00 s
    frequency,     ///< 320 Hz, 9.00 kHz
    drive,         ///< 1.2x
    rate,          ///< 5.00 Hz
    bridgeYear,    ///< 1976 ... CENTRE ... 2026
    ageYear,       ///< MINT, 2025 ... 1976
    decibels       ///< 0.0 dB
};

/** Where a parameter's control sits: the panel's framed sections in their reading order, then the
    PLAY card of the player's controls. The editor frames the panels in this order, RND has one
    lock per panel (a lock holds the section's parameters that RND draws), the instance's state
    stores locks by key, and the exported table names each parameter's section by key. */
enum class Section
{
    oscillators,
    filter,
    filterEnvelope,
    ampEnvelope,
    lfo,
    skald,   ///< THE SKALD, the arpeggiator
    effects, ///< echo and reverb
    bridge,  ///< THE BRIDGE: the just-intonation controls, age, chorus, mojo and the output
    play     ///< the PLAY card: bend, wheel, pressure and velocity
};

/** A section's key (stored with the RND locks, written in the exported table) and its title on
    the panel. */
struct SectionInfo
{
    const char* key;
    const char* title;
};

inline constexpr std::array<SectionInfo, 9> kSections { {
    { "oscillators", "OSCILLATORS" },
    { "filter", "FILTER" },
    { "filterenv", "FILTER ENV" },
    { "ampenv", "AMP ENV" },
    { "lfo", "LFO" },
    { "skald", "THE SKALD" },
    { "effects", "FX" },
    { "bridge", "THE BRIDGE" },
    { "play", "PLAY" },
} };

/** The framed panels of the main window, oscillators .. bridge: each has a title and an RND lock. */
inline constexpr int kNumPanelSections = static_cast<int> (Section::play);

constexpr const SectionInfo& sectionInfo (Section section) noexcept { return kSections[static_cast<std::size_t> (section)]; }

/** The labels of a choice parameter, in item order. */
struct ChoiceLabels
{
    const char* const* items = nullptr;
    int count = 0;

    constexpr const char* operator[] (int index) const noexcept { return items[index]; }
    constexpr const char* const* begin() const noexcept { return items; }
    constexpr const char* const* end() const noexcept { return items + count; }
};

struct ParameterInfo
{
    const char* id;
    const char* name;   ///< what hosts show
    ParameterKind kind;
    float start, end;   ///< range in real units; 0 .. n-1 for a choice, 0 .. 1 for a switch
    float step;         ///< 0.001, 1 for choices, switches and integers
    float skew;         ///< the framework's skew factor: below 1 gives the low end more travel
    float defaultValue; ///< real units, item index or 0/1
    ChoiceLabels choices;
    ValueFormat format;
    Section section;         ///< where its control sits
    bool randomised = true;  ///< RND draws it, unless its section is locked; else RND leaves it as it is
    int version = 1;         ///< the release that added it: the host's version hint for its ID

    /** This row as added in a later release (version hint n). */
    constexpr ParameterInfo since (int firstVersion) const noexcept
    {
        auto row = *this;
        row.version = firstVersion;
        return row;
    }

    /** This row, which RND never writes: part of how the player plays rather than of a sound. */
    constexpr ParameterInfo keptByRnd() const noexcept
    {
        auto row = *this;
        row.randomised = false;
        return row;
    }

    constexpr bool contains (float value) const noexcept { return start <= value && value <= end; }
    constexpr float clamp (float value) const noexcept { return value < start ? start : (value > end ? end : value); }
};

namespace detail
{
    inline constexpr const char* kFootage[] { "32'", "16'", "8'", "4'", "2'" };
    inline constexpr const char* kVoiceModes[] { "POLY", "MONO", "LEGATO" };
    inline constexpr const char* kFilterModes[] { "LP 24", "LP 12", "BP 12", "HP 12" };
    inline constexpr const char* kEnvelopeBeats[] { "1/32", "1/16", "1/8", "1/8.", "1/4", "1/2", "1 BAR", "2 BARS" };
    inline constexpr const char* kLfoBeats[] { "1/16", "1/8", "1/4", "1/2", "1 BAR", "2 BARS", "4 BARS", "8 BARS" };
    inline constexpr const char* kSkaldModes[] { "UP", "DOWN", "UP-DOWN", "RANDOM", "OVERTONE" };
    inline constexpr const char* kSkaldRates[] { "1/32", "1/16T", "1/16", "1/8T", "1/8", "1/4" };
    inline constexpr const char* kSkaldOctaves[] { "1", "2", "3" };
    inline constexpr const char* kChorusModes[] { "OFF", "I", "II", "I+II" };
    inline constexpr const char* kEchoTimes[] { "1/16", "1/8T", "1/8", "1/8.", "1/4", "1/2" };

    template <std::size_t N>
    constexpr ChoiceLabels labels (const char* const (&items)[N]) noexcept { return { items, static_cast<int> (N) }; }

    constexpr ParameterInfo number (const char* id, const char* name, float start, float end, float step, float skew,
                                    float defaultValue, ValueFormat format, Section section) noexcept
    {
        return { id, name, ParameterKind::floating, start, end, step, skew, defaultValue, {}, format, section };
    }

    /** The common 0-to-1 control: step 0.001, linear, shown in percent. */
    constexpr ParameterInfo unit (const char* id, const char* name, float defaultValue, Section section) noexcept
    {
        return number (id, name, 0.0f, 1.0f, 0.001f, 1.0f, defaultValue, ValueFormat::percent, section);
    }

    /** Envelope times share one range: 1 ms to 8 s, skewed towards the short end. */
    constexpr ParameterInfo envelopeTime (const char* id, const char* name, float defaultSeconds, Section section) noexcept
    {
        return number (id, name, 0.001f, 8.0f, 0.001f, 0.3f, defaultSeconds, ValueFormat::time, section);
    }

    constexpr ParameterInfo choice (const char* id, const char* name, ChoiceLabels items, int defaultIndex,
                                    Section section) noexcept
    {
        return { id, name, ParameterKind::choice, 0.0f, static_cast<float> (items.count - 1), 1.0f, 1.0f,
                 static_cast<float> (defaultIndex), items, ValueFormat::standard, section };
    }

    constexpr ParameterInfo toggle (const char* id, const char* name, bool defaultValue, Section section) noexcept
    {
        return { id, name, ParameterKind::toggle, 0.0f, 1.0f, 1.0f, 1.0f, defaultValue ? 1.0f : 0.0f, {},
                 ValueFormat::standard, section };
    }

    constexpr ParameterInfo integer (const char* id, const char* name, int low, int high, int defaultValue,
                                     Section section) noexcept
    {
        return { id, name, ParameterKind::integer, static_cast<float> (low), static_cast<float> (high), 1.0f, 1.0f,
                 static_cast<float> (defaultValue), {}, ValueFormat::standard, section };
    }
} // namespace detail

// clang-format off
inline constexpr std::array<ParameterInfo, kNumParameters> kParameterTable = []
{
    using namespace detail;
    using F = ValueFormat;
    using S = Section;

    return std::array<ParameterInfo, kNumParameters> { {
        toggle (ids::o1on, "Osc 1 On", true, S::oscillators),
        toggle (ids::o2on, "Osc 2 On", true, S::oscillators),
        number (ids::o1shape, "Osc 1 Shape", 0.0f, 1.0f, 0.001f, 1.0f, 0.65f, F::shape, S::oscillators),
        choice (ids::o1oct, "Osc 1 Range", labels (kFootage), 2, S::oscillators),
        number (ids::o2shape, "Osc 2 Shape", 0.0f, 1.0f, 0.001f, 1.0f, 0.65f, F::shape, S::oscillators),
        choice (ids::o2oct, "Osc 2 Range", labels (kFootage), 2, S::oscillators),
        number (ids::o2fine, "Osc 2 Detune", -50.0f, 50.0f, 0.1f, 1.0f, 6.0f, F::cents, S::oscillators),
        unit (ids::oscmix, "Osc Mix", 0.35f, S::oscillators),
        unit (ids::sub, "Sub", 0.25f, S::oscillators),
        unit (ids::noise, "Noise", 0.0f, S::oscillators),
        number (ids::glide, "Glide", 0.0f, 0.75f, 0.001f, 0.4f, 0.0f, F::time, S::oscillators),
        choice (ids::voicemode, "Voice Mode", labels (kVoiceModes), 0, S::oscillators),
        integer (ids::uvoices, "Unison", 1, 7, 1, S::oscillators),
        unit (ids::udetune, "Unison Detune", 0.3f, S::oscillators),
        unit (ids::width, "Width", 0.0f, S::oscillators),
        toggle (ids::osync, "Osc Sync", false, S::oscillators),
        number (ids::pwidth, "Pulse Width", -1.0f, 1.0f, 0.001f, 1.0f, 0.0f, F::signedPercent, S::oscillators),
        unit (ids::ringmod, "Ring Mod", 0.0f, S::oscillators),
        unit (ids::crossmod, "Cross Mod", 0.0f, S::oscillators),
        number (ids::cutoff, "Cutoff", 30.0f, 19000.0f, 1.0f, 0.25f, 9000.0f, F::frequency, S::filter),
        unit (ids::reso, "Resonance", 0.15f, S::filter),
        number (ids::fenv, "Filter Env", -1.0f, 1.0f, 0.001f, 1.0f, 0.35f, F::signedPercent, S::filter),
        number (ids::fdrive, "Filter Drive", 1.0f, 10.0f, 0.01f, 0.6f, 1.2f, F::drive, S::filter),
        unit (ids::fkey, "Filter Keytrack", 0.0f, S::filter),
        unit (ids::fvel, "Velocity to Filter", 0.0f, S::filter),
        choice (ids::fmode, "Filter Mode", labels (kFilterModes), 0, S::filter),
        envelopeTime (ids::fa, "Filter Attack", 0.005f, S::filterEnvelope),
        envelopeTime (ids::fd, "Filter Decay", 0.4f, S::filterEnvelope),
        unit (ids::fsus, "Filter Sustain", 0.3f, S::filterEnvelope),
        envelopeTime (ids::fr, "Filter Release", 0.3f, S::filterEnvelope),
        envelopeTime (ids::aa, "Amp Attack", 0.003f, S::ampEnvelope),
        envelopeTime (ids::ad, "Amp Decay", 0.2f, S::ampEnvelope),
        unit (ids::asus, "Amp Sustain", 0.8f, S::ampEnvelope),
        envelopeTime (ids::ar, "Amp Release", 0.35f, S::ampEnvelope),
        toggle (ids::fsync, "Filter Env Sync", false, S::filterEnvelope),
        toggle (ids::async, "Amp Env Sync", false, S::ampEnvelope),
        choice (ids::fadiv, "Filter Attack Beat", labels (kEnvelopeBeats), 0, S::filterEnvelope),
        choice (ids::fddiv, "Filter Decay Beat", labels (kEnvelopeBeats), 2, S::filterEnvelope),
        choice (ids::frdiv, "Filter Release Beat", labels (kEnvelopeBeats), 2, S::filterEnvelope),
        choice (ids::aadiv, "Amp Attack Beat", labels (kEnvelopeBeats), 0, S::ampEnvelope),
        choice (ids::addiv, "Amp Decay Beat", labels (kEnvelopeBeats), 2, S::ampEnvelope),
        choice (ids::ardiv, "Amp Release Beat", labels (kEnvelopeBeats), 2, S::ampEnvelope),
        toggle (ids::fenvon, "Filter Env On", true, S::filterEnvelope),
        toggle (ids::lfoon, "LFO On", true, S::lfo),
        number (ids::lforate, "LFO Rate", 0.05f, 20.0f, 0.01f, 0.35f, 5.0f, F::rate, S::lfo),
        toggle (ids::lfosync, "LFO Sync", false, S::lfo),
        choice (ids::lfodiv, "LFO Beat", labels (kLfoBeats), 2, S::lfo),
        unit (ids::lfopitch, "LFO to Pitch", 0.0f, S::lfo),
        unit (ids::lfocut, "LFO to Cutoff", 0.0f, S::lfo),
        toggle (ids::arpon, "Skald On", false, S::skald),
        choice (ids::arpmode, "Skald Mode", labels (kSkaldModes), 0, S::skald),
        choice (ids::arpdiv, "Skald Rate", labels (kSkaldRates), 2, S::skald),
        choice (ids::arpoct, "Skald Octaves", labels (kSkaldOctaves), 0, S::skald),
        number (ids::arpgate, "Skald Gate", 0.05f, 1.0f, 0.001f, 1.0f, 0.6f, F::percent, S::skald),
        number (ids::arpswing, "Skald Swing", 0.0f, 0.6f, 0.001f, 1.0f, 0.0f, F::percent, S::skald),
        unit (ids::arpsaga, "Saga", 0.25f, S::skald),
        unit (ids::bloom, "Bloom", 0.0f, S::bridge),
        number (ids::settle, "Settle", 0.05f, 8.0f, 0.01f, 0.4f, 2.0f, F::time, S::bridge),
        unit (ids::breath, "Breath", 0.0f, S::bridge),
        number (ids::bridge, "Bridge", 0.0f, 1.0f, 0.001f, 1.0f, 0.5f, F::bridgeYear, S::bridge),
        number (ids::age, "Age", 0.0f, 1.0f, 0.001f, 1.0f, 0.35f, F::ageYear, S::bridge),
        choice (ids::chorus, "Chorus", labels (kChorusModes), 0, S::bridge),
        unit (ids::mojo, "Mojo", 0.0f, S::bridge),
        choice (ids::echodiv, "Echo Time", labels (kEchoTimes), 3, S::effects),
        number (ids::echofb, "Echo Feedback", 0.0f, 0.85f, 0.001f, 1.0f, 0.35f, F::percent, S::effects),
        unit (ids::echomix, "Echo", 0.0f, S::effects),
        unit (ids::rvbsize, "Reverb Size", 0.5f, S::effects),
        unit (ids::rvbmix, "Reverb", 0.0f, S::effects),
        number (ids::out, "Output", -24.0f, 6.0f, 0.1f, 1.0f, 0.0f, F::decibels, S::bridge).keptByRnd(),
        // Added with the player's controllers. Their defaults reproduce the earlier sound while no
        // controller is sent: a two-semitone bend each way, velocity on today's level curve, and
        // a wheel that brings in a moderate vibrato.
        integer (ids::bendup, "Bend Range Up", 0, 48, 2, S::play).since (2).keptByRnd(),
        integer (ids::benddown, "Bend Range Down", 0, 48, 2, S::play).since (2).keptByRnd(),
        unit (ids::mwvib, "Wheel to Vibrato", 0.2f, S::play).since (2).keptByRnd(),
        number (ids::mwcut, "Wheel to Cutoff", -1.0f, 1.0f, 0.001f, 1.0f, 0.0f, F::signedPercent, S::play).since (2).keptByRnd(),
        number (ids::atcut, "Pressure to Cutoff", -1.0f, 1.0f, 0.001f, 1.0f, 0.0f, F::signedPercent, S::play).since (2).keptByRnd(),
        unit (ids::atvib, "Pressure to Vibrato", 0.0f, S::play).since (2).keptByRnd(),
        unit (ids::vellevel, "Velocity to Level", 0.75f, S::play).since (2).keptByRnd(),
        // The cleaner oscillators, off by default so that every stored sound stays as it was.
        toggle (ids::oschq, "HQ Oscillators", false, S::oscillators).since (3).keptByRnd(),
    } };
}();
// clang-format on

/** The row of a parameter. */
constexpr const ParameterInfo& infoOf (Param p) noexcept { return kParameterTable[static_cast<std::size_t> (p)]; }

/** A parameter's default: real units, item index or 0/1. */
constexpr float defaultOf (Param p) noexcept { return infoOf (p).defaultValue; }

/** Host index of the parameter with this ID, or -1 when there is none. */
constexpr int indexOf (std::string_view id) noexcept
{
    for (std::size_t i = 0; i < kParameterTable.size(); ++i)
        if (id == kParameterTable[i].id)
            return static_cast<int> (i);

    return -1;
}

/** The row of the parameter with this ID, or null when there is none. */
constexpr const ParameterInfo* findInfo (std::string_view id) noexcept
{
    const int index = indexOf (id);
    return index < 0 ? nullptr : &kParameterTable[static_cast<std::size_t> (index)];
}

/** The RND lock that holds a parameter: its panel section when RND draws it, else -1 (RND never
    writes it, so no lock needs to hold it). */
constexpr int lockSectionOf (Param p) noexcept
{
    const auto& info = infoOf (p);
    return info.randomised ? static_cast<int> (info.section) : -1;
}

/** How many parameters RND draws. */
constexpr int numRandomisedParameters() noexcept
{
    int count = 0;

    for (const auto& info : kParameterTable)
        count += info.randomised ? 1 : 0;

    return count;
}

/** Names as the exported table and the tools spell them. */
const char* kindName (ParameterKind kind) noexcept;
const char* formatName (ValueFormat format) noexcept;
} // namespace glimmra
