#include "PluginProcessor.h"
#include "presets/FactoryBank.h"
#include "presets/PresetSchema.h"

#include "effects/OutputStage.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraVoice.h"
#include "voice/VoiceParamsRefresh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmra
{
namespace
{
constexpr int kNumVoices = 8;
constexpr float kMeterFloorDb = -60.0f;
constexpr int kTeardownHoldTimeoutMs = 2000; ///< how long destruction waits for the message thread
} // namespace

KorvanGlimmraAudioProcessor::KorvanGlimmraAudioProcessor (EditorFactory factory)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, glimmra::schema::kRootType, createLayout()),
      editorFactory (factory)
{
    synth.addSound (new GlimmraSound());

    // All voices share one instrument seed; each derives its own character from seed and index.
    const auto instrumentSeed = juce::Random::getSystemRandom().nextInt64();

    for (int i = 0; i < kNumVoices; ++i)
        synth.addVoice (new GlimmraVoice (i, instrumentSeed, &voiceParams, &voiceContext));

    synth.setNoteStealingEnabled (true);
    synth.setExpression (&voiceContext.expression, &midiLearn);
    midiLearn.setParameters (getParameters());

    for (auto* parameter : getParameters())
        parameter->addListener (&gestureRecorder);

    voiceContext.clocked = true;

    // The factory bank is read from its files once per process, here on the message thread,
    // so that a host's program change on the audio thread finds it ready.
    glimmra::factoryBank();
}

void KorvanGlimmraAudioProcessor::seedRandomness (juce::int64 seed)
{
    for (int i = 0; i < synth.getNumVoices(); ++i)
    {
        if (auto* voice = dynamic_cast<GlimmraVoice*> (synth.getVoice (i)))
        {
            voice->setInstrumentSeed (seed);
            voice->seedRandomness (seed * 7919 + i * 104729 + 1);
        }
    }

    mojoCircuit.seedDrifts (seed);
}

KorvanGlimmraAudioProcessor::~KorvanGlimmraAudioProcessor()
{
    // Hosts free instances from any thread, often while the message thread keeps running: the
    // parameter tree's timer writes parameter values into the tree there. The message thread is
    // parked from here until teardownHold, declared ahead of the tree, goes with the last member,
    // so no such callback can run over members being destroyed. Should the message thread not
    // answer (it may be blocked waiting for this very thread), destruction goes on unheld.
    teardownHold.hold (kTeardownHoldTimeoutMs);

    for (auto* parameter : getParameters())
        parameter->removeListener (&gestureRecorder);
}

//==============================================================================
const juce::String KorvanGlimmraAudioProcessor::getName() const { return "Korvan Glimmra"; }

void KorvanGlimmraAudioProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    const int maxBlock = juce::jmax (1, maximumExpectedSamplesPerBlock);

    sampleRate = newSampleRate;
    synth.prepareVoices (newSampleRate, maxBlock);

    voiceContext.controlPeriod = glimmra::controlPeriodFor (newSampleRate);
    controlSmoother.prepare (newSampleRate, voiceContext.controlPeriod);
    samplesToTick = 0;

    midiWorkspace.prepare();
    skald.prepare();
    voiceModeStage.prepare();

    chorusStage.prepare (newSampleRate, maxBlock,
                         glimmra::ChorusSettings::forMode (params[Param::chorus], params[Param::bridge]));

    // The oversampler is rebuilt here; the host hears its latency, rounded to whole samples.
    mojoCircuit.prepare (newSampleRate, maxBlock, params[Param::mojo]);

    if (const int latency = mojoCircuit.getLatencySamples(); latency != getLatencySamples())
        setLatencySamples (latency);

    mojoHeat.store (0.65f * params[Param::mojo]);

    echo.prepare (newSampleRate);
    hall.prepare (newSampleRate);
    outputStage.prepare (newSampleRate);
}

void KorvanGlimmraAudioProcessor::releaseResources() {}

