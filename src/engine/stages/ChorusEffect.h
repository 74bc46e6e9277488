#pragma once

#include "effects/ChorusStage.h"
#include "engine/EffectStage.h"
#include "params/ParameterReader.h"

namespace glimmra
{
/** CHORUS in the chain: the ensemble set each block from the chorus mode and the bridge. */
class ChorusEffect final : public EffectStage
{
public:
    explicit ChorusEffect (const ParameterReader& reader) noexcept : params (reader) {}

    void prepare (const StageSpec& spec) override { chorus.prepare (spec.sampleRate, spec.maxBlockSize, settings()); }
    void reset() noexcept override { chorus.reset(); }
    void process (StageContext& context) noexcept override { chorus.process (context.buffer, context.numSamples, settings()); }

private:
    ChorusSettings settings() const noexcept { return ChorusSettings::forMode (params[Param::chorus], params[Param::bridge]); }

    const ParameterReader& params;
    ChorusStage chorus;
};
} // namespace glimmra
