#include "engine/GlimmraEngine.h"

#include "dsp/ControlRate.h"
#include "engine/HostTransport.h"
#include "play/MidiLearn.h"
#include "play/PlayerSettings.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraVoice.h"
#include "voice/JustIntonation.h"
#include "voice/VoiceParamsRefresh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmra
{
GlimmraEngine::GlimmraEngine (const ParameterReader& reader, MidiLearn& learn, PlayerSettings& player)
    : params (reader), midiLearn (learn), playerSettings (player)
{
    synth.addSound (new GlimmraSound());

    // All voices share one instrument seed; each derives its own character from seed and index.
    const auto instrumentSeed = juce::Random::getSystemRandom().nextInt64();

    for (int i = 0; i < kNumVoices; ++i)
        synth.addVoice (new GlimmraVoice (i, instrumentSeed, &voiceParams, &voiceContext));

    synth.setNoteStealingEnabled (true);
    synth.setExpression (&voiceContext.expression);

    voiceContext.clocked = true;
}

GlimmraEngine::~GlimmraEngine() = default;

void GlimmraEngine::seedRandomness (std::int64_t seed)
{
    for (int i = 0; i < synth.getNumVoices(); ++i)
    {
        if (auto* voice = dynamic_cast<GlimmraVoice*> (synth.getVoice (i)))
        {
            voice->setInstrumentSeed (seed);
            voice->seedRandomness (seed * 7919 + i * 104729 + 1);
        }
    }

    effects.getMojo().seedDrifts (seed);
}

void GlimmraEngine::prepare (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    const int maxBlock = juce::jmax (1, maximumExpectedSamplesPerBlock);

    sampleRate = newSampleRate;
    synth.prepareVoices (newSampleRate, maxBlock);

    voiceContext.controlPeriod = controlPeriodFor (newSampleRate);
    controlSmoother.prepare (newSampleRate, voiceContext.controlPeriod);
    samplesToTick = 0;

    midiWorkspace.prepare();
    heardMidiRoom = juce::jmax (heardMidiRoom, kBlockMidiBytes);
    heardMidi.ensureSize ((size_t) heardMidiRoom);
    skald.prepare();
    voiceModeStage.prepare();

    effects.prepare ({ newSampleRate, maxBlock });
}

int GlimmraEngine::getLatencySamples() const noexcept
{
    return effects.getMojo().getLatencySamples();
}

//==============================================================================
void GlimmraEngine::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead)
{
    juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();

    // The block's MIDI works in room reserved by prepare, so that what the keyboard, the
    // arpeggiator and the voice modes add never has to grow the host's buffer.
    const MidiWorkspace::Lease midiLease (midiWorkspace, midi);

    // A bulk change that overlaps this block makes it silent (checked again at the end).
    const int generationAtStart = bulkChange.generation();

    if (bulkChange.takeClearRequest())
        clearPerformanceState();

    followPlayerSettings();
    buffer.clear();

    const auto transport = readHostTransport (playHead);
    blockBpm = transport.bpm;

    keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);

    handleArp (midi, transport, numSamples);
    refreshVoiceParams (transport.bpm);
    voiceModeStage.process (midi, targetParams.voiceMode, synth, &voiceContext.expression);

    renderVoices (buffer, midi, numSamples);

    // An MPE configuration message set new zones or a new per-note range: the instance keeps them.
    if (synth.takeMpeSetupChange())
        playerSettings.followSetup (voiceContext.expression.mpe);

    StageContext context { buffer, numSamples, transport.bpm };
    effects.process (context);
    auto& report = context.report;

    const int generationAtEnd = bulkChange.generation();

    if (generationAtEnd != generationAtStart || (generationAtEnd & 1) != 0)
    {
        buffer.clear();
        report.peak[0] = report.peak[1] = 0.0f;
    }

    if (report.faulty)
    {
        // Something upstream produced NaN or infinity: drop the block and start clean.
        buffer.clear();
        clearPerformanceState();
        publishMeters (0.0f, 0.0f);
        return;
    }

    publishMeters (report.peak[0], buffer.getNumChannels() >= 2 ? report.peak[1] : report.peak[0]);
}

void GlimmraEngine::followPlayerSettings()
{
    const auto serial = playerSettings.changes.load (std::memory_order_acquire);

    if (serial == seenPlayerChanges)
        return;

    seenPlayerChanges = serial;

    // Turning MPE on or off changes what every channel means: the notes of the old reading stop.
    const auto setup = playerSettings.toSetup();
    const bool switched = setup.enabled != voiceContext.expression.mpe.enabled;
    voiceContext.expression.mpe = setup;

    if (switched)
        clearPerformanceState();
}

void GlimmraEngine::publishMeters (float peakLeft, float peakRight) noexcept
{
    const auto toDb = [] (float peak)
    {
        return peak > 0.0f ? juce::jmax (20.0f * std::log10 (peak), PublishedMeters::kFloorDb) : PublishedMeters::kFloorDb;
    };

    meters.publishPeaks (toDb (peakLeft), toDb (peakRight));
}

void GlimmraEngine::clearPerformanceState()
{
    for (int channel = 1; channel <= 16; ++channel)
        synth.allNotesOff (channel, false);

    skald.reset();
    voiceModeStage.reset();

    // The control grid starts again here, with every control on its target.
    samplesToTick = 0;
    controlSmoother.jumpNextTick();

    effects.reset();
}

void GlimmraEngine::processMojo (juce::AudioBuffer<float>& buffer, int numSamples)
{
    effects.getMojo().processOn (buffer, numSamples);
}