double KorvanGlimmraAudioProcessor::getTailLengthSeconds() const { return 16.0; }
bool KorvanGlimmraAudioProcessor::acceptsMidi() const { return true; }
bool KorvanGlimmraAudioProcessor::producesMidi() const { return false; }
bool KorvanGlimmraAudioProcessor::isMidiEffect() const { return false; }

void KorvanGlimmraAudioProcessor::reset() { clearPerformanceState(); }

juce::AudioProcessorEditor* KorvanGlimmraAudioProcessor::createEditor()
{
    // A host call: a window that cannot be made is no window, never an exception in the host.
    try
    {
        return editorFactory != nullptr ? editorFactory (*this) : nullptr;
    }
    catch (...)
    {
        return nullptr;
    }
}

bool KorvanGlimmraAudioProcessor::hasEditor() const { return editorFactory != nullptr; }

bool KorvanGlimmraAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

//==============================================================================
void KorvanGlimmraAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();
    audioThread.store (juce::Thread::getCurrentThreadId(), std::memory_order_relaxed);

    // The block's MIDI works in room reserved by prepareToPlay, so that what the keyboard, the
    // arpeggiator and the voice modes add never has to grow the host's buffer.
    const glimmra::MidiWorkspace::Lease midiLease (midiWorkspace, midi);

    // A bulk change that overlaps this block makes it silent (checked again at the end).
    const int generationAtStart = patchGeneration.load (std::memory_order_acquire);

    if (clearRequested.exchange (false, std::memory_order_acq_rel))
        clearPerformanceState();

    if (restoredValuesToAnnounce.exchange (false, std::memory_order_acq_rel))
        announceRestoredValues();

    followPlayerSettings();
    buffer.clear();

    const auto transport = readHostTransport (getPlayHead());
    blockBpm = transport.bpm;

    keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);

    handleArp (midi, transport, numSamples);
    refreshVoiceParams (transport.bpm);
    handleVoiceMode (midi, numSamples);

    renderVoices (buffer, midi, numSamples);

    // An MPE configuration message set new zones or a new per-note range: the instance keeps them.
    if (synth.takeMpeSetupChange())
        playerSettings.followSetup (voiceContext.expression.mpe);

    processMojo (buffer, numSamples);
    processChorus (buffer, numSamples);
    processEcho (buffer, numSamples, transport.bpm);
    processHall (buffer, numSamples);

    auto report = outputStage.process (buffer, numSamples, params[Param::out]);

    const int generationAtEnd = patchGeneration.load (std::memory_order_acquire);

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

void KorvanGlimmraAudioProcessor::followPlayerSettings()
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

void KorvanGlimmraAudioProcessor::publishMeters (float peakLeft, float peakRight) noexcept
{
    const auto toDb = [] (float peak)
    {
        return peak > 0.0f ? juce::jmax (20.0f * std::log10 (peak), kMeterFloorDb) : kMeterFloorDb;
    };

    meterLeftDb.store (toDb (peakLeft));
    meterRightDb.store (toDb (peakRight));
}

void KorvanGlimmraAudioProcessor::clearPerformanceState()
{
    for (int channel = 1; channel <= 16; ++channel)
        synth.allNotesOff (channel, false);

    skald.reset();
    voiceModeStage.reset();

    // The control grid starts again here, with every control on its target.
    samplesToTick = 0;
    controlSmoother.jumpNextTick();

    echo.reset();
    hall.reset();
    chorusStage.reset();
    mojoCircuit.reset();
    outputStage.jump();
    mojoHeat.store (0.65f * params[Param::mojo]);
}

//==============================================================================
void KorvanGlimmraAudioProcessor::handleArp (juce::MidiBuffer& midi, const HostTransport& transport, int numSamples)
{
    glimmra::SkaldSettings settings;
    settings.on = params.isOn (Param::arpon);
    settings.mode = params[Param::arpmode];
    settings.rate = params[Param::arpdiv];
    settings.octaves = params[Param::arpoct];
    settings.gate = params[Param::arpgate];
    settings.swing = params[Param::arpswing];
    settings.saga = params[Param::arpsaga];

    skald.process (midi, settings, transport, numSamples, sampleRate);
}

