#include "voice/GlimmraVoice.h"

#include "voice/GlimmraSound.h"
#include "voice/DoubleLanes.h"
#include "voice/StackLanes.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace glimmra
{
namespace
{
constexpr double kTwoPi = juce::MathConstants<double>::twoPi;

double noteToHz (int note) noexcept { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

/** The sub oscillator's fixed shape: always the narrow pulse, so it never needs the triangle. */
MorphOsc::Morph subOscillatorMorph() noexcept
{
    auto morph = MorphOsc::Morph::from (1.0f, 0.0f);
    morph.trackTriangle = false;
    return morph;
}

/** One-pole approach factor for a block of n samples with time constant tau seconds. */
float approach (int n, double tauSeconds, double sampleRate) noexcept
{
    return (float) (1.0 - std::exp (-n / (tauSeconds * sampleRate)));
}
} // namespace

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

void GlimmraVoice::prepare (double sampleRate, int)
{
    // Every render step works on at most one control slice.
    const int period = glimmra::controlPeriodFor (sampleRate);
    const int blockSize = period;
    ownContext.controlPeriod = period;

    setCurrentPlaybackSampleRate (sampleRate);
    sampleRateCached = sampleRate;
    osc1.prepare (sampleRate);
    osc2.prepare (sampleRate);
    subOsc.prepare (sampleRate);
    ampEnv.setSampleRate (sampleRate);
    filterEnv.setSampleRate (sampleRate);
    filter.prepare (sampleRate);
    dcPole = DcBlocker::poleFor (kDcBlockerHz, sampleRate);
    dcLeft = dcRight = {};
    scratch.setSize (2, blockSize);
    scratch.clear();
    work.setSize (numWorkChannels, blockSize);
    glideHz.assign ((size_t) blockSize, 0.0);
    glideIncrements.assign ((size_t) blockSize, 0.0);
    ratios1.assign ((size_t) blockSize, 0.0);
    ratios2.assign ((size_t) blockSize, 0.0);
    wrapFlags.assign ((size_t) (std::max (SuperOsc::kMaxCopies, lanes::kMaskBytes) * blockSize), 0);

    // A new rate: every cached per-slice value is worked out again at the next tick.
    sliceRemaining = 0;
    tickNow = true;
    jumpNext = Jump::all;
    spreadCopies = -1;
    toneBridge = levelAge = driveIn = settleIn = -1.0f;
    driftApproach = approach (period, 1.5, sampleRate);
    breathApproach = approach (period, 2.5, sampleRate);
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

GlimmraVoice::Expressed GlimmraVoice::readExpression() const noexcept
{
    const auto& p = *params;
    const auto& table = context->expression;
    const auto& own = table.at (noteChannel);
    const auto share = Expression::wheelShare;
    const auto bendOf = [&p, share] (int wheel)
    {
        const float s = share (wheel);
        return s >= 0.0f ? s * p.bendUpSemitones : s * p.bendDownSemitones;
    };

    Expressed e;
    float wheel = own.wheel;
    float pressure = keyPressure;

    if (const auto* zone = table.zoneOfMember (noteChannel))
    {
        // An MPE note: its own channel bends it over the per-note range, the zone's master channel
        // bends every note of the zone over the instrument's range; the wheel and pressure of the
        // master channel reach every note too. Timbre and pressure have their own routes.
        const auto& master = table.at (zone->getMasterChannel());
        e.bendSemitones = share (own.bend) * (float) juce::jlimit (0, 96, zone->perNotePitchbendRange) + bendOf (master.bend);
        wheel = std::max (wheel, master.wheel);
        pressure = std::max (pressure, master.pressure);
        e.cutoffSemitones = 48.0f * (table.mpe.timbreToCutoff * (own.timbre - 0.5f) * 2.0f + table.mpe.pressureToCutoff * pressure);
        e.levelGain = (1.0f - table.mpe.pressureToLevel) + table.mpe.pressureToLevel * pressure;
    }
    else
    {
        e.bendSemitones = bendOf (own.bend);
    }

    e.vibratoDepth = p.lfoToPitch + p.wheelToVibrato * wheel + p.pressureToVibrato * pressure;
    e.cutoffSemitones += 48.0f * (p.wheelToCutoff * wheel + p.pressureToCutoff * pressure);
    return e;
}


//==============================================================================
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

int GlimmraVoice::beginSpan (int startSample, int numSamples) noexcept
{
    if (scratch.getNumSamples() == 0 || numSamples <= 0)
        return 0; // not prepared, or nothing asked for

    const int period = scratch.getNumSamples();
    const bool clockTicked = context->clocked && seenTick != context->tickSerial;
    const bool sliceEnds = sliceRemaining <= 0 || clockTicked;

    // A voice whose envelope has ended runs on in silence to the end of its slice, and only
    // then gives up its note: its oscillators then always stop on the control grid, and the
    // next note it plays starts from the same phases whatever the host's block size.
    if (! ampEnv.isActive() && ! tickNow && sliceEnds)
    {
        if (isVoiceActive())
            clearCurrentNote();

        return 0;
    }

    if (tickNow || sliceEnds)
    {
        // On the instrument's clock a slice runs to the next tick (a note that starts between
        // ticks gets a shorter first slice); on its own, a voice ticks every period samples.
        const int length = context->clocked ? juce::jlimit (1, period, context->nextTickSample - startSample) : period;
        seenTick = context->tickSerial;
        beginSlice (length);
    }

    return juce::jmin (numSamples, sliceRemaining);
}

void GlimmraVoice::beginSlice (int length) noexcept
{
    const auto jump = jumpNext;
    const bool jumpAll = jump == Jump::all;
    const bool jumpLevels = jump != Jump::none;
    jumpNext = Jump::none;
    tickNow = false;
    sliceRemaining = length;

    const double sampleRate = sampleRateCached;
    const auto& p = *params;
    const bool fullSlice = length == scratch.getNumSamples();

    advanceWander (length);

    // Glide: exponential in hertz, per sample. Mono and legato always slide for at least 1.5 ms.
    const double distanceHz = std::abs (currentHz - targetHz);
    double glideSeconds = 0.0;

    if (p.glideTime > 0.001f)
        glideSeconds = p.glideTime;
    else if (p.voiceMode != 0 && distanceHz > 0.0001)
        glideSeconds = 0.0015;

    gliding = glideSeconds > 0.0 && distanceHz > 0.0001;

    if (! gliding)
        currentHz = targetHz;

    glideCoefficient = gliding ? std::exp (-1.0 / (glideSeconds * sampleRate)) : 0.0;

    // The LFO runs free per voice; its value at the slice's end is where the ramps aim.
    lfoPhase += length * kTwoPi * p.lfoRateHz / sampleRate;
    while (lfoPhase > kTwoPi)
        lfoPhase -= kTwoPi;

    const auto expressed = readExpression();

    if (expressed.vibratoDepth != 0.0f || p.lfoToCutoff != 0.0f)
        lfoValue = (float) std::sin (lfoPhase);

    // Just intonation: move towards this note's target with the settle time constant.
    const float settle = std::max (p.settleTime, 0.02f);

    if (settle != settleIn)
    {
        settleIn = settle;
        settleApproach = approach (scratch.getNumSamples(), settle, sampleRate);
    }

    // An OVERTONE note follows the arpeggiator's own tuning of it, which is set before the note
    // starts and stays after it ends; any other note its just-intonation target.
    float jiTarget = 0.0f;

    if (noteNumber >= 0 && noteNumber < 128)
        jiTarget = (p.overtoneArp && p.arpNoteCents != nullptr) ? p.arpNoteCents->cents[(size_t) noteNumber]
                                                                : p.noteCents[(size_t) noteNumber];
    jiCents += (jiTarget - jiCents) * (fullSlice ? settleApproach : approach (length, settle, sampleRate));

    bridge = glimmra::BridgeAmounts::from (p.bridge, p.age);
    const float age = bridge.effectiveAge;

    // Pitch at the slice's end.
    const double pitchSemitones = 2.0 * expressed.vibratoDepth * lfoValue + expressed.bendSemitones
                                  + (drift * (0.5f + 2.5f * age) + jiCents + 4.0f * p.breathAmount * breathWander) / 100.0;
    const double newRatio1 = std::exp2 ((card[0] * 7.0 * age / 100.0 + pitchSemitones) / 12.0 + p.osc1Octave);
    const double newRatio2 = std::exp2 (((7.0 * age * card[1] + p.osc2FineCents) / 100.0 + pitchSemitones) / 12.0 + p.osc2Octave);

    ratio1 = jumpLevels ? newRatio1 : ratio1Target;
    ratio2 = jumpLevels ? newRatio2 : ratio2Target;
    ratio1Target = newRatio1;
    ratio2Target = newRatio2;
    ratio1Step = (newRatio1 - ratio1) / length;
    ratio2Step = (newRatio2 - ratio2) / length;

    // Unison: a plain single copy stays plain; otherwise the 1976 side widens and thickens it.
    const bool plain = p.unisonVoices == 1 && p.stereoWidth <= 0.0001f;
    int copies = p.unisonVoices;

    if (! plain && bridge.vintage > 0.0001f)
        copies = std::max (copies, 3);

    copies = juce::jlimit (1, SuperOsc::kMaxCopies, copies);
    const float detuneCents = p.unisonDetune * 50.0f + (plain ? 0.0f : 4.0f * bridge.vintage);
    spreadWidth = plain ? 0.0f : juce::jlimit (0.0f, 1.0f, p.stereoWidth + 0.32f * bridge.vintage);
    const int copiesBefore = osc1.numActive;

    if (copies != spreadCopies || detuneCents != spreadDetune || spreadWidth != spreadWidthIn)
    {
        spreadCopies = copies;
        spreadDetune = detuneCents;
        spreadWidthIn = spreadWidth;
        osc1.setSpread (copies, detuneCents, spreadWidth);
        osc2.setSpread (copies, detuneCents, spreadWidth);
    }

    if (gliding)
    {
        // The increments follow the glide sample by sample.
        for (int k = 0; k < osc1.numActive; ++k)
            osc1.oscs[(size_t) k].incrementStep = osc2.oscs[(size_t) k].incrementStep = 0.0;

        subOsc.incrementStep = 0.0;
    }
    else
    {
        // Copies that have just joined the stack start on their pitch.
        for (int k = copiesBefore; k < osc1.numActive; ++k)
            osc1.oscs[(size_t) k].increment = osc2.oscs[(size_t) k].increment = -1.0;

        setIncrementTargets (length, jumpLevels);
    }

    if (p.bridge != toneBridge)
    {
        toneBridge = p.bridge;
        tone.setBlock (bridge, sampleRate);
    }

    // The filter: its envelope runs through the slice, and the cutoff aims at where the
    // envelope, the LFO and the key put it at the slice's end.
    lastFilterEnv = filterEnv.skip (length, lastFilterEnv);

    const float offsetSemitones = lastFilterEnv * p.filterEnvAmount * 60.0f
                                  + lfoValue * p.lfoToCutoff * 24.0f
                                  + card[2] * 0.7f * age
                                  + (float) (noteNumber - 60) * p.keyTrack
                                  + velocity * p.velocityToFilter * 48.0f
                                  - 7.0f * bridge.vintage + 6.0f * bridge.modern
                                  + expressed.cutoffSemitones;

    const float cutoff = juce::jlimit (20.0f, 19000.0f, p.cutoffHz * std::exp2 (offsetSemitones / 12.0f));
    const float resonance = juce::jlimit (0.0f, 1.0f, p.resonance);

    using Mode = juce::dsp::LadderFilterMode;
    filter.setMode (p.filterMode == 0 ? Mode::LPF24 : p.filterMode == 1 ? Mode::LPF12 : p.filterMode == 2 ? Mode::BPF12 : Mode::HPF12);

    if (jumpAll)
        filter.jumpTo (cutoff, resonance);
    else
        filter.rampTo (cutoff, resonance, length);

    const float drive = p.filterDrive * (1.0f + 0.6f * bridge.vintage) * (1.0f - 0.15f * bridge.modern);

    if (drive != driveIn)
    {
        driveIn = drive;
        filter.setDrive (drive);
    }

    morph1 = MorphOsc::Morph::from (p.osc1Shape, p.pulseWidth);
    morph2 = MorphOsc::Morph::from (p.osc2Shape, p.pulseWidth);
    subMorph = subOscillatorMorph();
    morph1.highQuality = morph2.highQuality = subMorph.highQuality = p.highQualityOscillators;

    // The high-quality mode also saturates the filter's input at twice the rate: a bright source
    // at full level would otherwise fold the saturation's harmonics back into the band.
    filter.setCleanInput (p.highQualityOscillators);

    // Levels move along ramps across the slice.
    mixRamp.to (p.oscMix, length, jumpLevels);
    ringRamp.to (p.ringMod, length, jumpLevels);
    subRamp.to (0.7f * p.subLevel, length, jumpLevels);
    noiseRamp.to (0.5f * p.noiseLevel, length, jumpLevels);
    crossModRamp.to (p.osc2On ? p.crossMod * 0.006f : 0.0f, length, jumpLevels);
    noiseOn = ! noiseRamp.isZero();
    crossModOn = ! crossModRamp.isZero();

    if (age != levelAge)
    {
        levelAge = age;
        levelGain = std::pow (10.0f, card[4] * 0.8f * age / 20.0f);
    }

    gainRamp.to (velocityGain * levelGain * expressed.levelGain, length, jumpLevels);
}

void GlimmraVoice::advanceWander (int n) noexcept
{
    const double sampleRate = sampleRateCached;
    const bool fullSlice = n == scratch.getNumSamples();

    // Drift first, then breath: both draw from the same sequence, in this order.
    driftCountdown -= n;

    if (driftCountdown <= 0)
    {
        driftTarget = wanderRandom.nextFloat() * 2.0f - 1.0f;
        driftCountdown = (int) ((1.0 + 3.0 * wanderRandom.nextDouble()) * sampleRate);
    }

    drift += (driftTarget - drift) * (fullSlice ? driftApproach : approach (n, 1.5, sampleRate));

    breathCountdown -= n;

    if (breathCountdown <= 0)
    {
        breathTarget = wanderRandom.nextFloat() * 2.0f - 1.0f;
        breathCountdown = (int) ((2.0 + 4.0 * wanderRandom.nextDouble()) * sampleRate);
    }

    breathWander += (breathTarget - breathWander) * (fullSlice ? breathApproach : approach (n, 2.5, sampleRate));
}

void GlimmraVoice::setIncrementTargets (int length, bool jump) noexcept
{
    // Each copy's increment ramps from where it is to its value at the slice's end; a copy with
    // no pitch yet (a negative increment) starts on it.
    const double sampleRate = sampleRateCached;
    const double base1 = ratio1Target * currentHz;
    const double base2 = ratio2Target * currentHz;

    const auto aim = [length, jump] (MorphOsc& osc, double target) noexcept
    {
        if (jump || osc.increment < 0.0)
        {
            osc.increment = target;
            osc.incrementStep = 0.0;
        }
        else
        {
            osc.incrementStep = (target - osc.increment) / length;
        }

        // The band-limiting step width follows the pitch once it has moved by a tenth of a
        // percent: narrower moves (drift, a vibrato's slice) leave it as it is.
        if (std::abs (osc.increment - osc.stepIncrementLatched()) > 1.0e-3 * osc.increment)
            osc.latchStepWidth();
    };

    for (int k = 0; k < osc1.numActive; ++k)
    {
        aim (osc1.oscs[(size_t) k], std::clamp (osc1.detuneRatio[(size_t) k] * base1 / sampleRate, 0.0, 0.45));
        aim (osc2.oscs[(size_t) k], std::clamp (osc2.detuneRatio[(size_t) k] * base2 / sampleRate, 0.0, 0.45));
    }

    aim (subOsc, std::clamp (base1 * 0.5 / sampleRate, 0.0, 0.45));
}

void GlimmraVoice::fillRatios (double* out, double& ratio, double step, int n) noexcept
{
    double r = ratio;

    for (int i = 0; i < n; ++i)
    {
        r += step;
        out[i] = r;
    }

    ratio = r;
}

const double* GlimmraVoice::incrementsWhileGliding (const double* ratios, double copyRatio, double scale, int n) noexcept
{
    const double sampleRate = sampleRateCached;

    for (int i = 0; i < n; ++i)
        glideIncrements[(size_t) i] = std::clamp (copyRatio * (ratios[i] * glideHz[(size_t) i]) * scale / sampleRate, 0.0, 0.45);

    return glideIncrements.data();
}

void GlimmraVoice::renderSpan (juce::AudioBuffer<float>& output, int startSample, int n)
{
    renderSource (n);
    applyAmplifierAndMix (output, startSample, n);
}

void GlimmraVoice::renderSource (int n) noexcept
{
    if (drawsFromCursors())
    {
        renderFromCursors (n);
        return;
    }

    makeOscillatorRows (n);
    mixAndFilterRows (n);
}

void GlimmraVoice::makeOscillatorRows (int n) noexcept
{
    const auto& p = *params;
    const int copies = osc1.numActive;

    // While gliding, the pitch moves every sample towards the note.
    if (gliding)
    {
        for (int i = 0; i < n; ++i)
        {
            currentHz = targetHz + (currentHz - targetHz) * glideCoefficient;
            glideHz[(size_t) i] = currentHz;
        }

        fillRatios (ratios1.data(), ratio1, ratio1Step, n);
        fillRatios (ratios2.data(), ratio2, ratio2Step, n);
    }

    // With no stereo spread both sides carry the same samples: the right side is then made by
    // copying the left instead of computing it again.
    const bool monoSource = spreadWidth == 0.0f && toneStateL == toneStateR;

    // The sub's row may already hold its samples, made beside other voices' subs.
    for (int ch = 0; ch < numWorkChannels; ++ch)
        if (ch != subWave || ! subMadeInLanes)
            juce::FloatVectorOperations::clear (work.getWritePointer (ch), n);
    float* o1L = work.getWritePointer (osc1Left);
    float* o1R = monoSource ? o1L : work.getWritePointer (osc1Right);
    float* o2L = work.getWritePointer (osc2Left);
    float* o2R = monoSource ? o2L : work.getWritePointer (osc2Right);
    float* const accR1 = monoSource ? nullptr : o1R;
    float* const accR2 = monoSource ? nullptr : o2R;
    float* sub = work.getWritePointer (subWave);
    float* fm = work.getWritePointer (crossModFm);

    // Each oscillator runs through the span in turn. Oscillator 1 goes first: oscillator 2
    // restarts on its copies' wraps and is modulated by its previous sample.
    const bool sync = p.oscSync;
    const size_t rowLength = (size_t) n;

    // A stack of several copies runs them side by side in SIMD lanes (both stacks, or neither:
    // the lanes keep the sync flags as one lane mask per sample, the copies one at a time as one
    // row per copy); a single copy alone.
    const bool stacksInLanes = copies > 1 && StackLanes::available();
    const auto laneInputs = [&] (const float* fmIn, const double* ratios, const unsigned char* restartMasks, unsigned char* wrapMasks)
    {
        StackLanes::Inputs in;
        in.fm = fmIn;
        in.glideRatios = gliding ? ratios : nullptr;
        in.glideHz = gliding ? glideHz.data() : nullptr;
        in.sampleRate = sampleRateCached;
        in.restartMasks = restartMasks;
        in.wrapMasks = wrapMasks;
        return in;
    };

    if (p.osc1On && stacksInLanes)
    {
        StackLanes::process (osc1, morph1, n, o1L, accR1, laneInputs (nullptr, ratios1.data(), nullptr, sync ? wrapFlags.data() : nullptr));
    }
    else if (p.osc1On)
    {
        for (int k = 0; k < copies; ++k)
        {
            auto& osc = osc1.oscs[(size_t) k];
            const float level = osc1.level[(size_t) k];
            osc.processBlock (morph1, n, o1L, accR1, level * osc1.gainL[(size_t) k], level * osc1.gainR[(size_t) k], nullptr,
                              gliding ? incrementsWhileGliding (ratios1.data(), osc1.detuneRatio[(size_t) k], 1.0, n) : nullptr,
                              nullptr, sync ? wrapFlags.data() + (size_t) k * rowLength : nullptr);
        }
    }

    if (p.osc2On)
    {
        // Without cross modulation the extra increment is zero on every sample: none is passed.
        if (crossModOn)
        {
            float depth = crossModRamp.value;
            const float depthStep = crossModRamp.step;
            depth += depthStep;
            fm[0] = crossModSample * depth;

            for (int i = 1; i < n; ++i)
            {
                depth += depthStep;
                fm[i] = ((o1L[i - 1] + o1R[i - 1]) * 0.5f) * depth;
            }

            crossModRamp.value = depth;
        }
        else
        {
            fm = nullptr;
        }

        const bool syncResets = sync && p.osc1On;

        if (stacksInLanes)
            StackLanes::process (osc2, morph2, n, o2L, accR2, laneInputs (fm, ratios2.data(), syncResets ? wrapFlags.data() : nullptr, nullptr));

        for (int k = 0; k < copies && ! stacksInLanes; ++k)
        {
            auto& osc = osc2.oscs[(size_t) k];
            const float level = osc2.level[(size_t) k];
            osc.processBlock (morph2, n, o2L, accR2, level * osc2.gainL[(size_t) k], level * osc2.gainR[(size_t) k], fm,
                              gliding ? incrementsWhileGliding (ratios2.data(), osc2.detuneRatio[(size_t) k], 1.0, n) : nullptr,
                              syncResets ? wrapFlags.data() + (size_t) k * rowLength : nullptr, nullptr);
        }
    }
    else if (crossModOn)
    {
        crossModRamp.value += crossModRamp.step * (float) n;
    }

    crossModSample = (o1L[n - 1] + o1R[n - 1]) * 0.5f;

    if (! subMadeInLanes)
        subOsc.processBlock (subMorph, n, sub, nullptr, 1.0f, 0.0f, nullptr,
                             gliding ? incrementsWhileGliding (ratios1.data(), 1.0, 0.5, n) : nullptr, nullptr, nullptr);

    subMadeInLanes = false;

    // The noise in a loop of its own: each generator's step waits on its previous one.
    if (noiseOn)
        noiseRamp.value = fillNoise (work.getWritePointer (noiseLeft), monoSource ? nullptr : work.getWritePointer (noiseRight), n);

    rowsOneSided = monoSource;
}

namespace
{
/** The framework's random generator, inline: its 48-bit congruential sequence and the very
    floats its nextFloat() gives, without a call into the library for every sample. Two steps
    at once make two chains of seeds (the even samples' and the odd ones') that the processor
    runs side by side, since each step waits on the one before. */
struct NoiseSequence
{
    static constexpr std::uint64_t kMultiplier = 0x5deece66dULL, kIncrement = 11, kMask = 0xffffffffffffULL;
    static constexpr std::uint64_t kMultiplier2 = kMultiplier * kMultiplier;
    static constexpr std::uint64_t kIncrement2 = kIncrement * kMultiplier + kIncrement;

    static std::uint64_t once (std::uint64_t seed) noexcept { return (seed * kMultiplier + kIncrement) & kMask; }
    static std::uint64_t twice (std::uint64_t seed) noexcept { return (seed * kMultiplier2 + kIncrement2) & kMask; }

    /** nextFloat() * 2 - 1 of the generator whose seed has just become seed. */
    static float sample (std::uint64_t seed) noexcept
    {
        float f = (float) (std::uint32_t) (seed >> 16) * (1.0f / 4294967296.0f);
        f = f == 1.0f ? 1.0f - std::numeric_limits<float>::epsilon() : f;
        return f * 2.0f - 1.0f;
    }

    /** Writes n samples to out (when not null) and gives the seed after n steps. */
    static std::uint64_t fill (std::uint64_t seed, float* out, int n) noexcept
    {
        if (n <= 0)
            return seed;

        std::uint64_t even = once (seed), odd = once (even), last = even;
        int i = 0;

        for (; i + 1 < n; i += 2)
        {
            if (out != nullptr)
            {
                out[i] = sample (even);
                out[i + 1] = sample (odd);
            }

            last = odd;
            even = twice (even);
            odd = twice (odd);
        }

        if (i < n)
        {
            if (out != nullptr)
                out[i] = sample (even);

            last = even;
        }

        return last;
    }
};
} // namespace

float GlimmraVoice::fillNoise (float* left, float* right, int n) noexcept
{
    // Both generators step on every sample, so a voice whose spread changes keeps them in step.
    noiseRandomL.setSeed ((juce::int64) NoiseSequence::fill ((std::uint64_t) noiseRandomL.getSeed(), left, n));
    noiseRandomR.setSeed ((juce::int64) NoiseSequence::fill ((std::uint64_t) noiseRandomR.getSeed(), right, n));

    float gain = noiseRamp.value;
    const float step = noiseRamp.step, spread = spreadWidth;

    if (step == 0.0f && n > 0)
    {
        // A level at rest: one step of its ramp gives it, and no sample waits on another.
        gain += step;
        const float g = gain;

        if (right != nullptr)
            for (int i = 0; i < n; ++i)
                right[i] = (left[i] * (1.0f - spread) + right[i] * spread) * g;

        for (int i = 0; i < n; ++i)
            left[i] = left[i] * g;

        return gain;
    }

    for (int i = 0; i < n; ++i)
    {
        gain += step;

        if (right != nullptr)
            right[i] = (left[i] * (1.0f - spread) + right[i] * spread) * gain;

        left[i] = left[i] * gain;
    }

    return gain;
}

bool GlimmraVoice::drawsFromCursors() const noexcept
{
    // A single copy of each oscillator at a steady (or ramping) pitch, no sync, cross modulation
    // or noise, and no stereo spread: the commonest voice.
    const auto& p = *params;
    return cursorsAllowed && ! gliding && ! p.oscSync && ! crossModOn && ! noiseOn && p.osc1On && p.osc2On
           && osc1.numActive == 1 && osc2.numActive == 1 && spreadWidth == 0.0f && toneStateL == toneStateR
           && osc1.oscs[0].isSteady() && osc2.oscs[0].isSteady() && subOsc.isSteady() && filter.channelsInStep();
}

namespace
{
/** Oscillators drawn from their steady cursors as the loop goes: a single copy of each at a
    steady pitch, the same on both sides, and no noise. */
struct CursorOscillators
{
    static constexpr bool twoSides = false;

    GlimmraVoice::Cursors cursors;
    float last1 = 0.0f;

    forcedinline SourceSample<float> at (int, int) noexcept
    {
        // Each sum starts from zero, as an oscillator adds its samples to a cleared row.
        const float s1 = 0.0f + cursors.osc1.next() * cursors.gain1;
        const float s2 = 0.0f + cursors.osc2.next() * cursors.gain2;
        const float subSample = 0.0f + cursors.sub.next() * 1.0f;
        last1 = s1;
        return { s1, s2, subSample, 0.0f };
    }
};

/** Oscillators read from the rows that the oscillator section made beforehand. */
struct RowOscillators
{
    static constexpr bool twoSides = true;

    const GlimmraVoice::SourceRows rows;

    forcedinline SourceSample<float> at (int side, int i) const noexcept
    {
        return { rows.osc1[side][i], rows.osc2[side][i], rows.sub[i], rows.noise[side][i] };
    }
};

/** The source loop for one voice: one side, or both in the same loop. */
template <typename Oscillators>
struct OneVoice
{
    Oscillators& source;
    MixerSide<float>* sides;
    float* const* out;
    bool oneSide;
    int n;

    forcedinline void put (int side, int i, float y) const noexcept { out[side][i] = y; }

    template <ToneShaper::Mode toneMode, VoiceLadder::Taps taps, bool clean>
    forcedinline void go() noexcept
    {
        if (oneSide)
            mixShapeAndFilter<toneMode, taps, clean, 1> (sides, source, *this, n);
        else if constexpr (Oscillators::twoSides)
            mixShapeAndFilter<toneMode, taps, clean, 2> (sides, source, *this, n);
    }
};
} // namespace

MixerSide<float> GlimmraVoice::mixerSide (int side) const noexcept
{
    const auto amounts = tone.amounts();
    return { mixRamp.value, mixRamp.step, ringRamp.value, ringRamp.step, subRamp.value, subRamp.step,
             side == 0 ? toneStateL : toneStateR, amounts.drive, amounts.makeUp, amounts.pole, amounts.cubic,
             filter.channel (side) };
}

void GlimmraVoice::setMixerSide (int side, const MixerSide<float>& state) noexcept
{
    mixRamp.value = state.mix;
    ringRamp.value = state.ring;
    subRamp.value = state.subGain;
    (side == 0 ? toneStateL : toneStateR) = state.toneState;
    filter.setChannel (side, state.filter);
}

GlimmraVoice::SourceRows GlimmraVoice::sourceRows() noexcept
{
    return { { sourceRow (osc1Left, 0), sourceRow (osc1Left, 1) },
             { sourceRow (osc2Left, 0), sourceRow (osc2Left, 1) },
             work.getReadPointer (subWave),
             { sourceRow (noiseLeft, 0), sourceRow (noiseLeft, 1) },
             { scratch.getWritePointer (0), scratch.getWritePointer (1) },
             rowsOneSided && filter.channelsInStep() };
}

GlimmraVoice::Cursors GlimmraVoice::beginCursors() noexcept
{
    return { osc1.oscs[0].beginSteady (morph1), osc2.oscs[0].beginSteady (morph2), subOsc.beginSteady (subMorph),
             osc1.level[0] * osc1.gainL[0], osc2.level[0] * osc2.gainL[0] };
}

void GlimmraVoice::finishCursors (const Cursors& cursors, float lastOsc1) noexcept
{
    osc1.oscs[0].finish (cursors.osc1);
    osc2.oscs[0].finish (cursors.osc2);
    subOsc.finish (cursors.sub);
    crossModSample = (lastOsc1 + lastOsc1) * 0.5f;
}

void GlimmraVoice::finishSub (const MorphOsc::SteadyCursor& cursor) noexcept
{
    subOsc.finish (cursor);
    subMadeInLanes = true;
}

template <typename Oscillators>
Oscillators GlimmraVoice::mixAndFilter (Oscillators oscillators, bool oneSide, int n) noexcept
{
    // The oscillators' work and the mix fill the wait of the filter's feedback, which waits on
    // its own previous sample. Where both sides and the filter's memory of them are the same,
    // one side is filtered and the amplifier reads it for both; oscillators with one side come
    // only to a filter whose memory is in step (see drawsFromCursors()).
    const bool mono = ! Oscillators::twoSides || (oneSide && filter.channelsInStep());
    MixerSide<float> sides[2] { mixerSide (0), mixerSide (1) };
    float* const out[2] { scratch.getWritePointer (0), scratch.getWritePointer (1) };
    OneVoice<Oscillators> run { oscillators, sides, out, mono, n };
    withMixerKernel (mixerKernel(), run);

    setMixerSide (0, sides[0]);
    setMixerSide (1, sides[mono ? 0 : 1]);
    sourceMade (mono);
    return oscillators;
}

void GlimmraVoice::mixAndFilterRows (int n) noexcept
{
    const auto rows = sourceRows();
    mixAndFilter (RowOscillators { rows }, rowsOneSided, n);
}

void GlimmraVoice::renderFromCursors (int n) noexcept
{
    const auto drawn = mixAndFilter (CursorOscillators { beginCursors() }, true, n);
    finishCursors (drawn.cursors, drawn.last1);
}

GlimmraVoice::Amplifier GlimmraVoice::amplifier() const noexcept
{
    const float* left = scratch.getReadPointer (0);
    return { gainRamp.value, gainRamp.step, dcPole, dcLeft, dcRight, lastOutL, lastOutR,
             left, scratchIsMono ? left : scratch.getReadPointer (1), scratchIsMono, stealFadeRemaining > 0 };
}

void GlimmraVoice::setAmplifier (const Amplifier& state) noexcept
{
    gainRamp.value = state.gain;
    dcLeft = state.left;
    dcRight = state.mono ? state.left : state.right;
    lastOutL = state.lastL;
    lastOutR = state.lastR;
}

void GlimmraVoice::applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int n) noexcept
{
    const float* left = scratch.getReadPointer (0);
    const float* right = scratchIsMono ? left : scratch.getReadPointer (1);
    const bool stereo = output.getNumChannels() >= 2;
    float* outL = output.getWritePointer (0, startSample);
    float* outR = stereo ? output.getWritePointer (1, startSample) : nullptr;

    // The envelope is written out a chunk at a time, then the chunk is centred, shaped and mixed
    // in a loop of its own; a steal's crossfade takes the slower loop only while it runs.
    constexpr int kChunk = 64;
    float envelope[kChunk];

    for (int done = 0; done < n;)
    {
        const int m = std::min (kChunk, n - done);
        ampEnv.fill (envelope, m);
        const bool fading = stealFadeRemaining > 0;

        if (scratchIsMono)
            fading ? mixSpan<true, true> (envelope, left + done, left + done, outL + done, outR ? outR + done : nullptr, m)
                   : mixSpan<true, false> (envelope, left + done, left + done, outL + done, outR ? outR + done : nullptr, m);
        else
            fading ? mixSpan<false, true> (envelope, left + done, right + done, outL + done, outR ? outR + done : nullptr, m)
                   : mixSpan<false, false> (envelope, left + done, right + done, outL + done, outR ? outR + done : nullptr, m);

        done += m;
    }

    if (scratchIsMono)
        dcRight = dcLeft; // both sides carried the same samples
}

template <bool mono, bool fading>
void GlimmraVoice::mixSpan (const float* envelope, const float* left, const float* right, float* __restrict outL,
                            float* __restrict outR, int n) noexcept
{
    float gain = gainRamp.value;
    const float gainStep = gainRamp.step;
    const float pole = dcPole;
    auto blockLeft = dcLeft, blockRight = dcRight; // locals stay in registers across the stores
    float l = lastOutL, r = lastOutR;

    for (int i = 0; i < n; ++i)
    {
        gain += gainStep;
        const float env = envelope[i] * gain;
        const float centredL = blockLeft.process (left[i], pole);
        const float centredR = mono ? centredL : blockRight.process (right[i], pole);
        l = centredL * env;
        r = centredR * env;

        if constexpr (fading)
        {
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
        }

        if (outR != nullptr)
        {
            outL[i] += l;
            outR[i] += r;
        }
        else
        {
            outL[i] += (l + r) * 0.5f;
        }
    }

    lastOutL = l;
    lastOutR = r;
    gainRamp.value = gain;
    dcLeft = blockLeft;
    dcRight = blockRight;
}
} // namespace glimmra
