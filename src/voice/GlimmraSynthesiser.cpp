/*
 * Renders the voices in the stretches between MIDI events, so that an event within the range takes
 * effect at its own sample, and routes controllers, MPE messages and note-ons to them. Events go
 * from renderRange or takeEventsFrom into handleMidiEvent, and the base class then calls the
 * handlers here. The wheel, bend and pressure handlers write the shared expression record before
 * they pass the event on. Sound goes through renderVoices, which works in lanes where it can and
 * voice by voice where it cannot. A note-on sets its legato flag before the base class asks for a
 * voice to steal, and the victim is marked from that flag.
 */
#include "voice/GlimmraSynthesiser.h"

#include "dsp/Lanes.h"
#include "voice/GlimmraVoice.h"
#include "voice/VoiceLanes.h"

#include <array>

namespace glimmra
{
// The base class takes the new rate first, then each GlimmraVoice prepares for it and for the
// largest block. A voice of another type gets only what the base class does.
void GlimmraSynthesiser::prepareVoices (double newSampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate (newSampleRate);

    for (int i = 0; i < getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<GlimmraVoice*> (getVoice (i)))
            voice->prepare (newSampleRate, maxBlockSize);
}

// The caller's iterator is moved along and left on the first event at or after the end, so the
// next range of the same block carries on from there. For 64 samples from 0 with an event at 20,
// this renders 20 samples, handles the event, then renders the other 44. An empty range handles no
// events.
void GlimmraSynthesiser::renderRange (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi,
                                      juce::MidiBufferIterator& next, int startSample, int numSamples)
{
    const int end = startSample + numSamples;
    // The base class takes this same lock in its note and controller handlers; it is re-entrant,
    // so they can be called while it is held.
    const juce::ScopedLock sl (lock);

    // Events before the range are passed over without being handled.
    while (next != midi.cend() && (*next).samplePosition < startSample)
        ++next;

    for (; next != midi.cend(); ++next)
    {
        const auto event = *next;

        if (event.samplePosition >= end)
            break;

        // Events that share a sample are handled one after another with no rendering between them,
        // because startSample already equals their position after the first.
        if (event.samplePosition > startSample)
        {
            renderVoices (output, startSample, event.samplePosition - startSample);
            startSample = event.samplePosition;
        }

        handleMidiEvent (event.getMessage());
    }

    if (end > startSample)
        renderVoices (output, startSample, end - startSample);
}

void GlimmraSynthesiser::renderVoices (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    constexpr int maxVoices = kMaxOwnVoices;
    const int count = voices.size();
    // The voices are cast to GlimmraVoice once and the result is kept, so the casts are repeated
    // only when the count or a pointer differs from what was last seen.
    bool changed = count != ownVoiceCount;

    for (int k = 0; k < count && ! changed && k < maxVoices; ++k)
        changed = voices.getUnchecked (k) != ownVoicesSeen[(size_t) k];

    if (changed)
    {
        // It is all or nothing: too many voices, or one of another type, leaves the count at 0.
        // That differs from the real count, so the lanes are not used and the next call looks
        // again.
        ownVoiceCount = count <= maxVoices ? count : 0;

        for (int k = 0; k < ownVoiceCount; ++k)
        {
            ownVoicesSeen[(size_t) k] = voices.getUnchecked (k);
            ownVoices[(size_t) k] = dynamic_cast<GlimmraVoice*> (ownVoicesSeen[(size_t) k]);

            if (ownVoices[(size_t) k] == nullptr)
                ownVoiceCount = 0;
        }
    }

    const auto& all = ownVoices;
    const bool ours = lanes::wideLanesActive() && ownVoiceCount == count && count > 0;

    if (! ours)
    {
        juce::Synthesiser::renderVoices (output, startSample, numSamples);
        return;
    }

    std::array<int, maxVoices> spans {};

    // Each pass renders one step for all sounding voices. Only positive spans can shorten the
    // step, so it is at least one sample long and the loop comes to an end.
    while (numSamples > 0)
    {
        // Every sounding voice starts its span; the shortest sets this step's length (all end
        // at the same control tick, so they are normally the same).
        int span = numSamples;
        bool anySounding = false;

        for (int k = 0; k < count; ++k)
        {
            spans[(size_t) k] = all[(size_t) k]->beginSpan (startSample, numSamples);

            if (spans[(size_t) k] > 0)
            {
                // With spans of 32 and 20 samples the step is 20, and the first voice is asked for
                // a new span on the next pass.
                span = std::min (span, spans[(size_t) k]);
                anySounding = true;
            }
        }

        // No event is handled inside this call, so no note can start in the samples that are left,
        // and the output stays as it is.
        if (! anySounding)
            return;

        // The voices that draw their oscillators from cursors make their sources side by side.
        std::array<GlimmraVoice*, VoiceLanes::kMaxVoices> group {};
        std::array<bool, maxVoices> done {};
        int grouped = 0;

        // Voices beyond the group's capacity keep done false and make their sources further down.
        for (int k = 0; k < count && grouped < VoiceLanes::kMaxVoices; ++k)
        {
            if (spans[(size_t) k] > 0 && all[(size_t) k]->drawsFromCursors())
            {
                group[(size_t) grouped++] = all[(size_t) k];
                done[(size_t) k] = true;
            }
        }

        // A single voice gains nothing from lanes. When the lanes are not used or decline, every
        // mark is cleared, so that the voices of the group still get their sources from the
        // single-voice path.
        if (grouped < 2 || ! VoiceLanes::renderFromCursors (group.data(), grouped, span))
            done.fill (false);

        // The others make their subs side by side, their other oscillator rows one by one, and
        // mix and filter their rows side by side.
        std::array<GlimmraVoice*, VoiceLanes::kMaxVoices> withSubs {};
        int numWithSubs = 0;

        for (int k = 0; k < count && numWithSubs < VoiceLanes::kMaxVoices; ++k)
            if (spans[(size_t) k] > 0 && ! done[(size_t) k] && all[(size_t) k]->subCanRunInLanes())
                withSubs[(size_t) numWithSubs++] = all[(size_t) k];

        // The subs come before the oscillator rows, since mixing the rows needs both.
        VoiceLanes::renderSubs (withSubs.data(), numWithSubs, span);

        std::array<GlimmraVoice*, VoiceLanes::kMaxVoices> withRows {};
        int numWithRows = 0;

        for (int k = 0; k < count; ++k)
        {
            auto& voice = *all[(size_t) k];

            if (spans[(size_t) k] <= 0 || done[(size_t) k])
                continue;

            // These voices make their whole source alone: those that draw from cursors but were
            // not rendered as a group, and those for which the row list has no room.
            if (voice.drawsFromCursors() || numWithRows == VoiceLanes::kMaxVoices)
            {
                voice.renderSource (span);
                continue;
            }

            voice.makeOscillatorRows (span);
            withRows[(size_t) numWithRows++] = &voice;
        }

        // The rows are made by now, so if the lanes decline, only the mixing and filtering is done
        // voice by voice.
        if (! VoiceLanes::mixAndFilterRows (withRows.data(), numWithRows, span))
            for (int k = 0; k < numWithRows; ++k)
                withRows[(size_t) k]->mixAndFilterRows (span);

        // Every sounding voice adds its span to the output through its amplifier, in voice order.
        std::array<GlimmraVoice*, maxVoices> sounding {};
        int numSounding = 0;

        // The list is built afresh in voice order, whichever path made each source, because the
        // rounding of a float sum depends on the order of its additions.
        for (int k = 0; k < count; ++k)
            if (spans[(size_t) k] > 0)
                sounding[(size_t) numSounding++] = all[(size_t) k];

        if (numSounding > VoiceLanes::kMaxVoices || ! VoiceLanes::mixAmplified (sounding.data(), numSounding, output, startSample, span))
            for (int k = 0; k < numSounding; ++k)
                sounding[(size_t) k]->applyAmplifierAndMix (output, startSample, span);

        // A span is closed only after its source and its amplifier are done, and with the length
        // really rendered, which may be less than beginSpan offered.
        for (int k = 0; k < numSounding; ++k)
            sounding[(size_t) k]->endSpan (span);

        startSample += span;
        numSamples -= span;
    }
}

// Handles every event from position to the end of the buffer without rendering. The iterator is a
// copy, so the caller's own does not move.
void GlimmraSynthesiser::takeEventsFrom (const juce::MidiBuffer& midi, juce::MidiBufferIterator next, int position)
{
    const juce::ScopedLock sl (lock);

    while (next != midi.cend() && (*next).samplePosition < position)
        ++next;

    for (; next != midi.cend(); ++next)
        handleMidiEvent ((*next).getMessage());
}

void GlimmraSynthesiser::handleMidiEvent (const juce::MidiMessage& message)
{
    if (expression != nullptr && message.isController())
    {
        const int channel = message.getChannel();
        const int controller = message.getControllerNumber();

        if (expression->mpe.enabled)
        {
            juce::MidiRPNMessage rpn;

            // The detector gathers a parameter number and its value over several controller
            // messages, so it has to see each of them. The messages still go on to the base class
            // as ordinary controllers.
            if (rpnDetector.parseControllerMessage (channel, controller, message.getControllerValue(), rpn))
                applyRpn (rpn);

            // The zone's notes sound on its member channels, which the base class would not reach
            // from the master channel. Channel 0 means all channels to it, and the notes may ring
            // out their release.
            if ((controller == 120 || controller == 123) && expression->zoneOfMaster (channel) != nullptr)
            {
                allNotesOff (0, true);
                return;
            }
        }
    }

    juce::Synthesiser::handleMidiEvent (message);
}

// Needs a non-null expression, which handleMidiEvent has checked. A 14-bit value of 6144 gives a
// coarse part of 48.
void GlimmraSynthesiser::applyRpn (const juce::MidiRPNMessage& rpn) noexcept
{
    // Both messages carry their number in the coarse byte; a fine byte, when sent, is ignored.
    const int coarse = rpn.is14BitValue ? (rpn.value >> 7) : rpn.value;
    auto& mpe = expression->mpe;

    if (rpn.isNRPN)
        return;

    if (rpn.parameterNumber == 6 && coarse >= 0 && coarse <= 15)
    {
        // A configuration message: the zone gets this many member channels (none turns it off)
        // and the standard bend ranges; an overlapping other zone gives way.
        juce::MPEZoneLayout layout (mpe.lower, mpe.upper);

        if (rpn.channel == 1)
            layout.setLowerZone (coarse);
        else if (rpn.channel == 16)
            layout.setUpperZone (coarse);
        else
            return;

        // Both zones are copied back because setting one can shrink the other: with 15 lower
        // members, asking for 7 upper ones leaves the lower zone 7.
        mpe.lower = layout.getLowerZone();
        mpe.upper = layout.getUpperZone();
        mpeSetupChanged = true;
    }
    else if (rpn.parameterNumber == 0)
    {
        // Pitch bend sensitivity sent on a member channel sets the per-note range; the master
        // channel's range is the instrument's own bend range parameters.
        if (expression->zoneOfMember (rpn.channel) == nullptr)
            return;

        const int semitones = juce::jlimit (0, 96, coarse);
        mpe.lower.perNotePitchbendRange = semitones;
        mpe.upper.perNotePitchbendRange = semitones;
        mpeSetupChanged = true;
    }
}

void GlimmraSynthesiser::handleController (int midiChannel, int controllerNumber, int controllerValue)
{
    if (expression != nullptr)
    {
        if (auto* channel = expression->find (midiChannel))
        {
            const int value = juce::jlimit (0, 127, controllerValue);

            switch (controllerNumber)
            {
                case 1:
                    // The coarse value counts at once over 127, so a wheel without a fine part
                    // still reaches 1. After a coarse 64 (0.504), a fine 0 makes it 8192 / 16383,
                    // or 0.500.
                    channel->wheelCoarse = value;
                    channel->wheel = (float) value / 127.0f;
                    break;
                case 33:
                    channel->wheel = (float) (channel->wheelCoarse * 128 + value) / 16383.0f;
                    break;
                case 74:
                    channel->timbre = (float) value / 127.0f;
                    break;
                case 121:
                    // Reset all controllers: the wheel, pressure, timbre and bend of the channel,
                    // and the pressure its sounding notes keep (from channel or key pressure).
                    *channel = ChannelControllers {};
                    // The record is already reset, so the base class versions are called directly,
                    // just to tell the sounding voices.
                    juce::Synthesiser::handlePitchWheel (midiChannel, 8192);
                    juce::Synthesiser::handleChannelPressure (midiChannel, 0);
                    // The base class starts new notes with this stored value, and its
                    // handlePitchWheel does not update it; without this line the next note would
                    // start with the old bend. The index is in range because find accepted the
                    // channel.
                    lastPitchWheelValues[midiChannel - 1] = 8192;
                    break;
                default:
                    break;
            }
        }
    }

    juce::Synthesiser::handleController (midiChannel, controllerNumber, controllerValue);
}

void GlimmraSynthesiser::handlePitchWheel (int midiChannel, int wheelValue)
{
    if (expression != nullptr)
        if (auto* channel = expression->find (midiChannel))
            channel->bend = juce::jlimit (0, 16383, wheelValue);

    juce::Synthesiser::handlePitchWheel (midiChannel, wheelValue);
}

void GlimmraSynthesiser::handleChannelPressure (int midiChannel, int channelPressureValue)
{
    if (expression != nullptr)
        if (auto* channel = expression->find (midiChannel))
            channel->pressure = (float) juce::jlimit (0, 127, channelPressureValue) / 127.0f;

    juce::Synthesiser::handleChannelPressure (midiChannel, channelPressureValue);
}

// A pedal on a zone's master channel is repeated for each member channel, as the base class holds
// and releases notes by their own channel.
void GlimmraSynthesiser::handleSustainPedal (int midiChannel, bool isDown)
{
    juce::Synthesiser::handleSustainPedal (midiChannel, isDown);

    if (expression == nullptr)
        return;

    if (const auto* zone = expression->zoneOfMaster (midiChannel))
    {
        // The upper zone counts downwards: with 7 members its first is channel 15 and its last is
        // 9, so the ends are put in order for the loop.
        const int first = juce::jmin (zone->getFirstMemberChannel(), zone->getLastMemberChannel());
        const int last = juce::jmax (zone->getFirstMemberChannel(), zone->getLastMemberChannel());

        for (int channel = first; channel <= last; ++channel)
            juce::Synthesiser::handleSustainPedal (channel, isDown);
    }
}

void GlimmraSynthesiser::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    currentNoteIsLegato = false;

