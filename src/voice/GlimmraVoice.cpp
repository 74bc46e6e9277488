#include "voice/GlimmraVoice.h"

#include "voice/GlimmraSound.h"

#include <cmath>

std::atomic<double> GlimmraVoice::lastVoiceHz { 0.0 };

namespace
{
constexpr double kTwoPi = juce::MathConstants<double>::twoPi;

double noteToHz (int note) noexcept { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

/** One-pole approach factor for a block of n samples with time constant tau seconds. */
float approach (int n, double tauSeconds, double sampleRate) noexcept
{
    return (float) (1.0 - std::exp (-n / (tauSeconds * sampleRate)));
}
} // namespace

GlimmraVoice::GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* p)
    : params (p),
      isFirstVoice (index == 0),
      card (glimmra::drawVoiceCard (instrumentSeed, index)),
      wanderRandom (glimmra::wanderSeed (instrumentSeed, index))
{
    jassert (params != nullptr);
    noiseRandomL.setSeedRandomly();
    noiseRandomR.setSeedRandomly();
    phaseRandom.setSeedRandomly();
}

void GlimmraVoice::prepare (double sampleRate, int maxBlockSize)
{
    const int blockSize = juce::jmax (1, maxBlockSize);

    setCurrentPlaybackSampleRate (sampleRate);
    osc1.prepare (sampleRate);
    osc2.prepare (sampleRate);
    subOsc.prepare (sampleRate);
    ampEnv.setSampleRate (sampleRate);
    filterEnv.setSampleRate (sampleRate);
    filter.prepare (sampleRate);
    scratch.setSize (2, blockSize);
    scratch.clear();
}

bool GlimmraVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    // In MONO and LEGATO only the first voice plays; the voice-mode stage feeds it one note.
    return dynamic_cast<GlimmraSound*> (sound) != nullptr && (params->voiceMode == 0 || isFirstVoice);
}

//==============================================================================
void GlimmraVoice::startNote (int midiNoteNumber, float noteVelocity, juce::SynthesiserSound*, int currentPitchWheelPosition)
{
    const bool legato = legatoStart;
    const bool keepFilter = keepFilterState;
    legatoStart = keepFilterState = false;

    targetHz = noteToHz (midiNoteNumber);
    noteNumber = midiNoteNumber;
    velocity = noteVelocity;

    // A fresh note may glide from the most recent note of any voice; a legato transfer or a mono
    // retrigger continues from wherever this voice's pitch is.
    if (! legato && ! keepFilter)
    {
        const double previousHz = lastVoiceHz.load (std::memory_order_relaxed);
        currentHz = (params->glideTime > 0.001f && previousHz > 0.0) ? previousHz : targetHz;
    }

    lastVoiceHz.store (targetHz, std::memory_order_relaxed);
    velocityGain = 0.25f + 0.75f * velocity;

    if (! legato)
        jiCents = (params->overtoneArp && midiNoteNumber >= 0 && midiNoteNumber <= 127)
                      ? params->noteCents[(size_t) midiNoteNumber]
                      : 0.0f;

    pitchWheelMoved (currentPitchWheelPosition);
    setEnvelopes();

    if (legato)
        return; // envelopes, filter and phases run on

    ampEnv.noteOn();
    filterEnv.noteOn();

    if (! keepFilter)
    {
        filter.reset();
        toneStateL = toneStateR = 0.0f;
    }

    // Unison copies start at random phases; copy 0 of each stack runs on from where it was.
    for (auto* stack : { &osc1, &osc2 })
        for (int k = 1; k < SuperOsc::kMaxCopies; ++k)
            stack->oscs[(size_t) k].phase = std::min (phaseRandom.nextFloat(), 0.9999f);
}

void GlimmraVoice::setEnvelopes() noexcept
{
    // The card's timing tolerance lengthens one envelope where it shortens the other.
    const auto amounts = glimmra::BridgeAmounts::from (params->bridge, params->age);
    const float timeScale = 1.0f + 0.1f * card[3] * amounts.effectiveAge;

    const auto& a = params->ampEnvParams;
    ampEnv.setParameters ({ a.attack * timeScale, a.decay * timeScale, a.sustain, a.release * timeScale });

    const auto& f = params->filterEnvParams;
    filterEnv.setParameters ({ f.attack / timeScale, f.decay / timeScale, f.sustain, f.release / timeScale });
}

