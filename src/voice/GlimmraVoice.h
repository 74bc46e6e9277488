#pragma once

#include "dsp/DcBlocker.h"
#include "voice/AmplifierLoop.h"
#include "voice/MorphOsc.h"
#include "voice/SourceMixer.h"
#include "voice/SpanEnvelope.h"
#include "voice/StealMode.h"
#include "voice/SuperOsc.h"
#include "voice/VoiceContext.h"
#include "voice/VoiceCharacter.h"
#include "voice/VoiceLadder.h"
#include "voice/VoiceParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra
{
/** One of the eight voices: two unison oscillator stacks, a sub, stereo noise, a ladder filter,
    two envelopes and an LFO, coloured by its own component card. It reads the shared VoiceParams
    record, renders each block into its scratch buffer and adds the result to the output. */
class GlimmraVoice final : public juce::SynthesiserVoice
{
public:
    /** @param index  voice slot 0..7; voice 0 is the one that plays in MONO and LEGATO
        @param instrumentSeed  64-bit seed shared by all voices of one instrument
        @param params  the processor's voice record, refreshed every control tick
        @param context  the control clock and glide memory of the instrument; without one the
                        voice keeps its own */
    GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* params,
                  glimmra::VoiceContext* context = nullptr);

    /** Prepares oscillators, envelopes and filter, and sizes the work buffers for one control
        slice; every render step works on at most one slice, so the host's block size (the
        second argument) does not matter. */
    void prepare (double sampleRate, int maxBlockSize);

    bool canPlaySound (juce::SynthesiserSound*) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound*, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    /** The bend, wheel and timbre of the note's channel are read from the instrument's
        controller table at every tick; these only keep the note's own pressure. */
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void aftertouchChanged (int newAftertouchValue) override;
    void channelPressureChanged (int newChannelPressureValue) override;
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    /** Seeds the start phases and the noise from one number instead of the clock, so that two
        voices built alike render the same samples (for comparisons and reproducible renders). */
    void seedRandomness (juce::int64 seed) noexcept;

    /** Replaces the instrument seed: a new component card and drift sequence, as if the voice
        had been built with this seed. */
    void setInstrumentSeed (juce::int64 instrumentSeed) noexcept;

    /** Whether the commonest voice (single copies, steady pitch, no sync, cross modulation, noise
        or spread) may draw its oscillators straight from their cursors inside the filter's loop.
        On by default; off, every span first makes its oscillators' rows, which gives the same
        samples. */
    void setCursorsAllowed (bool allowed) noexcept { cursorsAllowed = allowed; }

    /** The steps of a render, for a caller that renders several voices together (the
        synthesiser): beginSpan() starts the next span of at most numSamples from startSample
        (working out a new control slice when one is due) and gives its length, 0 when the voice
        has nothing to render; renderSource() then makes the span's source into the scratch
        buffer, or it is made together with other voices' (see VoiceLanes);
        applyAmplifierAndMix() adds it to the output; endSpan() closes it. renderNextBlock() is
        these steps in a loop.

        The source is made in one loop, sample by sample: the oscillators' samples are mixed,
        shaped by the tone stage and filtered. They come from their cursors as the loop goes, for
        a voice that drawsFromCursors(); any other voice first makes them into rows
        (makeOscillatorRows()), which the loop then reads (mixAndFilterRows()). */
    int beginSpan (int startSample, int numSamples) noexcept;
    void renderSource (int numSamples) noexcept;
    void makeOscillatorRows (int numSamples) noexcept;
    void mixAndFilterRows (int numSamples) noexcept;
    void applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept;
    void endSpan (int numSamples) noexcept { sliceRemaining -= numSamples; }

    /** Whether the span that begins now draws its oscillators from their cursors (see
        setCursorsAllowed). */
    bool drawsFromCursors() const noexcept;

    /** Whether this span makes oscillator rows with a sub oscillator that may be made side by
        side with other voices' (steady, and no glide). */
    bool subCanRunInLanes() const noexcept { return ! gliding && subOsc.isSteady() && ! drawsFromCursors(); }

    // The state of the render stages, handed out to a loop that runs the stage (for this voice
    // alone, or beside other voices') and taken back when it has run. Each is valid between
    // beginSpan() and endSpan().

    /** The settings that pick this span's source kernel; voices run side by side share them. */
    MixerKernel mixerKernel() const noexcept { return { tone.mode(), filter.taps(), filter.hasCleanInput() }; }

    /** One side (0 left, 1 right) of the mix, tone stage and filter. */
    MixerSide<float> mixerSide (int side) const noexcept;
    void setMixerSide (int side, const MixerSide<float>& state) noexcept;

    /** The rows this span's mix-and-filter stage reads (made by makeOscillatorRows()) and the
        scratch rows it fills, side by side; oneSided says both sides and the filter's memory of
        them are the same, so that one side may stand for both. */
    struct SourceRows
    {
        const float* osc1[2];
        const float* osc2[2];
        const float* sub;
        const float* noise[2];
        float* out[2];
        bool oneSided;
    };

    SourceRows sourceRows() noexcept;

    /** The scratch row of one side (0 or 1), which the source stage fills. */
    float* scratchRow (int side) noexcept { return scratch.getWritePointer (side); }

    /** The shapes of this slice's oscillators: 0 and 1 the two stacks, 2 the sub. */
    const MorphOsc::Morph& shapeOf (int oscillator) const noexcept
    {
        return oscillator == 0 ? morph1 : (oscillator == 1 ? morph2 : subMorph);
    }

    /** Closes the source stage: oneSided says the scratch's left row stands for both sides. */
    void sourceMade (bool oneSided) noexcept { scratchIsMono = oneSided; }

    /** The oscillators of a voice that drawsFromCursors(), as the source loop draws them: a
        steady cursor on each, and the levels of the two oscillators. */
    struct Cursors
    {
        MorphOsc::SteadyCursor osc1, osc2, sub;
        float gain1, gain2;
    };

    Cursors beginCursors() noexcept;
    /** Takes back the cursors, lastOsc1 being oscillator 1's last sample (what cross
        modulation hears next). */
    void finishCursors (const Cursors& cursors, float lastOsc1) noexcept;

    /** The sub oscillator, steady, and its shape; finishSub() takes it back with its samples
        written into subRow(). */
    MorphOsc::SteadyCursor beginSub() noexcept { return subOsc.beginSteady (subMorph); }
    float* subRow() noexcept { return work.getWritePointer (subWave); }
    void finishSub (const MorphOsc::SteadyCursor& cursor) noexcept;

    /** The amplifier: its level ramp, DC blockers and last samples, the span's source rows, and
        whether a steal's crossfade runs. */
    struct Amplifier
    {
        AmplifierLane<float> state;
        const float* sourceL;
        const float* sourceR;
        bool mono, fading;
    };

    Amplifier amplifier() const noexcept;
    void setAmplifier (const Amplifier& state) noexcept;
    /** The amplitude envelope's next n values. */
    void fillEnvelope (float* out, int n) noexcept { ampEnv.fill (out, n); }

    /** The component tolerances of this voice's card. */
    const glimmra::VoiceCard& getCard() const noexcept { return card; }

    /** How the next hard stop hands the voice over; set by the synthesiser when it takes the
        voice for a new note. */
    StealMode stealMode = StealMode::None;

private:
    /** A value that moves in a straight line across a control slice: before each sample of the
        slice it takes one step, so it reaches its target on the slice's last sample. */
    struct Ramp
    {
        float value = 0.0f, step = 0.0f;

        void to (float target, int length, bool jump) noexcept
        {
            if (jump)
            {
                value = target;
                step = 0.0f;
            }
            else
            {
                step = (target - value) / (float) length;
            }
        }

        bool isZero() const noexcept { return value == 0.0f && step == 0.0f; }
    };

    /** How much of the control state the next tick sets at once instead of ramping. */
    enum class Jump { none, allButFilter, all };

    void renderSpan (juce::AudioBuffer<float>& output, int startSample, int numSamples);
    void beginSlice (int length) noexcept;
    void advanceWander (int numSamples) noexcept;
    void setIncrementTargets (int length, bool jump) noexcept;
    void fillRatios (double* out, double& ratio, double step, int n) noexcept;
    const double* incrementsWhileGliding (const double* ratios, double copyRatio, double scale, int n) noexcept;
    /** Writes the span's noise, its level ramp applied, to left (and to right for a spread voice, else
        right is null); gives the level it ends at. */
    float fillNoise (float* left, float* right, int numSamples) noexcept;
    void renderFromCursors (int numSamples) noexcept;

    /** The loop that mixes, shapes and filters the span's source, its oscillators' samples drawn
        from oscillators (cursors or rows); oneSide says that both sides are the same. Gives the
        oscillators back as the loop leaves them. */
    template <typename Oscillators>
    Oscillators mixAndFilter (Oscillators oscillators, bool oneSide, int numSamples) noexcept;

    /** The row the mix reads for one side (0 or 1) of a source whose left row is leftRow. */
    const float* sourceRow (int leftRow, int side) const noexcept
    {
        return work.getReadPointer (leftRow + (rowsOneSided ? 0 : side));
    }

    void setEnvelopes() noexcept;
    template <bool mono, bool fading>
    void mixSpan (const float* envelope, int offset, float* __restrict outL, float* __restrict outR, int n) noexcept;

    /** What the player's controllers do to this note at the tick that begins now. */
    struct Expressed
    {
        float bendSemitones = 0.0f, vibratoDepth = 0.0f, cutoffSemitones = 0.0f, levelGain = 1.0f;
    };
    Expressed readExpression() const noexcept;

    const VoiceParams* params;
    glimmra::VoiceContext ownContext;
    glimmra::VoiceContext* context;
    const int voiceIndex;
    const bool isFirstVoice;
    glimmra::VoiceCard card;

    SuperOsc osc1, osc2;
    MorphOsc subOsc;

    glimmra::VoiceLadder filter;
    SpanEnvelope ampEnv, filterEnv;

    juce::AudioBuffer<float> scratch;

    // Work space of the oscillator section for one control slice, sized in prepare.
    enum WorkChannel { osc1Left, osc1Right, osc2Left, osc2Right, subWave, crossModFm, noiseLeft, noiseRight, numWorkChannels };
    juce::AudioBuffer<float> work;
    std::vector<double> glideHz, glideIncrements, ratios1, ratios2;
    std::vector<unsigned char> wrapFlags; ///< hard-sync wraps: one row per unison copy, or one lane mask per sample in lanes

    juce::Random noiseRandomL, noiseRandomR, wanderRandom, phaseRandom;

    double targetHz = 440.0, currentHz = 440.0, lfoPhase = 0.0;
    float velocityGain = 1.0f, velocity = 1.0f, lastFilterEnv = 0.0f, lfoValue = 0.0f;
    float keyPressure = 0.0f; ///< this note's pressure: its channel's, or its own key's, whichever came last
    int noteChannel = 1;
    float toneStateL = 0.0f, toneStateR = 0.0f;
    float crossModSample = 0.0f;
    float lastOutL = 0.0f, lastOutR = 0.0f, stealDeltaL = 0.0f, stealDeltaR = 0.0f;

    /** DC blockers between the filter and the amplifier: ring modulation, hard sync and the
        filter's saturation leave a mean that the envelope would otherwise gate into thumps.
        Their state runs on across notes, so a voice that plays the same sound again starts
        already settled. */
    static constexpr double kDcBlockerHz = 4.0;
    DcBlocker dcLeft, dcRight;
    float dcPole = 0.9995f;
    float drift = 0.0f, driftTarget = 0.0f, jiCents = 0.0f, breathWander = 0.0f, breathTarget = 0.0f;
    int noteNumber = 69, driftCountdown = 0, breathCountdown = 0, stealFadeLength = 1, stealFadeRemaining = 0;
    bool legatoStart = false, keepFilterState = false, cursorsAllowed = true;

    // The control slice: ticks come from the instrument's clock (or every period samples of the
    // voice's own); a note start asks for one at once.
    int sliceRemaining = 0;
    juce::uint32 seenTick = 0;
    bool tickNow = true;
    Jump jumpNext = Jump::all;
    double sampleRateCached = 44100.0;

    // Settings of the current slice, shared by the render steps.
    glimmra::BridgeAmounts bridge;
    glimmra::ToneShaper tone;
    MorphOsc::Morph morph1, morph2, subMorph;
    bool gliding = false, noiseOn = false, crossModOn = false;
    bool scratchIsMono = false; ///< the last span left the same samples for both sides in the left channel
    bool subMadeInLanes = false; ///< this span's sub samples are already in their work row
    bool rowsOneSided = false; ///< this span's rows carry the same samples for both sides in their left rows
    double glideCoefficient = 0.0;
    double ratio1 = 1.0, ratio2 = 1.0, ratio1Step = 0.0, ratio2Step = 0.0, ratio1Target = 1.0, ratio2Target = 1.0;
    float spreadWidth = 0.0f, levelGain = 1.0f;
    Ramp mixRamp, ringRamp, subRamp, noiseRamp, crossModRamp, gainRamp;

    // Inputs of the cached per-slice computations, recomputed only when they change.
    int spreadCopies = -1;
    float spreadDetune = -1.0f, spreadWidthIn = -1.0f, toneBridge = -1.0f, levelAge = -1.0f, driveIn = -1.0f;
    float settleIn = -1.0f, settleApproach = 0.0f, driftApproach = 0.0f, breathApproach = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraVoice)
};
// The hand-overs of the stages' state, inline: the kernels that run voices side by side call
// them for every voice at every span.

