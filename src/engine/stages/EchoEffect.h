#pragma once

#include "effects/PingPongEcho.h"
#include "engine/EffectStage.h"
#include "params/ParameterReader.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
/** ECHO in the chain: the ping-pong echo at the host's tempo (30 to 300 BPM) and the echo's
    division, level and feedback. */
class EchoEffect final : public EffectStage
{
public:
    explicit EchoEffect (const ParameterReader& reader) noexcept : params (reader) {}

    void prepare (const StageSpec& spec) override { echo.prepare (spec.sampleRate); }
    void reset() noexcept override { echo.reset(); }

    void process (StageContext& context) noexcept override
    {
        EchoSettings settings;
        settings.division = std::clamp (static_cast<int> (std::lround (params[Param::echodiv])), 0, 5);
        settings.bpm = std::clamp (context.bpm, 30.0, 300.0);
        settings.mix = params[Param::echomix];
        settings.feedback = params[Param::echofb];
        echo.process (context.buffer, context.numSamples, settings);
    }

private:
    const ParameterReader& params;
    PingPongEcho echo;
};
} // namespace glimmra