void KorvanGlimmraAudioProcessor::refreshVoiceParams (double bpm)
{
    // The parameters are read once per block; the voices see them move at the control ticks.
    glimmra::fillVoiceParams (targetParams, params, bpm);
    targetParams.arpNoteCents = &skald.getNoteCents();
}

void KorvanGlimmraAudioProcessor::renderVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples)
{
    // The voices render in pieces that end on the control grid, so that every tick falls on the
    // same sample of the stream whatever the host's block size. A learned controller moves its
    // parameter at the first tick after it arrives, like the voices' own controllers.
    int learnedFrom = 0;

    // Each walks the block's events once, whatever the number of pieces.
    auto synthCursor = midi.findNextSamplePosition (0);
    auto learnCursor = synthCursor;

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
        voiceContext.nextTickSample = position + samplesToTick;
        synth.renderRange (buffer, midi, synthCursor, position, length);
        position += length;
        samplesToTick -= length;
    }

    synth.takeEventsFrom (midi, synthCursor, numSamples);

    // The rest moves its parameter now; the voices hear it at the next tick, in the next block.
    playLearnedControllers (midi, learnCursor, learnedFrom, std::numeric_limits<int>::max());
}

bool KorvanGlimmraAudioProcessor::playLearnedControllers (const juce::MidiBuffer& midi, juce::MidiBufferIterator& next,
                                                          int from, int to)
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

        if (event.numBytes != 3 || (event.data[0] & 0xf0) != 0xb0)
            continue;

        // Under MPE a member channel's controllers belong to its note.
        const int channel = (event.data[0] & 0x0f) + 1;

        if (voiceContext.expression.zoneOfMember (channel) != nullptr)
            continue;

        moved = midiLearn.handle (event.data[1] & 0x7f, event.data[2] & 0x7f) || moved;
    }

    return moved;
}

void KorvanGlimmraAudioProcessor::controlTick()
{
    ++voiceContext.tickSerial;
    controlSmoother.tick (targetParams, voiceParams);
    rebuildNoteCents();
}

void KorvanGlimmraAudioProcessor::rebuildNoteCents()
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

    glimmra::buildNoteCents (voiceParams.noteCents, bloom, soundingNotes, arpCents);
    noteCentsAtRest = false;
}

void KorvanGlimmraAudioProcessor::handleVoiceMode (juce::MidiBuffer& midi, int)
{
    voiceModeStage.process (midi, targetParams.voiceMode, synth, &voiceContext.expression);
}

void KorvanGlimmraAudioProcessor::processMojo (juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (numSamples <= 0)
        return;

    mojoCircuit.process (buffer, numSamples, params[Param::mojo]);
    mojoHeat.store (mojoCircuit.getHeat());
}

void KorvanGlimmraAudioProcessor::processChorus (juce::AudioBuffer<float>& buffer, int numSamples)
{
    chorusStage.process (buffer, numSamples,
                         glimmra::ChorusSettings::forMode (params[Param::chorus], params[Param::bridge]));
}

void KorvanGlimmraAudioProcessor::processEcho (juce::AudioBuffer<float>& buffer, int numSamples, double bpm)
{
    glimmra::EchoSettings settings;
    settings.division = std::clamp (static_cast<int> (std::lround (params[Param::echodiv])), 0, 5);
    settings.bpm = std::clamp (bpm, 30.0, 300.0);
    settings.mix = params[Param::echomix];
    settings.feedback = params[Param::echofb];
    echo.process (buffer, numSamples, settings);
}

void KorvanGlimmraAudioProcessor::processHall (juce::AudioBuffer<float>& buffer, int numSamples)
{
    hall.process (buffer, numSamples, { params[Param::rvbsize], params[Param::rvbmix], params[Param::bridge] });
}

//==============================================================================
void KorvanGlimmraAudioProcessor::setParameterValue (const juce::String& parameterId, float realValue)
{
    if (auto* parameter = apvts.getParameter (parameterId))
    {
        const float normalised = parameter->convertTo0to1 (realValue);
        parameter->setValue (normalised);
        parameter->sendValueChangedMessageToListeners (normalised);
    }
}
} // namespace glimmra