    // Each entry serves one note-on. If the same note is listed twice on a channel, the first
    // note-on takes the first entry and the second takes the next.
    for (int i = 0; i < numLegatoNoteOns; ++i)
    {
        auto& entry = legatoNoteOns[(size_t) i];

        if (! entry.consumed && entry.midiChannel == midiChannel && entry.note == midiNoteNumber)
        {
            currentNoteIsLegato = entry.legato;
            entry.consumed = true;
            break;
        }
    }

    juce::Synthesiser::noteOn (midiChannel, midiNoteNumber, velocity);
    // The flag holds only during the base class call above, where findVoiceToSteal reads it.
    currentNoteIsLegato = false;
}

// The mode is set on the voice before the base class stops it and starts the new note. Legato
// outranks mono, and without params a note that is not legato counts as a poly steal.
juce::SynthesiserVoice* GlimmraSynthesiser::findVoiceToSteal (juce::SynthesiserSound* soundToPlay, int,
                                                             int midiNoteNumber) const
{
    auto* victim = chooseVoiceToSteal (soundToPlay, midiNoteNumber);

    if (auto* voice = dynamic_cast<GlimmraVoice*> (victim))
    {
        const bool mono = params != nullptr && params->voiceMode == 1;
        voice->stealMode = currentNoteIsLegato ? StealMode::LegatoTransfer
                                               : (mono ? StealMode::MonoRetrigger : StealMode::PolySteal);
    }

    return victim;
}

