// A unison stack side by side in lanes against its copies one at a time, bit for bit: every
// waveform region in both oscillator qualities, with cross modulation, hard sync and a glide.
// A plain program with no framework and no test library, so that it builds for any processor
// the kernels are written for: the normal builds run it on the host (AVX2, or the baseline), and
// scripts/check-arm.sh cross-builds it for 64-bit ARM and runs it there under emulation (NEON).

#include "voice/DoubleLanes.h"
#include "voice/StackLanes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace glimmra;

namespace
{
constexpr int kBlock = 256;
constexpr double kRate = 48000.0;

void setUp (SuperOsc& stack, int copies, double hz)
{
    stack.prepare (kRate);
    stack.setSpread (copies, 30.0f, 0.8f);

    for (int k = 0; k < copies; ++k)
    {
        auto& osc = stack.oscs[(size_t) k];
        osc.increment = hz * stack.detuneRatio[(size_t) k] / kRate;
        osc.phase = 0.13 * k;
    }
}

struct Case
{
    float shape;
    bool highQuality, modulated, synced, gliding;
};

/** Renders 40 blocks of the case both ways; gives whether every sample agreed. */
bool agrees (const Case& c, int copies)
{
    SuperOsc inLanes, oneByOne;
    setUp (inLanes, copies, 311.0);
    setUp (oneByOne, copies, 311.0);
    auto morph = MorphOsc::Morph::from (c.shape, 0.2f);
    morph.highQuality = c.highQuality;

    std::vector<float> laneL (kBlock), laneR (kBlock), copyL (kBlock), copyR (kBlock), fm (kBlock);
    std::vector<double> ratios (kBlock), hz (kBlock), increments (kBlock);
    std::vector<unsigned char> masks ((size_t) (lanes::kMaskBytes * kBlock)), rows ((size_t) (SuperOsc::kMaxCopies * kBlock));

    for (int i = 0; i < kBlock; ++i)
        fm[(size_t) i] = 0.001f * (float) ((i * 37) % 11 - 5);

    for (int block = 0; block < 40; ++block)
    {
        std::fill (laneL.begin(), laneL.end(), 0.0f);
        std::fill (laneR.begin(), laneR.end(), 0.0f);
        std::fill (copyL.begin(), copyL.end(), 0.0f);
        std::fill (copyR.begin(), copyR.end(), 0.0f);

        // A slave restarts where the pattern says: copy k on samples where (i + 7 k) % 97 == 0.
        std::fill (masks.begin(), masks.end(), 0);
        std::fill (rows.begin(), rows.end(), 0);

        for (int i = 0; i < kBlock && c.synced; ++i)
            for (int k = 0; k < copies; ++k)
                if ((i + 7 * k + block) % 97 == 0)
                {
                    std::memset (masks.data() + (size_t) (lanes::kMaskBytes * i + 4 * k), 0xff, 4);
                    rows[(size_t) (k * kBlock + i)] = 1;
                }

        for (int i = 0; i < kBlock; ++i)
        {
            hz[(size_t) i] = 311.0 * (1.0 + 0.0004 * (block * kBlock + i) / kBlock);
            ratios[(size_t) i] = 1.0;
        }

        StackLanes::Inputs in;
        in.fm = c.modulated ? fm.data() : nullptr;
        in.glideRatios = c.gliding ? ratios.data() : nullptr;
        in.glideHz = c.gliding ? hz.data() : nullptr;
        in.sampleRate = kRate;
        in.restartMasks = c.synced ? masks.data() : nullptr;
        StackLanes::process (inLanes, morph, kBlock, laneL.data(), laneR.data(), in);

        for (int k = 0; k < copies; ++k)
        {
            const float level = oneByOne.level[(size_t) k];

            for (int i = 0; i < kBlock; ++i)
                increments[(size_t) i] = std::clamp ((double) oneByOne.detuneRatio[(size_t) k] * (ratios[(size_t) i] * hz[(size_t) i]) * 1.0 / kRate,
                                                     0.0, 0.45);

            oneByOne.oscs[(size_t) k].processBlock (morph, kBlock, copyL.data(), copyR.data(), level * oneByOne.gainL[(size_t) k],
                                                    level * oneByOne.gainR[(size_t) k], c.modulated ? fm.data() : nullptr,
                                                    c.gliding ? increments.data() : nullptr,
                                                    c.synced ? rows.data() + (size_t) (k * kBlock) : nullptr, nullptr);
        }

        if (std::memcmp (laneL.data(), copyL.data(), sizeof (float) * kBlock) != 0
            || std::memcmp (laneR.data(), copyR.data(), sizeof (float) * kBlock) != 0)
        {
            std::printf ("differs: shape %.3f, %s, %d copies%s%s%s, block %d\n", (double) c.shape,
                         c.highQuality ? "high quality" : "standard", copies, c.modulated ? ", cross modulation" : "",
                         c.synced ? ", sync" : "", c.gliding ? ", glide" : "", block);
            return false;
        }
    }

    return true;
}
} // namespace

int main()
{
    if (! StackLanes::available())
    {
        std::printf ("%s: no side-by-side stacks on this processor; nothing to compare\n", lanes::instructionSetName());
        return 0;
    }

    int cases = 0, failures = 0;

    for (bool highQuality : { false, true })
        for (float shape : { 0.0f, 0.3f, 2.0f / 3.0f, 0.8f, 0.875f, 0.95f, 1.0f })
            for (int variant = 0; variant < 4; ++variant)
                for (int copies : { 2, 5, 7 })
                {
                    const Case c { shape, highQuality, variant == 1 || variant == 3, variant >= 2, variant == 3 };
                    ++cases;
                    failures += agrees (c, copies) ? 0 : 1;
                }

    std::printf ("%s: %d of %d cases give the same samples side by side as one copy at a time\n",
                 lanes::instructionSetName(), cases - failures, cases);
    return failures == 0 ? 0 : 1;
}