inline MixerSide<float> GlimmraVoice::mixerSide (int side) const noexcept
{
    const auto amounts = tone.amounts();
    return { mixRamp.value, mixRamp.step, ringRamp.value, ringRamp.step, subRamp.value, subRamp.step,
             side == 0 ? toneStateL : toneStateR, amounts.drive, amounts.makeUp, amounts.pole, amounts.cubic,
             filter.channel (side) };
}

inline void GlimmraVoice::setMixerSide (int side, const MixerSide<float>& state) noexcept
{
    mixRamp.value = state.mix;
    ringRamp.value = state.ring;
    subRamp.value = state.subGain;
    (side == 0 ? toneStateL : toneStateR) = state.toneState;
    filter.setChannel (side, state.filter);
}

inline GlimmraVoice::SourceRows GlimmraVoice::sourceRows() noexcept
{
    return { { sourceRow (osc1Left, 0), sourceRow (osc1Left, 1) },
             { sourceRow (osc2Left, 0), sourceRow (osc2Left, 1) },
             work.getReadPointer (subWave),
             { sourceRow (noiseLeft, 0), sourceRow (noiseLeft, 1) },
             { scratch.getWritePointer (0), scratch.getWritePointer (1) },
             rowsOneSided && filter.channelsInStep() };
}

