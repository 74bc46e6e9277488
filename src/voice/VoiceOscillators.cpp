#include "voice/GlimmraVoice.h"

#include "voice/StackLanes.h"

#include <cstdint>
#include <limits>

// The oscillator section: the span's oscillator, sub and noise rows, made before the source
// loop reads them (for any voice that does not draw its oscillators from their cursors).

namespace glimmra
{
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
} // namespace glimmra
