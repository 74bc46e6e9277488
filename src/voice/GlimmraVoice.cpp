#include "voice/GlimmraVoice.h"

#include "voice/GlimmraSound.h"

#include <cmath>

namespace glimmra
{
namespace
{
double noteToHz (int note) noexcept { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }
} // namespace

// The voice's life: building and seeding it, its notes' starts and stops, and the render loop.

GlimmraVoice::GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* p, glimmra::VoiceContext* sharedContext)
    : params (p),
      context (sharedContext != nullptr ? sharedContext : &ownContext),
      voiceIndex (index),
      isFirstVoice (index == 0),
      card (glimmra::drawVoiceCard (instrumentSeed, index)),
      wanderRandom (glimmra::wanderSeed (instrumentSeed, index))
{
    jassert (params != nullptr);
    noiseRandomL.setSeedRandomly();
    noiseRandomR.setSeedRandomly();
    phaseRandom.setSeedRandomly();
}

void GlimmraVoice::seedRandomness (juce::int64 seed) noexcept
{
    phaseRandom.setSeed (seed);
    noiseRandomL.setSeed (seed + 1);
    noiseRandomR.setSeed (seed + 2);
}

void GlimmraVoice::setInstrumentSeed (juce::int64 instrumentSeed) noexcept
{
    card = glimmra::drawVoiceCard (instrumentSeed, voiceIndex);
    wanderRandom.setSeed (glimmra::wanderSeed (instrumentSeed, voiceIndex));
    drift = driftTarget = breathWander = breathTarget = 0.0f;
    driftCountdown = breathCountdown = 0;
    lfoPhase = 0.0;
    levelAge = -1.0f; // the level trim follows the card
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
        const double previousHz = context->lastStartedHz;
        currentHz = (params->glideTime > 0.001f && previousHz > 0.0) ? previousHz : targetHz;
    }

    context->lastStartedHz = targetHz;

    // The note's channel carries its bend, wheel, timbre and pressure (its own under MPE).
    noteChannel = 1;

    for (int channel = 1; channel <= 16; ++channel)
    {
        if (isPlayingChannel (channel))
        {
            noteChannel = channel;
            break;
        }
    }

    keyPressure = context->expression.at (noteChannel).pressure;

    // Velocity sets the part of the level that velocityToLevel gives it (0.75: a quarter stays).
    const float velocityShare = params->velocityToLevel;
    velocityGain = (1.0f - velocityShare) + velocityShare * velocity;

    if (! legato)
        jiCents = (params->overtoneArp && params->arpNoteCents != nullptr && midiNoteNumber >= 0 && midiNoteNumber <= 127)
                      ? params->arpNoteCents->cents[(size_t) midiNoteNumber]
                      : 0.0f;

    juce::ignoreUnused (currentPitchWheelPosition); // the channel's bend is read at every tick
    setEnvelopes();

    // The note's modulation is worked out at once, not at the next tick. A fresh note sets its
    // pitch, filter and levels at once; a mono retrigger moves the filter it keeps along a ramp;
    // a legato transfer ramps everything, its level included.
    tickNow = true;
    jumpNext = legato ? Jump::none : (keepFilter ? Jump::allButFilter : Jump::all);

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

void GlimmraVoice::aftertouchChanged (int newAftertouchValue)
{
    keyPressure = (float) juce::jlimit (0, 127, newAftertouchValue) / 127.0f;
}

void GlimmraVoice::channelPressureChanged (int newChannelPressureValue)
{
    keyPressure = (float) juce::jlimit (0, 127, newChannelPressureValue) / 127.0f;
}

void GlimmraVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    while (numSamples > 0)
    {
        const int n = beginSpan (startSample, numSamples);

        if (n == 0)
            return;

        renderSpan (output, startSample, n);
        endSpan (n);
        startSample += n;
        numSamples -= n;
    }
}
} // namespace glimmra