inline GlimmraVoice::Cursors GlimmraVoice::beginCursors() noexcept
{
    return { osc1.oscs[0].beginSteady (morph1), osc2.oscs[0].beginSteady (morph2), subOsc.beginSteady (subMorph),
             osc1.level[0] * osc1.gainL[0], osc2.level[0] * osc2.gainL[0] };
}

inline void GlimmraVoice::finishCursors (const Cursors& cursors, float lastOsc1) noexcept
{
    osc1.oscs[0].finish (cursors.osc1);
    osc2.oscs[0].finish (cursors.osc2);
    subOsc.finish (cursors.sub);
    crossModSample = (lastOsc1 + lastOsc1) * 0.5f;
}

inline void GlimmraVoice::finishSub (const MorphOsc::SteadyCursor& cursor) noexcept
{
    subOsc.finish (cursor);
    subMadeInLanes = true;
}

inline GlimmraVoice::Amplifier GlimmraVoice::amplifier() const noexcept
{
    const float* left = scratch.getReadPointer (0);
    return { { gainRamp.value, gainRamp.step, dcPole, dcLeft.lastIn, dcLeft.lastOut, dcRight.lastIn, dcRight.lastOut,
               lastOutL, lastOutR },
             left, scratchIsMono ? left : scratch.getReadPointer (1), scratchIsMono, stealFadeRemaining > 0 };
}

inline void GlimmraVoice::setAmplifier (const Amplifier& state) noexcept
{
    const auto& a = state.state;
    gainRamp.value = a.gain;
    dcLeft = { a.inL, a.lastL };
    dcRight = state.mono ? dcLeft : DcBlocker { a.inR, a.lastR };
    lastOutL = a.l;
    lastOutR = a.r;
}
} // namespace glimmra
