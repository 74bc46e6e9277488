#include "plugin/PluginProcessor.h"
#include "plugin/ParameterBinding.h"
#include "presets/FactoryBank.h"
#include "presets/PresetSchema.h"

namespace glimmra
{
namespace
{
constexpr int kTeardownHoldTimeoutMs = 2000; ///< how long destruction waits for the message thread
} // namespace

KorvanGlimmraAudioProcessor::KorvanGlimmraAudioProcessor (EditorFactory factory)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, glimmra::schema::kRootType, createLayout()),
      editorFactory (factory),
      params (readerOf (apvts)),
      engine (params, midiLearn, playerSettings)
{
    midiLearn.setParameters (getParameters());

    // The factory bank is read from its files once per process, here on the message thread,
    // so that a host's program change on the audio thread finds it ready.
    glimmra::factoryBank();
}

KorvanGlimmraAudioProcessor::~KorvanGlimmraAudioProcessor()
{
    // Hosts free instances from any thread, often while the message thread keeps running: the
    // parameter tree's timer writes parameter values into the tree there. The message thread is
    // parked from here until teardownHold, declared ahead of the tree, goes with the last member,
    // so no such callback can run over members being destroyed. Should the message thread not
    // answer (it may be blocked waiting for this very thread), destruction goes on unheld.
    teardownHold.hold (kTeardownHoldTimeoutMs);
}

//==============================================================================
const juce::String KorvanGlimmraAudioProcessor::getName() const { return "Korvan Glimmra"; }

void KorvanGlimmraAudioProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    engine.prepare (newSampleRate, maximumExpectedSamplesPerBlock);

    // The oversampler was rebuilt; the host hears its latency, rounded to whole samples.
    if (const int latency = engine.getLatencySamples(); latency != getLatencySamples())
        setLatencySamples (latency);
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
    audioThread.store (juce::Thread::getCurrentThreadId(), std::memory_order_relaxed);

    // After a restore every parameter tells its value once more, from this thread (it writes
    // no value, so the engine reads the same parameters either way).
    if (restoredValuesToAnnounce.exchange (false, std::memory_order_acq_rel))
        announceRestoredValues();

    engine.process (buffer, midi, getPlayHead());
}

bool KorvanGlimmraAudioProcessor::isAudioThread() const noexcept
{
    return juce::Thread::getCurrentThreadId() == audioThread.load (std::memory_order_relaxed);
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
