#include "PluginProcessor.h"

#include "effects/OutputStage.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraVoice.h"
#include "voice/VoiceParamsRefresh.h"

#include <algorithm>
#include <cmath>

using glimmra::Param;

namespace
{
constexpr int kNumVoices = 8;
constexpr float kMeterFloorDb = -60.0f;
} // namespace

KorvanGlimmraAudioProcessor::KorvanGlimmraAudioProcessor (EditorFactory factory)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "PARAMS", createLayout()),
      editorFactory (factory)
{
    synth.addSound (new GlimmraSound());

    // All voices share one instrument seed; each derives its own character from seed and index.
    const auto instrumentSeed = juce::Random::getSystemRandom().nextInt64();

    for (int i = 0; i < kNumVoices; ++i)
        synth.addVoice (new GlimmraVoice (i, instrumentSeed, &voiceParams));

    synth.setNoteStealingEnabled (true);
}

KorvanGlimmraAudioProcessor::~KorvanGlimmraAudioProcessor() = default;

//==============================================================================
const juce::String KorvanGlimmraAudioProcessor::getName() const { return "Korvan Glimmra"; }

void KorvanGlimmraAudioProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    const int maxBlock = juce::jmax (1, maximumExpectedSamplesPerBlock);

    sampleRate = newSampleRate;
    synth.prepareVoices (newSampleRate, maxBlock);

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
}

void KorvanGlimmraAudioProcessor::releaseResources() {}

double KorvanGlimmraAudioProcessor::getTailLengthSeconds() const { return 16.0; }
bool KorvanGlimmraAudioProcessor::acceptsMidi() const { return true; }
bool KorvanGlimmraAudioProcessor::producesMidi() const { return false; }
bool KorvanGlimmraAudioProcessor::isMidiEffect() const { return false; }

void KorvanGlimmraAudioProcessor::reset() { clearPerformanceState(); }

juce::AudioProcessorEditor* KorvanGlimmraAudioProcessor::createEditor()
{
    return editorFactory != nullptr ? editorFactory (*this) : nullptr;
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

    // A bulk change that overlaps this block makes it silent (checked again at the end).
    const int generationAtStart = patchGeneration.load (std::memory_order_acquire);

    if (clearRequested.exchange (false, std::memory_order_acq_rel))
        clearPerformanceState();

    buffer.clear();

    const auto transport = readHostTransport (getPlayHead());

    keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);

    handleArp (midi, transport, numSamples);
    refreshVoiceParams (transport.bpm);
    handleVoiceMode (midi, numSamples);

    synth.renderNextBlock (buffer, midi, 0, numSamples);

    processMojo (buffer, numSamples);
    processChorus (buffer, numSamples);
    processEcho (buffer, numSamples, transport.bpm);
    processHall (buffer, numSamples);

    auto report = glimmra::applyOutputStage (buffer, numSamples, params[Param::out]);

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

    echo.reset();
    hall.reset();
    chorusStage.reset();
    mojoCircuit.reset();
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
    glimmra::fillVoiceParams (voiceParams, params, bpm);

    // Just-intonation targets come from the notes the voices are sounding, release tails included.
    soundingNotes.fill (false);

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = synth.getVoice (i); voice != nullptr && voice->isVoiceActive())
            if (const int note = voice->getCurrentlyPlayingNote(); note >= 0 && note < 128)
                soundingNotes[(size_t) note] = true;

    glimmra::buildNoteCents (voiceParams.noteCents, params[Param::bloom], soundingNotes, skald.getNoteCents());
}

void KorvanGlimmraAudioProcessor::handleVoiceMode (juce::MidiBuffer& midi, int)
{
    voiceModeStage.process (midi, voiceParams.voiceMode, synth);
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