void GlimmraVoice::stopNote (float, bool allowTailOff)
{
    if (allowTailOff)
    {
        stealMode = StealMode::None;
        legatoStart = keepFilterState = false;
        ampEnv.noteOff();
        filterEnv.noteOff();
        return; // the note ends when the amplitude envelope does
    }

    if (stealMode == StealMode::LegatoTransfer)
    {
        legatoStart = true;
        keepFilterState = false;
    }
    else
    {
        keepFilterState = stealMode == StealMode::MonoRetrigger;
        legatoStart = false;

        if (stealMode == StealMode::PolySteal || stealMode == StealMode::MonoRetrigger)
        {
            // The next note's first sample continues from the old sound's last one; the
            // difference fades out along a raised cosine.
            stealDeltaL = lastOutL;
            stealDeltaR = lastOutR;
            const double fadeSeconds = stealMode == StealMode::PolySteal ? 0.004 : 0.006;
            stealFadeLength = stealFadeRemaining = juce::jmax (1, (int) (fadeSeconds * getSampleRate()));
        }
        else
        {
            lastOutL = lastOutR = 0.0f;
            stealFadeRemaining = 0;
        }

        ampEnv.reset();
        filterEnv.reset();
    }

    stealMode = StealMode::None;
    clearCurrentNote();
}

void GlimmraVoice::pitchWheelMoved (int newPitchWheelValue)
{
    bendSemitones = (float) (newPitchWheelValue - 8192) / 8192.0f * 2.0f;
}

//==============================================================================
void GlimmraVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    if (! ampEnv.isActive())
    {
        if (isVoiceActive())
            clearCurrentNote(); // a note whose envelope has ended holds no voice
        return;
    }

    const int capacity = scratch.getNumSamples();

    if (capacity == 0)
        return; // not prepared

    for (int done = 0; done < numSamples; done += capacity)
        renderBlock (output, startSample + done, juce::jmin (capacity, numSamples - done));
}

void GlimmraVoice::renderBlock (juce::AudioBuffer<float>& output, int startSample, int n)
{
    if (! ampEnv.isActive() || n <= 0)
        return;

    const double sampleRate = getSampleRate();
    const auto& p = *params;

    advanceWander (n);

    // Glide: exponential in hertz. Mono and legato always slide for at least 1.5 ms.
    const double distanceHz = std::abs (currentHz - targetHz);
    double glideSeconds = 0.0;

    if (p.glideTime > 0.001f)
        glideSeconds = p.glideTime;
    else if (p.voiceMode != 0 && distanceHz > 0.0001)
        glideSeconds = 0.0015;

    const bool gliding = glideSeconds > 0.0 && distanceHz > 0.0001;

    if (! gliding)
        currentHz = targetHz;

    const double glideCoefficient = gliding ? std::exp (-1.0 / (glideSeconds * sampleRate)) : 0.0;

    // The LFO runs free per voice and holds one value for the block.
    lfoPhase += n * kTwoPi * p.lfoRateHz / sampleRate;
    while (lfoPhase > kTwoPi)
        lfoPhase -= kTwoPi;
    const float lfo = (float) std::sin (lfoPhase);

    // Just intonation: move towards this note's target with the settle time constant.
    const float jiTarget = (noteNumber >= 0 && noteNumber < 128) ? p.noteCents[(size_t) noteNumber] : 0.0f;
    jiCents += (jiTarget - jiCents) * approach (n, std::max (p.settleTime, 0.02f), sampleRate);

    bridge = glimmra::BridgeAmounts::from (p.bridge, p.age);
    const float age = bridge.effectiveAge;

    const double pitchSemitones = 2.0 * p.lfoToPitch * lfo + bendSemitones
                                  + (drift * (0.5f + 2.5f * age) + jiCents + 4.0f * p.breathAmount * breathWander) / 100.0;
    ratio1 = std::pow (2.0, (card[0] * 7.0 * age / 100.0 + pitchSemitones) / 12.0 + p.osc1Octave);
    ratio2 = std::pow (2.0, ((7.0 * age * card[1] + p.osc2FineCents) / 100.0 + pitchSemitones) / 12.0 + p.osc2Octave);

    // Unison: a plain single copy stays plain; otherwise the 1976 side widens and thickens it.
    const bool plain = p.unisonVoices == 1 && p.stereoWidth <= 0.0001f;
    int copies = p.unisonVoices;

    if (! plain && bridge.vintage > 0.0001f)
        copies = std::max (copies, 3);

    copies = juce::jlimit (1, SuperOsc::kMaxCopies, copies);
    const float detuneCents = p.unisonDetune * 50.0f + (plain ? 0.0f : 4.0f * bridge.vintage);
    spreadWidth = plain ? 0.0f : juce::jlimit (0.0f, 1.0f, p.stereoWidth + 0.32f * bridge.vintage);

    osc1.setSpread (copies, detuneCents, spreadWidth);
    osc2.setSpread (copies, detuneCents, spreadWidth);

    if (! gliding)
        updateIncrements();

    tone.setBlock (bridge, sampleRate);
    renderOscillators (n, gliding, glideCoefficient);
    applyFilter (n, lfo);

    levelGain = std::pow (10.0f, card[4] * 0.8f * age / 20.0f);
    applyAmplifierAndMix (output, startSample, n);

    if (! ampEnv.isActive())
        clearCurrentNote();
}

