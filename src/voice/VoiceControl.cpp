#include "voice/GlimmraVoice.h"

#include "voice/DoubleLanes.h"

#include <cmath>

// The control slice: at every tick the voice works out where its pitch, filter and levels go
// by the slice's end, from its parameters, its card, the player's controllers and its wander.

namespace glimmra
{
namespace
{
constexpr double kTwoPi = juce::MathConstants<double>::twoPi;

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

    const float cutoff = juce::jlimit (20.0f, infoOf (Param::cutoff).end, p.cutoffHz * std::exp2 (offsetSemitones / 12.0f));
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
} // namespace glimmra
