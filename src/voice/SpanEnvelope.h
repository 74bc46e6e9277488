#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** The voice's linear attack-decay-sustain-release envelope, stepped a span at a time.

    Per sample it does what the framework's ADSR does (the same rates, the same float steps and
    the same stage changes, so the same values bit for bit), but a span runs as one tight loop
    per stage instead of a dispatch on the stage for every sample: the filter envelope is stepped
    through a whole control slice at each tick and the amplifier envelope is written out for a
    whole span, and most samples of a held note fall in one stage. */
class SpanEnvelope
{
public:
    using Parameters = juce::ADSR::Parameters;

    SpanEnvelope() noexcept { recalculateRates(); }

    void setSampleRate (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    void setParameters (const Parameters& newParameters) noexcept
    {
        parameters = newParameters;
        recalculateRates();
    }

    bool isActive() const noexcept { return stage != Stage::idle; }

    void reset() noexcept
    {
        value = 0.0f;
        stage = Stage::idle;
    }

    void noteOn() noexcept
    {
        if (attackRate > 0.0f)
        {
            stage = Stage::attack;
        }
        else if (decayRate > 0.0f)
        {
            value = 1.0f;
            stage = Stage::decay;
        }
        else
        {
            value = parameters.sustain;
            stage = Stage::sustain;
        }
    }

    /** Starts the release from wherever the envelope stands, over the release time. */
    void noteOff() noexcept
    {
        if (stage == Stage::idle)
            return;

        if (parameters.release > 0.0f)
        {
            releaseRate = (float) (value / (parameters.release * sampleRate));
            stage = Stage::release;
        }
        else
        {
            reset();
        }
    }

    float getNextSample() noexcept
    {
        float out = 0.0f;
        run<true> (&out, 1);
        return out;
    }

    /** Writes the next n values to out. */
    void fill (float* out, int n) noexcept { run<true> (out, n); }

    /** Steps over the next n values and gives the last one (or `otherwise` when n is 0). */
    float skip (int n, float otherwise) noexcept { return n > 0 ? run<false> (nullptr, n) : otherwise; }

private:
    enum class Stage { idle, attack, decay, sustain, release };

    /** Runs n > 0 samples, writing them when asked; gives the last. */
    template <bool write>
    float run (float* out, int n) noexcept
    {
        int i = 0;
        float last = 0.0f;

        while (i < n)
        {
            switch (stage)
            {
                case Stage::idle:
                    if constexpr (write)
                        std::fill (out + i, out + n, 0.0f);
                    return 0.0f;

                case Stage::sustain:
                    value = parameters.sustain;
                    if constexpr (write)
                        std::fill (out + i, out + n, value);
                    return value;

                case Stage::attack:
                    i = ramp<write> (out, i, n, [this]
                    {
                        value += attackRate;

                        if (value >= 1.0f)
                        {
                            value = 1.0f;
                            stage = decayRate > 0.0f ? Stage::decay : Stage::sustain;
                            return true;
                        }

                        return false;
                    });
                    last = value;
                    break;

                case Stage::decay:
                    i = ramp<write> (out, i, n, [this]
                    {
                        value -= decayRate;

                        if (value <= parameters.sustain)
                        {
                            value = parameters.sustain;
                            stage = Stage::sustain;
                            return true;
                        }

                        return false;
                    });
                    last = value;
                    break;

                case Stage::release:
                    i = ramp<write> (out, i, n, [this]
                    {
                        value -= releaseRate;

                        if (value <= 0.0f)
                        {
                            reset();
                            return true;
                        }

                        return false;
                    });
                    last = value;
                    break;
            }
        }

        return last;
    }

    /** Runs one stage's step from sample i until the step says the stage has ended (on the
        sample it gives) or until n, writing the values when asked; gives the sample where it
        stopped. */
    template <bool write, typename Step>
    int ramp (float* out, int i, int n, Step step) noexcept
    {
        while (i < n)
        {
            const bool ended = step();

            if constexpr (write)
                out[i] = value;

            ++i;

            if (ended)
                break;
        }

        return i;
    }

    /** Rates per sample from the times; a time of zero or less makes its stage instant. A
        change of times moves on at once from a stage that can no longer run. */
    void recalculateRates() noexcept
    {
        const auto rate = [this] (float distance, float seconds)
        {
            return seconds > 0.0f ? (float) (distance / (seconds * sampleRate)) : -1.0f;
        };

        attackRate = rate (1.0f, parameters.attack);
        decayRate = rate (1.0f - parameters.sustain, parameters.decay);
        releaseRate = rate (parameters.sustain, parameters.release);

        if (stage == Stage::attack && attackRate <= 0.0f)
            stage = decayRate > 0.0f ? Stage::decay : Stage::sustain;
        else if (stage == Stage::decay && (decayRate <= 0.0f || value <= parameters.sustain))
            stage = Stage::sustain;
        else if (stage == Stage::release && releaseRate <= 0.0f)
            reset();
    }

    Stage stage = Stage::idle;
    Parameters parameters;
    double sampleRate = 44100.0;
    float value = 0.0f, attackRate = 0.0f, decayRate = 0.0f, releaseRate = 0.0f;
};
} // namespace glimmra
