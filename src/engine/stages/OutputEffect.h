#pragma once

#include "effects/OutputStage.h"
#include "engine/EffectStage.h"
#include "params/ParameterReader.h"

namespace glimmra
{
/** The last stage: output level, ceiling and DC blocker; what it saw goes into the context's
    report, which the engine reads for the meters and the fault guard. */
class OutputEffect final : public EffectStage
{
public:
    explicit OutputEffect (const ParameterReader& reader) noexcept : params (reader) {}

    void prepare (const StageSpec& spec) override { output.prepare (spec.sampleRate); }
    void reset() noexcept override { output.jump(); }

    void process (StageContext& context) noexcept override
    {
        context.report = output.process (context.buffer, context.numSamples, params[Param::out]);
    }

private:
    const ParameterReader& params;
    OutputStage output;
};
} // namespace glimmra
