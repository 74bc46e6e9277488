/*
 * Ties MIDI controllers to host parameters and turns controller values into parameter moves. The
 * map is an array indexed by controller, whose atomic entries hold a parameter index or kNone.
 * Arming leaves an index in one atomic; handle claims it on the next learnable controller, stores
 * the mapping, and passes the scaled value to move, which applies soft takeover and notifies the
 * host. Nothing moves until setParameters has supplied the parameter pointers. Changes to the map
 * also refresh the count behind isIdle and raise the change counter.
 */
#include "play/MidiLearn.h"

#include "params/ParameterTable.h"
#include "presets/PresetSchema.h"

#include <cmath>

namespace glimmra
{
namespace
{
const juce::Identifier kMapType ("MAP");
const juce::Identifier kControllerAttribute ("controller");
const juce::Identifier kParameterAttribute ("parameter");
constexpr const char* kElementName = schema::kLearnElement;
constexpr int kMaxStoredEntries = 512; ///< more than there are controllers; the rest is ignored

// Fine controller n belongs to coarse controller n - 32, so 33 completes 1.
bool isFinePartner (int controller) noexcept { return controller >= 32 && controller < 64; }
} // namespace

MidiLearn::MidiLearn() noexcept
{
    // Zero is a valid parameter index, so the entries must be filled with kNone to read as
    // unmapped.
    for (auto& entry : parameterOf)
        entry.store (kNone, std::memory_order_relaxed);
}

bool MidiLearn::isLearnable (int controller) noexcept
{
    switch (controller)
    {
        case 0: case 32:                      // bank select
        case 6: case 38:                      // data entry
        case 64: case 66: case 67:            // sustain, sostenuto and soft pedals
        case 96: case 97: case 98: case 99:   // data increment and decrement, NRPN
        case 100: case 101:                   // RPN
            return false;
        default:
            return controller >= 0 && controller < 120; // 120 to 127 are channel mode messages
    }
}

//==============================================================================
void MidiLearn::arm (int parameterIndex) noexcept
{
    // Any index outside the table disarms, not just kNone.
    const bool valid = parameterIndex >= 0 && parameterIndex < (int) kNumParameters;
    armed.store (valid ? parameterIndex : kNone, std::memory_order_release);
    // Raised after the store, so a reader that sees the new count also sees the new armed index.
    changes.fetch_add (1, std::memory_order_acq_rel);
}

void MidiLearn::unmap (int parameterIndex) noexcept
{
    for (auto& entry : parameterOf)
    {
        // A failed exchange overwrites expected with the entry's value, so it is set afresh for
        // each entry.
        int expected = parameterIndex;
        // The exchange clears the entry only if it still holds this parameter. A separate load and
        // store could wipe a mapping the other thread wrote in between.
        entry.compare_exchange_strong (expected, kNone, std::memory_order_acq_rel);
    }
}

void MidiLearn::forget (int parameterIndex) noexcept
{
    unmap (parameterIndex);
    recount();
    changes.fetch_add (1, std::memory_order_acq_rel);
}

void MidiLearn::forgetAll() noexcept
{
    for (auto& entry : parameterOf)
        entry.store (kNone, std::memory_order_release);

    armed.store (kNone, std::memory_order_release);
    recount();
    changes.fetch_add (1, std::memory_order_acq_rel);
}

int MidiLearn::controllerFor (int parameterIndex) const noexcept
{
    // An unmapped entry holds kNone, so without this check a search for -1 would return the first
    // free controller.
    if (parameterIndex < 0)
        return kNone;

    for (size_t controller = 0; controller < parameterOf.size(); ++controller)
        if (parameterOf[controller].load (std::memory_order_acquire) == parameterIndex)
            return (int) controller;

    return kNone;
}

// Counts the map afresh instead of adjusting a total, since a store may fill a free entry or
// replace a mapping, and unmap may clear nothing.
void MidiLearn::recount() noexcept
{
    int count = 0;

    for (const auto& entry : parameterOf)
        count += entry.load (std::memory_order_acquire) != kNone ? 1 : 0;

    numMapped.store (count, std::memory_order_release);
}

void MidiLearn::setMapping (int controller, int parameterIndex) noexcept
{
    // One controller per parameter and one parameter per controller.
    unmap (parameterIndex);

    parameterOf[(size_t) controller].store (parameterIndex, std::memory_order_release);
    // The remembered positions and values belong to the former mapping. Cleared, they make soft
    // takeover catch the new parameter from the start and fine values wait for a coarse one.
    motion[(size_t) controller] = {};
    recount();
    changes.fetch_add (1, std::memory_order_acq_rel);
}

std::unique_ptr<juce::XmlElement> MidiLearn::toXml() const
{
    auto element = std::make_unique<juce::XmlElement> (kElementName);
    element->setAttribute ("version", kFormatVersion);
    element->setAttribute ("softTakeover", isSoftTakeover() ? 1 : 0);

    for (size_t controller = 0; controller < parameterOf.size(); ++controller)
    {
        const int index = parameterOf[controller].load (std::memory_order_acquire);

        if (index < 0 || index >= (int) kNumParameters)
            continue;

        auto* map = element->createNewChildElement (kMapType.toString());
        map->setAttribute (kControllerAttribute, (int) controller);
        // Stored by id, which restore looks up again, so the saved mapping does not depend on the
        // parameter's index.
        map->setAttribute (kParameterAttribute, kParameterIds[(size_t) index]);
    }

    return element;
}

// Collects the accepted entries in local arrays and publishes them afterwards, so the audio thread
// never meets an unchecked index. With a null or wrongly named element the arrays stay empty,
// which clears the map and turns soft takeover off.
void MidiLearn::restore (const juce::XmlElement* element) noexcept
{
    std::array<int, 128> restored;
    restored.fill (kNone);
    std::array<bool, kNumParameters> taken {};
    bool soft = false;

    if (element != nullptr && element->hasTagName (kElementName))
    {
        // A later format keeps what this one understands: its mappings, by the same names.
        soft = element->getIntAttribute ("softTakeover", 0) == 1;
        int seen = 0;

        for (auto* map : element->getChildWithTagNameIterator (kMapType.toString()))
        {
            // Counts skipped entries too, so the work is bounded however many invalid ones there
            // are.
            if (++seen > kMaxStoredEntries)
                break;

            const auto controllerText = map->getStringAttribute (kControllerAttribute).trim();

            // Checked before conversion because getIntValue would read text without digits as 0
            // and "12x" as 12; three digits also cannot overflow.
            if (! controllerText.containsOnly ("0123456789") || controllerText.isEmpty() || controllerText.length() > 3)
                continue;

            const int controller = controllerText.getIntValue();
            const int index = glimmra::indexOf (map->getStringAttribute (kParameterAttribute).toStdString());

            // The range tests come first because the later ones use controller and index as array
            // subscripts.
            if (controller > 127 || ! isLearnable (controller) || index < 0 || restored[(size_t) controller] != kNone
                || taken[(size_t) index])
                continue;

            restored[(size_t) controller] = index;
            taken[(size_t) index] = true;
        }
    }

    for (size_t controller = 0; controller < parameterOf.size(); ++controller)
        parameterOf[controller].store (restored[controller], std::memory_order_release);

    softTakeover.store (soft, std::memory_order_release);
    // A parameter still waiting from before must not be learned into the restored map.
    armed.store (kNone, std::memory_order_release);
    recount();
    changes.fetch_add (1, std::memory_order_acq_rel);
}

//==============================================================================
void MidiLearn::setParameters (const juce::Array<juce::AudioProcessorParameter*>& hostParameters) noexcept
{
    // Slots beyond the host's list become null, which move treats as nothing to do.
    for (size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = (int) i < hostParameters.size() ? hostParameters[(int) i] : nullptr;
}

bool MidiLearn::takes (int controller) const noexcept
{
    if (controller < 0 || controller > 127)
        return false;

    if (parameterOf[(size_t) controller].load (std::memory_order_acquire) != kNone)
        return true;

    if (isFinePartner (controller) && parameterOf[(size_t) controller - 32].load (std::memory_order_acquire) != kNone)
        return true;

    return armed.load (std::memory_order_acquire) != kNone && isLearnable (controller);
}

bool MidiLearn::handle (int controller, int value) noexcept
{
    if (controller < 0 || controller > 127)
        return false;

    value = juce::jlimit (0, 127, value);

    if (const int waiting = armed.load (std::memory_order_acquire); waiting != kNone && isLearnable (controller))
    {
        int expected = waiting;

        // Fails if the message thread armed another parameter or disarmed since the load; this
        // message then learns nothing. When a coarse and fine pair arrives, the coarse one takes
        // the armed parameter, so the fine one finds none waiting and serves as its partner.
        if (armed.compare_exchange_strong (expected, kNone, std::memory_order_acq_rel))
            setMapping (controller, waiting);
    }

    // A controller mapped in its own right is read as a 7-bit (or coarse) value.
    if (parameterOf[(size_t) controller].load (std::memory_order_acquire) != kNone)
    {
        auto& m = motion[(size_t) controller];
        m.coarse = value;
        // Once a fine part has been seen, the coarse value fills the upper seven of 14 bits: 127
        // gives 16256 / 16383, about 0.992, and a fine 127 then completes it to 1. Before that,
        // 127 / 127 reaches 1 by itself.
        const float normalised = m.fine ? (float) (value * 128) / 16383.0f : (float) value / 127.0f;
        return move (controller, normalised);
    }

    // The fine partner of a mapped coarse controller completes its last coarse value.
    if (isFinePartner (controller))
    {
        const int coarseController = controller - 32;

        if (parameterOf[(size_t) coarseController].load (std::memory_order_acquire) != kNone)
        {
            auto& m = motion[(size_t) coarseController];

            if (m.coarse < 0)
                return false; // a fine part means nothing before its coarse value

            m.fine = true;
            return move (coarseController, (float) (m.coarse * 128 + value) / 16383.0f);
        }
    }

    return false;
}

bool MidiLearn::move (int controller, float normalised) noexcept
{
    const int index = parameterOf[(size_t) controller].load (std::memory_order_acquire);
    auto* parameter = index >= 0 && index < (int) kNumParameters ? parameters[(size_t) index] : nullptr;

    if (parameter == nullptr)
        return false;

    auto& m = motion[(size_t) controller];
    const float current = parameter->getValue();
    // Read before it is overwritten, since the crossing test needs both positions. The new
    // position is kept even when the move is refused, so the next message can detect a crossing.
    const float previousControl = m.lastControl;
    m.lastControl = normalised;

    if (isSoftTakeover())
    {
        // Something else moved the parameter since this controller last set it: catch it again.
        if (m.lastSent < 0.0f || std::abs (current - m.lastSent) > 1.0e-6f)
            m.engaged = false;

        if (! m.engaged)
        {
            // Within one 7-bit step counts as reached.
            const bool reached = std::abs (normalised - current) <= 1.0f / 127.0f;
            // The distances have opposite signs when the parameter lies between the two positions.
            // With the parameter at 0.5, going from 0.4 to 0.6 gives -0.1 * 0.1, so a fast turn
            // catches it without landing near it. A negative previousControl means there is no
            // earlier position.
            const bool passed = previousControl >= 0.0f && (previousControl - current) * (normalised - current) <= 0.0f;

            if (! reached && ! passed)
                return false;

            m.engaged = true;
        }
    }

    // An unchanged value is not sent, which spares the host a redundant notification.
    if (normalised != current)
        parameter->setValueNotifyingHost (normalised);

    // Read back rather than copied from normalised, because a stepped parameter may settle on
    // another value. Remembering the requested one would look like an outside move at the next
    // message and release the takeover.
    m.lastSent = parameter->getValue();
    return true;
}
} // namespace glimmra
