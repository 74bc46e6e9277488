// Processing a block never touches the heap, whatever size the host asks for.

#include "presets/FactoryBank.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

using namespace glimmra::test;

namespace
{
/** Every size from 1 to 64, then a spread of awkward and round sizes up to 4096. */
std::vector<int> blockSizesUpTo4096()
{
    std::vector<int> sizes;

    for (int n = 1; n <= 64; ++n)
        sizes.push_back (n);

    for (int n = 65; n <= 4096; n = n * 9 / 8 + 7)
        sizes.push_back (n);

    for (int n : { 127, 128, 441, 480, 512, 1000, 1024, 2048, 4095, 4096 })
        sizes.push_back (n);

    return sizes;
}
} // namespace

TEST (RealtimeSafety, ProcessingAllocatesNothingForAnyBlockSize)
{
    using Settings = std::vector<std::pair<const char*, float>>;

    // A light patch and the heaviest one (seven-voice unison on both oscillators, sync, cross
    // and ring modulation, noise, a driven resonant filter swept by envelope and LFO), and the
    // playing tools: the arpeggiator at its busiest, MONO and LEGATO with and without it. All of
    // them run with every effect on: mojo, chorus I+II, echo and hall.
    const Settings effects { { "mojo", 1 }, { "chorus", 3 }, { "echomix", 0.5f }, { "echofb", 0.7f },
                             { "rvbmix", 0.6f }, { "rvbsize", 1 } };
    const std::pair<const char*, Settings> patches[] = {
        { "default", {} },
        { "heavy", { { "uvoices", 7 }, { "width", 1 }, { "osync", 1 }, { "crossmod", 0.7f }, { "ringmod", 0.3f },
                     { "noise", 0.4f }, { "fdrive", 10 }, { "reso", 0.9f }, { "lfocut", 0.5f }, { "bridge", 0.1f } } },
        { "arpeggiated legato", { { "arpon", 1 }, { "arpdiv", 0 }, { "arpsaga", 1 }, { "arpswing", 0.6f }, { "arpoct", 2 },
                                  { "voicemode", 2 }, { "glide", 0.1f }, { "bloom", 1 }, { "breath", 1 } } },
        { "mono overtone", { { "arpon", 1 }, { "arpmode", 4 }, { "arpoct", 2 }, { "voicemode", 1 }, { "uvoices", 7 } } },
        { "mono keys", { { "voicemode", 1 }, { "glide", 0.2f } } },
        { "legato keys", { { "voicemode", 2 }, { "glide", 0.2f } } },
    };

    // Prepared for the largest block, and prepared smaller than what the host then sends; the
    // host's MIDI buffer reserved, or new for every block with no room to spare, so that the
    // arpeggiator's steps and the voice modes' extra note events do not fit in it.
    // Without the counter (sanitiser builds) the same blocks still run under the sanitisers.
    for (const auto& [name, settings] : patches)
    {
        for (int preparedSize : { 4096, 256 })
        {
            for (auto hostMidi : { HostMidi::reserved, HostMidi::unreserved })
            {
                ProcessorHarness h (48000.0, preparedSize);

                for (const auto& [id, value] : effects)
                    h.set (id, value);

                for (const auto& [id, value] : settings)
                    h.set (id, value);

                const long allocations = allocationsWhileProcessing (h, blockSizesUpTo4096(), hostMidi);

                if (ScopedAllocationCount::isAvailable())
                {
                    EXPECT_EQ (allocations, 0) << name << ", prepared for " << preparedSize << ", host MIDI "
                                               << (hostMidi == HostMidi::reserved ? "reserved" : "unreserved");
                }
            }
        }
    }
}

