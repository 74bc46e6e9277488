#pragma once

#include "effects/GlimmraHall.h"
#include "engine/EffectStage.h"
#include "params/ParameterReader.h"

namespace glimmra
{
/** HALL in the chain: the hall at the reverb's size and level and the bridge. */
class HallEffect final : public EffectStage
{
public:
    explicit HallEffect (const ParameterReader& reader) noexcept : params (reader) {}

    void prepare (const StageSpec& spec) override { hall.prepare (spec.sampleRate); }
    void reset() noexcept override { hall.reset(); }

    void process (StageContext& context) noexcept override
    {
        hall.process (context.buffer, context.numSamples, { params[Param::rvbsize], params[Param::rvbmix], params[Param::bridge] });
    }

private:
    const ParameterReader& params;
    GlimmraHall hall;
};
} // namespace glimmra