// The choice goes by rank, the oldest voice first within each. With 36, 48, 60 and 72 held in that
// order, a new 55 takes 48, since 36 and 72 are protected; had 60 been released, it would go
// instead.
juce::SynthesiserVoice* GlimmraSynthesiser::chooseVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                                               int midiNoteNumber) const
{
    constexpr int kMaxCandidates = 64;

    if (getNumVoices() > kMaxCandidates)
        return juce::Synthesiser::findVoiceToSteal (soundToPlay, 1, midiNoteNumber);

    // Candidates sorted by start time, oldest first (insertion sort: a handful of voices).
    std::array<juce::SynthesiserVoice*, kMaxCandidates> candidates {};
    int count = 0;

    // The lowest and highest notes with a key (or the pedal) still holding them.
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;

    for (int i = 0; i < getNumVoices(); ++i)
    {
        auto* voice = getVoice (i);

        if (voice == nullptr || ! voice->canPlaySound (soundToPlay))
            continue;

        int position = count++;

        // The comparison is strict, so voices with equal start times stay in index order.
        while (position > 0 && voice->wasStartedBefore (*candidates[(size_t) position - 1]))
        {
            candidates[(size_t) position] = candidates[(size_t) position - 1];
            --position;
        }

        candidates[(size_t) position] = voice;

        if (! voice->isPlayingButReleased())
        {
            const int note = voice->getCurrentlyPlayingNote();

            if (low == nullptr || note < low->getCurrentlyPlayingNote())
                low = voice;

            if (top == nullptr || note > top->getCurrentlyPlayingNote())
                top = voice;
        }
    }

    if (count == 0)
        return nullptr;

    // With a single held note, only the lowest is protected.
    if (top == low)
        top = nullptr;

    const auto oldestWhere = [&] (auto&& accept) -> juce::SynthesiserVoice*
    {
        for (int i = 0; i < count; ++i)
            if (accept (candidates[(size_t) i]))
                return candidates[(size_t) i];

        return nullptr;
    };

    const auto unprotected = [&] (const juce::SynthesiserVoice* v) { return v != low && v != top; };

    // The same note is taken even from a protected voice, since the new note puts that pitch back.
    if (auto* v = oldestWhere ([&] (auto* c) { return c->getCurrentlyPlayingNote() == midiNoteNumber; }))
        return v;

    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c) && c->isPlayingButReleased(); }))
        return v;

    // Released voices were tried above, so this finds notes whose key is up but which a pedal
    // still holds.
    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c) && ! c->isKeyDown(); }))
        return v;

    // With just two voices, held on 40 and 72, this finds none and the one on 72 is taken.
    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c); }))
        return v;

    // Only protected voices are left: keep the bass, take the top.
    return top != nullptr ? top : low;
}
} // namespace glimmra
