#include "voice/SpanEnvelope.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace glimmra
{
namespace
{
// The span envelope must give the framework's envelope's values bit for bit, whatever the span
// lengths, however the times change on the way and wherever the notes start and end: the voices'
// sound was voiced on those values.
TEST (SpanEnvelope, GivesTheFrameworkEnvelopesValuesSpanBySpan)
{
    std::mt19937 random (1234);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::uniform_int_distribution<int> spanLength (0, 70);

    const auto someTimes = [&]
    {
        // Zero times (instant stages), a sustain of 0 and of 1 and ordinary values.
        const auto time = [&] { const float u = unit (random); return u < 0.2f ? 0.0f : 0.0005f + 0.02f * u; };
        const float s = unit (random);
        const float sustain = s < 0.15f ? 0.0f : s > 0.85f ? 1.0f : s;
        return juce::ADSR::Parameters { time(), time(), sustain, time() };
    };

    for (int trial = 0; trial < 200; ++trial)
    {
        juce::ADSR reference;
        SpanEnvelope envelope;
        reference.setSampleRate (48000.0);
        envelope.setSampleRate (48000.0);
        const auto first = someTimes();
        reference.setParameters (first);
        envelope.setParameters (first);

        std::vector<float> written (80);
        float lastSkipped = 0.0f, lastReference = 0.0f;

        for (int step = 0; step < 60; ++step)
        {
            const float action = unit (random);

            if (action < 0.1f)
            {
                reference.noteOn();
                envelope.noteOn();
            }
            else if (action < 0.2f)
            {
                reference.noteOff();
                envelope.noteOff();
            }
            else if (action < 0.3f)
            {
                const auto times = someTimes();
                reference.setParameters (times);
                envelope.setParameters (times);
            }
            else if (action < 0.33f)
            {
                reference.reset();
                envelope.reset();
            }

            const int n = spanLength (random);

            if (step % 2 == 0)
            {
                envelope.fill (written.data(), n);

                for (int i = 0; i < n; ++i)
                    ASSERT_EQ (written[(size_t) i], reference.getNextSample()) << "trial " << trial << " step " << step << " sample " << i;
            }
            else
            {
                lastSkipped = envelope.skip (n, lastSkipped);

                for (int i = 0; i < n; ++i)
                    lastReference = reference.getNextSample();

                ASSERT_EQ (lastSkipped, n > 0 ? lastReference : lastSkipped) << "trial " << trial << " step " << step;
            }

            ASSERT_EQ (envelope.isActive(), reference.isActive());
        }
    }
}
} // namespace
} // namespace glimmra