TEST (RealtimeSafety, AProgramChangeOnTheAudioThreadAllocatesNothingAndWaitsForNoOne)
{
    // A host may change the program on its audio thread, as automation. The preset comes from
    // the bank's table read long before, and the bookkeeping goes into the parameter tree without
    // parking the message thread (which, here, is blocked until the audio thread is done: a wait
    // for it would also allocate the message it posts).
    // The first program change of an instance adds the bookkeeping entries to the tree's root,
    // made on the message thread here; from then on they are only overwritten.
    ProcessorHarness h (48000.0, 256);
    h.processor().setCurrentProgram (2);
    long allocations = -1;
    int programAfter = -1;

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        midi.ensureSize (256);
        h.processBlock (buffer, midi); // this thread becomes the audio thread

        ScopedAllocationCount counter;

        for (int program : { 3, 120, glimmra::kNumPresets - 1 })
        {
            h.processor().setCurrentProgram (program);
            h.processBlock (buffer, midi);
        }

        allocations = counter.count();
        programAfter = h.processor().getCurrentProgram();
    });
    audio.join();

    EXPECT_EQ (programAfter, glimmra::kNumPresets - 1);

    if (ScopedAllocationCount::isAvailable())
    {
        EXPECT_EQ (allocations, 0);
    }
}

TEST (RealtimeSafety, TheAllocationCounterSeesAllocations)
{
    if (! ScopedAllocationCount::isAvailable())
        GTEST_SKIP() << "allocation counting is not available in this build";

    // Called through a volatile pointer so that the compiler cannot drop the pair.
    void* (*volatile allocate) (std::size_t) = std::malloc;
    ScopedAllocationCount counter;
    void* memory = allocate (64);
    std::free (memory);
    EXPECT_EQ (counter.count(), 1);
}

TEST (RealtimeSafety, DecayingTailsLeaveNoDenormalsWhenTheHostThreadAllowsThem)
{
    // A host may call with denormal numbers switched on (flush-to-zero and denormals-are-zero
    // off). The hall, the echo and a long release then decay for seconds towards zero, through
    // the range where every operation on such a number can cost a hundred times more. Nothing of
    // that may reach the output: it stays finite, every sample is 0 or a normal number, and the
    // tails end in true silence instead of hanging on at the smallest levels.
    const bool denormalsWereOff = juce::FloatVectorOperations::areDenormalsDisabled();

    struct RestoreFloatingPointMode
    {
        bool off;
        ~RestoreFloatingPointMode() { juce::FloatVectorOperations::disableDenormalisedNumberSupport (off); }
    } restore { denormalsWereOff };

    juce::FloatVectorOperations::disableDenormalisedNumberSupport (false);
    ASSERT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());

    ProcessorHarness h (48000.0, 256);

    // The shortest hall (1.15 s), an echo of a sixteenth at 120 bpm with each repeat 10 dB down,
    // chorus I and a slow release: over the 18 s rendered each falls by more than the 750 dB
    // from full scale to the denormal range (without the processor's own guard against them,
    // the first denormal reaches the output after about 14.5 s).
    for (const auto& [id, value] : { std::pair { "rvbmix", 1.0f }, { "rvbsize", 0.0f }, { "echomix", 0.6f },
                                     { "echofb", 0.3f }, { "echodiv", 0.0f }, { "ar", 2.0f }, { "chorus", 1.0f } })
        h.set (id, value);

    const int rate = 48000;
    const auto output = h.render (18 * rate, { noteOn (0, 48), noteOn (0, 55), noteOn (0, 64), noteOff (rate / 2, 48),
                                               noteOff (rate / 2, 55), noteOff (rate / 2, 64) });

    ASSERT_TRUE (allFinite (output));
    EXPECT_GT (output.getMagnitude (0, rate / 4, rate / 4), 0.05f);

    for (int ch = 0; ch < output.getNumChannels(); ++ch)
        for (int i = 0; i < output.getNumSamples(); ++i)
        {
            const float x = output.getSample (ch, i);
            ASSERT_TRUE (x == 0.0f || std::abs (x) >= std::numeric_limits<float>::min())
                << "channel " << ch << ", sample " << i << ": " << x;
        }

    EXPECT_EQ (output.getMagnitude (17 * rate, rate), 0.0f);
}
