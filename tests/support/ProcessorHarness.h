#pragma once

#include "plugin/PluginProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace glimmra::test
{
/** A host play head with settable tempo, position and transport. */
class TestPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    bool hasPosition = true;
    juce::Optional<double> bpm;
    juce::Optional<double> ppq;
    bool playing = false;
};

/** A MIDI message at an absolute sample position of a render. */
struct TimedMidi
{
    int samplePosition = 0;
    juce::MidiMessage message;
};

TimedMidi noteOn (int samplePosition, int note, float velocity = 0.8f, int channel = 1);
TimedMidi noteOff (int samplePosition, int note, int channel = 1);

/** Every parameter's stored (real-unit) value, in host order. */
std::vector<float> rawParameterValues (KorvanGlimmraAudioProcessor& processor);

/** One parameter's stored (real-unit) value. */
float rawParameterValue (KorvanGlimmraAudioProcessor& processor, const char* id);

/** Owns a processor prepared as a host would and renders through it. */
class ProcessorHarness
{
public:
    explicit ProcessorHarness (double sampleRate = 48000.0, int blockSize = 256, int numChannels = 2);

    KorvanGlimmraAudioProcessor& processor() noexcept { return *proc; }
    TestPlayHead& playHead() noexcept { return head; }

    /** Sets a parameter by ID in real units, as presets and the randomiser do. */
    void set (const char* id, float realValue);
    float get (const char* id) const;

    /** Renders numSamples in blocks of the harness's block size (or the sizes given, cycled),
        with events at absolute sample positions from the start of this call. While the play
        head is playing with a position, the position advances with every block. */
    juce::AudioBuffer<float> render (int numSamples, const std::vector<TimedMidi>& events = {},
                                     const std::vector<int>& blockSizes = {});

    /** Processes one block of the given length with the given MIDI (positions within the block). */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);

    double sampleRate() const noexcept { return rate; }
    int blockSize() const noexcept { return block; }

private:
    std::unique_ptr<KorvanGlimmraAudioProcessor> proc;
    TestPlayHead head;
    double rate;
    int block;
    int channels;
};

/** A voice that adds a fixed signal while it holds a note: a sine of the note's pitch at a given
    amplitude, or a constant. It lets the pipeline be measured independently of the real voices.
    onRender, when set, runs at the start of each rendered block (to act during a block). */
class SignalVoice final : public juce::SynthesiserVoice
{
public:
    enum class Kind { sine, constant };

    SignalVoice (Kind signalKind, float signalAmplitude) : kind (signalKind), amplitude (signalAmplitude) {}

    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    void startNote (int note, float, juce::SynthesiserSound*, int) override;
    /** A hard stop frees the voice; a released note keeps sounding when ringOnRelease is set
        (so that it counts as a release tail), otherwise it stops at once. */
    void stopNote (float, bool allowTailOff) override
    {
        if (! (allowTailOff && ringOnRelease))
            clearCurrentNote();
    }
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    std::function<void()> onRender;
    bool ringOnRelease = false;

private:
    Kind kind;
    float amplitude;
    double phase = 0.0, increment = 0.0;
};

/** Replaces the processor's voices with SignalVoices of one kind. */
void useSignalVoices (KorvanGlimmraAudioProcessor& processor, SignalVoice::Kind kind, float amplitude, int count = 8);

// Measurements over a whole channel.
float peakDb (const juce::AudioBuffer<float>& buffer, int channel, int start = 0, int length = -1);
float rmsDb (const juce::AudioBuffer<float>& buffer, int channel, int start = 0, int length = -1);
bool isSilent (const juce::AudioBuffer<float>& buffer);
bool allFinite (const juce::AudioBuffer<float>& buffer);

/** How the host hands over each block's MIDI: one buffer reserved once and reused, or a new
    buffer for every block that has room for what the host put in and nothing more reserved. */
enum class HostMidi { reserved, unreserved };

/** Renders blocks of every size in sizes through a processor prepared for maxBlockSize, and
    returns the number of heap allocations made inside processBlock (filling the host's MIDI
    buffer happens outside and is not counted). Notes are held so that voices render. */
long allocationsWhileProcessing (ProcessorHarness& harness, const std::vector<int>& sizes,
                                 HostMidi hostMidi = HostMidi::reserved);
} // namespace glimmra::test