void GlimmraVoice::advanceWander (int n) noexcept
{
    const double sampleRate = getSampleRate();

    // Drift first, then breath: both draw from the same sequence, in this order.
    driftCountdown -= n;

    if (driftCountdown <= 0)
    {
        driftTarget = wanderRandom.nextFloat() * 2.0f - 1.0f;
        driftCountdown = (int) ((1.0 + 3.0 * wanderRandom.nextDouble()) * sampleRate);
    }

    drift += (driftTarget - drift) * approach (n, 1.5, sampleRate);

    breathCountdown -= n;

    if (breathCountdown <= 0)
    {
        breathTarget = wanderRandom.nextFloat() * 2.0f - 1.0f;
        breathCountdown = (int) ((2.0 + 4.0 * wanderRandom.nextDouble()) * sampleRate);
    }

    breathWander += (breathTarget - breathWander) * approach (n, 2.5, sampleRate);
}

void GlimmraVoice::updateIncrements() noexcept
{
    const double base1 = ratio1 * currentHz;
    const double base2 = ratio2 * currentHz;

    for (int k = 0; k < osc1.numActive; ++k)
    {
        auto& o1 = osc1.oscs[(size_t) k];
        auto& o2 = osc2.oscs[(size_t) k];
        o1.increment = std::clamp (osc1.detuneRatio[(size_t) k] * base1 / o1.sampleRate, 0.0, 0.45);
        o2.increment = std::clamp (osc2.detuneRatio[(size_t) k] * base2 / o2.sampleRate, 0.0, 0.45);
    }

    subOsc.increment = std::clamp (base1 * 0.5 / subOsc.sampleRate, 0.0, 0.45);
}

void GlimmraVoice::renderOscillators (int n, bool gliding, double glideCoefficient) noexcept
{
    const auto& p = *params;
    const int copies = osc1.numActive;

    const auto morph1 = MorphOsc::Morph::from (p.osc1Shape, p.pulseWidth);
    const auto morph2 = MorphOsc::Morph::from (p.osc2Shape, p.pulseWidth);
    const auto subMorph = MorphOsc::Morph::from (1.0f, 0.0f);

    // Each copy's level folded into its left and right gains.
    float gain1L[SuperOsc::kMaxCopies], gain1R[SuperOsc::kMaxCopies];
    float gain2L[SuperOsc::kMaxCopies], gain2R[SuperOsc::kMaxCopies];

    for (int k = 0; k < copies; ++k)
    {
        gain1L[k] = osc1.level[(size_t) k] * osc1.gainL[(size_t) k];
        gain1R[k] = osc1.level[(size_t) k] * osc1.gainR[(size_t) k];
        gain2L[k] = osc2.level[(size_t) k] * osc2.gainL[(size_t) k];
        gain2R[k] = osc2.level[(size_t) k] * osc2.gainR[(size_t) k];
    }

    const bool sync = p.oscSync;
    const bool syncResets = sync && p.osc1On;
    const float crossModDepth = p.crossMod * 0.006f;
    const float mix = p.oscMix;
    const float ring = p.ringMod;
    const float subGain = 0.7f * p.subLevel;
    const float noiseGain = 0.5f * p.noiseLevel;
    const float noiseSpread = spreadWidth;

    float* left = scratch.getWritePointer (0);
    float* right = scratch.getWritePointer (1);
    float envelope = lastFilterEnv;

    for (int i = 0; i < n; ++i)
    {
        if (gliding)
        {
            currentHz = targetHz + (currentHz - targetHz) * glideCoefficient;
            updateIncrements();
        }

        envelope = filterEnv.getNextSample();

        bool wrapped[SuperOsc::kMaxCopies] = {};
        float o1L = 0.0f, o1R = 0.0f, o2L = 0.0f, o2R = 0.0f;

        if (p.osc1On)
        {
            for (int k = 0; k < copies; ++k)
            {
                const float v = osc1.oscs[(size_t) k].process (morph1, 0.0f, sync ? &wrapped[k] : nullptr);
                o1L += v * gain1L[k];
                o1R += v * gain1R[k];
            }
        }

        if (p.osc2On)
        {
            // Cross modulation uses oscillator 1's previous sample.
            const float fm = crossModSample * crossModDepth;

            for (int k = 0; k < copies; ++k)
            {
                auto& osc = osc2.oscs[(size_t) k];

                if (syncResets && wrapped[k])
                {
                    osc.phase = 0.0;
                    osc.syncPending = true;
                }

                const float v = osc.process (morph2, fm, nullptr);
                o2L += v * gain2L[k];
                o2R += v * gain2R[k];
            }
        }

        crossModSample = (o1L + o1R) * 0.5f;

        const float sub = subOsc.process (subMorph, 0.0f, nullptr) * subGain;

        float noiseL = 0.0f, noiseR = 0.0f;

        if (noiseGain > 0.0f)
        {
            const float a = noiseRandomL.nextFloat() * 2.0f - 1.0f;
            const float b = noiseRandomR.nextFloat() * 2.0f - 1.0f;
            noiseL = a * noiseGain;
            noiseR = (a * (1.0f - noiseSpread) + b * noiseSpread) * noiseGain;
        }

        const float mixL = (1.0f - mix) * o1L + mix * o2L;
        const float mixR = (1.0f - mix) * o1R + mix * o2R;
        const float outL = 0.85f * (mixL + ring * (1.55f * o1L * o2L - mixL)) + sub + noiseL;
        const float outR = 0.85f * (mixR + ring * (1.55f * o1R * o2R - mixR)) + sub + noiseR;

        left[i] = tone.process (outL, toneStateL);
        right[i] = tone.process (outR, toneStateR);
    }

    lastFilterEnv = envelope;
}

