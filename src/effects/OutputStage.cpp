#include "effects/OutputStage.h"

#include "effects/FastTanh.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
namespace
{
/** The ceiling at a level that stays put, eight samples at a time: y = 1.25 tanh (0.8 level x),
    and 0 where level x is not finite. Each lane does what the one-sample form below does, so the
    samples are the same whichever form makes them. Gives whether a sample was not finite. */
struct Ceiling
{
    static constexpr float kLimit = OutputStage::kLimit;

    static float one (float x, bool& faulty) noexcept
    {
        const bool finite = std::isfinite (x);
        faulty |= ! finite;
        return finite ? kLimit * fastTanh (0.8f * x) : 0.0f;
    }

    static inline __attribute__ ((always_inline)) bool run (float* data, int n, float level) noexcept
    {
        using namespace lanes;
        const Float8 zero = broadcast (0.0f);
        Int8 bad = broadcast (0);
        int i = 0;

        for (; i + kWidth <= n; i += kWidth)
        {
            const Float8 x = load (data + i) * level;
            const Int8 finite = (x - x) == zero; // false for infinities and NaN
            bad |= ~finite;
            store (data + i, select (finite, kLimit * fastTanh (0.8f * x), zero));
        }

        bool faulty = false;

        for (int k = 0; k < kWidth; ++k)
            faulty |= bad[k] != 0;

        for (; i < n; ++i)
            data[i] = one (data[i] * level, faulty);

        return faulty;
    }

    static bool plain (float* data, int n, float level) noexcept { return run (data, n, level); }

#if GLIMMRA_HAS_WIDE_LANES
    GLIMMRA_WIDE_LANES static bool wide (float* data, int n, float level) noexcept { return run (data, n, level); }
#endif
};
} // namespace

OutputReport OutputStage::process (juce::AudioBuffer<float>& buffer, int numSamples, float outDb) noexcept
{
    OutputReport report;

    if (! primed || outDb != lastDb)
    {
        lastDb = outDb;
        targetGain = std::pow (10.0f, outDb / 20.0f);
    }

    if (! primed)
    {
        gain = targetGain;
        primed = true;
    }

    // The level moves sample by sample only while it is on its way; at rest the loop is plain.
    // In double precision: a float one-pole stalls a few millionths short of its target.
    const double start = gain, pole = 1.0 - coefficient;
    const bool moving = gain != targetGain;

    const int numChannels = buffer.getNumChannels();

    for (int ch = 0; ch < numChannels; ++ch)
    {
        float* data = buffer.getWritePointer (ch);
        bool faulty = false;
        double g = start;

        // A non-finite sample is replaced, not skipped.
        if (moving)
        {
            for (int i = 0; i < numSamples; ++i)
            {
                g = targetGain + (g - targetGain) * pole;
                data[i] = Ceiling::one (data[i] * (float) g, faulty);
            }
        }
        else
        {
#if GLIMMRA_HAS_WIDE_LANES
            if (lanes::wideLanesActive())
                faulty = Ceiling::wide (data, numSamples, (float) g);
            else
#endif
                faulty = Ceiling::plain (data, numSamples, (float) g);
        }

        report.faulty |= faulty;

        if (ch == 0)
            gain = g;
    }

    // The blockers' pass: it moves a wave by no more than the mean it takes off, and a wave that
    // sat at the ceiling for seconds on end cannot step beyond it either. Both sides run in one
    // loop, so that each one's wait on its previous sample overlaps the other's.
    const auto block = [this] (DcBlocker& blocker, float x, float& peak) noexcept
    {
        const float y = std::clamp (blocker.process (x, dcPole), -kLimit, kLimit);
        peak = std::max (peak, std::abs (y));
        return y;
    };

    if (numChannels >= 2)
    {
        float* left = buffer.getWritePointer (0);
        float* right = buffer.getWritePointer (1);
        auto blockLeft = dc[0], blockRight = dc[1];
        float peakLeft = 0.0f, peakRight = 0.0f;

        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = block (blockLeft, left[i], peakLeft);
            right[i] = block (blockRight, right[i], peakRight);
        }

        dc[0] = blockLeft;
        dc[1] = blockRight;
        report.peak[0] = peakLeft;
        report.peak[1] = peakRight;
    }
    else if (numChannels == 1)
    {
        float* data = buffer.getWritePointer (0);
        auto blocker = dc[0];
        float peak = 0.0f;

        for (int i = 0; i < numSamples; ++i)
            data[i] = block (blocker, data[i], peak);

        dc[0] = blocker;
        report.peak[0] = peak;
    }

    // Within a billionth of its target the level is on it, and the loop goes back to plain.
    if (moving && std::abs (gain - targetGain) <= 1.0e-9 * targetGain)
        gain = targetGain;

    return report;
}
} // namespace glimmra
