#pragma once

#include "effects/MojoCircuit.h"
#include "engine/EffectStage.h"
#include "engine/PublishedMeters.h"
#include "params/ParameterReader.h"

namespace glimmra
{
/** MOJO in the chain: the harmonic circuit at the mojo control's amount, its glow published for
    the medallion after every block, and at rest (prepare, reset) the glow of a quiet signal. */
class MojoEffect final : public EffectStage
{
public:
    MojoEffect (const ParameterReader& reader, PublishedMeters& meters) noexcept : params (reader), shown (meters) {}

    void prepare (const StageSpec& spec) override
    {
        // The oversampler is rebuilt here; its latency is what the host hears.
        circuit.prepare (spec.sampleRate, spec.maxBlockSize, params[Param::mojo]);
        publishRestingHeat();
    }

    void reset() noexcept override
    {
        circuit.reset();
        publishRestingHeat();
    }

    void process (StageContext& context) noexcept override { processOn (context.buffer, context.numSamples); }

    /** The circuit on the first numSamples samples of a buffer. Audio thread. */
    void processOn (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        if (numSamples <= 0)
            return;

        circuit.process (buffer, numSamples, params[Param::mojo]);
        shown.publishHeat (circuit.getHeat());
    }

    int getLatencySamples() const noexcept { return circuit.getLatencySamples(); }
    void seedDrifts (std::int64_t seed) noexcept { circuit.seedDrifts (seed); }

private:
    void publishRestingHeat() noexcept { shown.publishHeat (0.65f * params[Param::mojo]); }

    const ParameterReader& params;
    PublishedMeters& shown;
    MojoCircuit circuit;
};
} // namespace glimmra