//==============================================================================
void GlimmraEngine::handleArp (juce::MidiBuffer& midi, const HostTransport& transport, int numSamples)
{
    SkaldSettings settings;
    settings.on = params.isOn (Param::arpon);
    settings.mode = params[Param::arpmode];
    settings.rate = params[Param::arpdiv];
    settings.octaves = params[Param::arpoct];
    settings.gate = params[Param::arpgate];
    settings.swing = params[Param::arpswing];
    settings.saga = params[Param::arpsaga];

    skald.process (midi, settings, transport, numSamples, sampleRate);
}

void GlimmraEngine::refreshVoiceParams (double bpm)
{
    // The parameters are read once per block; the voices see them move at the control ticks.
    fillVoiceParams (targetParams, params, bpm);
    targetParams.arpNoteCents = &skald.getNoteCents();
}

void GlimmraEngine::renderVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    // The voices render in pieces that end on the control grid, so that every tick falls on the
    // same sample of the stream whatever the host's block size. A learned controller moves its
    // parameter at the first tick after it arrives, like the voices' own controllers.
    int learnedFrom = 0;

    // While MIDI learn is in use, the synthesiser hears the block without the controllers that
    // learn takes. Each piece's events are sorted at its start, after the tick before it, by the
    // mapping then in force: a controller learned at that tick is learn's from its next event on.
    // The heard copy lives in room reserved by prepare; a block with more MIDI than that (far
    // beyond any player's) is heard whole.
    const bool sorting = ! midiLearn.isIdle() && midi.data.size() <= heardMidiRoom;

    if (sorting)
        heardMidi.clear();

    const juce::MidiBuffer& heard = sorting ? heardMidi : midi;

    // Each walks the block's events once, whatever the number of pieces.
    auto learnCursor = midi.findNextSamplePosition (0);
    auto sortCursor = learnCursor;
    auto synthCursor = heard.findNextSamplePosition (0);

    for (int position = 0; position < numSamples;)
    {
        if (samplesToTick <= 0)
        {
            if (playLearnedControllers (midi, learnCursor, learnedFrom, position))
                refreshVoiceParams (blockBpm);

            learnedFrom = position;
            samplesToTick = voiceContext.controlPeriod;
            controlTick();
        }

        const int length = juce::jmin (numSamples - position, samplesToTick);

        if (sorting)
            hearEventsBefore (midi, sortCursor, position + length);

        voiceContext.nextTickSample = position + samplesToTick;
        synth.renderRange (buffer, heard, synthCursor, position, length);
        position += length;
        samplesToTick -= length;
    }

    if (sorting)
        hearEventsBefore (midi, sortCursor, std::numeric_limits<int>::max());

    synth.takeEventsFrom (heard, synthCursor, numSamples);

    // The rest moves its parameter now; the voices hear it at the next tick, in the next block.
    playLearnedControllers (midi, learnCursor, learnedFrom, std::numeric_limits<int>::max());
}

bool GlimmraEngine::isForLearn (const juce::MidiMessageMetadata& event) const noexcept
{
    if (event.numBytes != 3 || (event.data[0] & 0xf0) != 0xb0)
        return false;

    // Under MPE a member channel's controllers belong to its note.
    return voiceContext.expression.zoneOfMember ((event.data[0] & 0x0f) + 1) == nullptr;
}

void GlimmraEngine::hearEventsBefore (const juce::MidiBuffer& midi, juce::MidiBufferIterator& next, int end) noexcept
{
    for (; next != midi.cend(); ++next)
    {
        const auto event = *next;

        if (event.samplePosition >= end)
            break;

        if (isForLearn (event) && midiLearn.takes (event.data[1] & 0x7f))
            continue; // the learned control has it

        // In time order and within the reserved room (the heard events are some of the block's).
        appendMidiEvent (heardMidi, event.data, event.numBytes, event.samplePosition);
    }
}

bool GlimmraEngine::playLearnedControllers (const juce::MidiBuffer& midi, juce::MidiBufferIterator& next, int from, int to)
{
    while (next != midi.cend() && (*next).samplePosition < from)
        ++next;

    if (midiLearn.isIdle() || from >= to)
        return false;

    bool moved = false;

    for (; next != midi.cend(); ++next)
    {
        const auto event = *next;

        if (event.samplePosition >= to)
            break;

        if (isForLearn (event))
            moved = midiLearn.handle (event.data[1] & 0x7f, event.data[2] & 0x7f) || moved;
    }

    return moved;
}

void GlimmraEngine::controlTick()
{
    ++voiceContext.tickSerial;
    controlSmoother.tick (targetParams, voiceParams);
    rebuildNoteCents();
}

void GlimmraEngine::rebuildNoteCents()
{
    // With bloom at 0 and no arpeggiator tuning every target is 0: nothing to build.
    const auto& arpCents = skald.getNoteCents();
    const float bloom = params[Param::bloom];
    const bool arpTunes = params.isOn (Param::arpon)
                          && std::any_of (arpCents.inUse.begin(), arpCents.inUse.end(), [] (auto used) { return used != 0; });

    if (bloom <= 0.0f && ! arpTunes)
    {
        if (! noteCentsAtRest)
        {
            voiceParams.noteCents.fill (0.0f);
            noteCentsAtRest = true;
        }

        return;
    }

    // Just-intonation targets come from the notes the voices are sounding, release tails included.
    soundingNotes.fill (false);

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = synth.getVoice (i); voice != nullptr && voice->isVoiceActive())
            if (const int note = voice->getCurrentlyPlayingNote(); note >= 0 && note < 128)
                soundingNotes[(size_t) note] = true;

    buildNoteCents (voiceParams.noteCents, bloom, soundingNotes, arpCents);
    noteCentsAtRest = false;
}
} // namespace glimmra