void GlimmraVoice::applyFilter (int n, float lfo) noexcept
{
    const auto& p = *params;

    const float offsetSemitones = lastFilterEnv * p.filterEnvAmount * 60.0f
                                  + lfo * p.lfoToCutoff * 24.0f
                                  + card[2] * 0.7f * bridge.effectiveAge
                                  + (float) (noteNumber - 60) * p.keyTrack
                                  + velocity * p.velocityToFilter * 48.0f
                                  - 7.0f * bridge.vintage + 6.0f * bridge.modern;

    const float cutoff = juce::jlimit (20.0f, 19000.0f, p.cutoffHz * std::pow (2.0f, offsetSemitones / 12.0f));

    using Mode = juce::dsp::LadderFilterMode;
    const Mode mode = p.filterMode == 0 ? Mode::LPF24
                    : p.filterMode == 1 ? Mode::LPF12
                    : p.filterMode == 2 ? Mode::BPF12
                                        : Mode::HPF12;

    filter.setMode (mode); // the framework changes (and resets) only when the mode differs
    filter.setCutoffFrequencyHz (cutoff);
    filter.setResonance (juce::jlimit (0.0f, 1.0f, p.resonance));
    filter.setDrive (p.filterDrive * (1.0f + 0.6f * bridge.vintage) * (1.0f - 0.15f * bridge.modern));

    filter.process (scratch.getWritePointer (0), scratch.getWritePointer (1), n);
}

void GlimmraVoice::applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int n) noexcept
{
    const float* left = scratch.getReadPointer (0);
    const float* right = scratch.getReadPointer (1);
    const bool stereo = output.getNumChannels() >= 2;
    float* outL = output.getWritePointer (0, startSample);
    float* outR = stereo ? output.getWritePointer (1, startSample) : nullptr;
    const float gain = velocityGain * levelGain;

    for (int i = 0; i < n; ++i)
    {
        const float env = ampEnv.getNextSample() * gain;
        float l = left[i] * env;
        float r = right[i] * env;

        if (stealFadeRemaining > 0)
        {
            if (stealFadeRemaining == stealFadeLength)
            {
                stealDeltaL -= l;
                stealDeltaR -= r;
            }

            const float w = 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * (float) stealFadeRemaining / (float) stealFadeLength);
            l += w * stealDeltaL;
            r += w * stealDeltaR;
            --stealFadeRemaining;
        }

        lastOutL = l;
        lastOutR = r;

        if (stereo)
        {
            outL[i] += l;
            outR[i] += r;
        }
        else
        {
            outL[i] += (l + r) * 0.5f;
        }
    }
}
