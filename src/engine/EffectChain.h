#pragma once

#include "engine/EffectStage.h"
#include "engine/stages/ChorusEffect.h"
#include "engine/stages/EchoEffect.h"
#include "engine/stages/HallEffect.h"
#include "engine/stages/MojoEffect.h"
#include "engine/stages/OutputEffect.h"

#include <array>

namespace glimmra
{
/** The stages after the voices, in the order they run: mojo, chorus, echo, hall, then the
    output level and ceiling. A new stage is a class of its own (an EffectStage) and one member
    and one entry in the list below. Thread of each call as in EffectStage. */
class EffectChain
{
public:
    EffectChain (const ParameterReader& params, PublishedMeters& meters) noexcept
        : mojo (params, meters), chorus (params), echo (params), hall (params), output (params)
    {
    }

    void prepare (const StageSpec& spec)
    {
        for (auto* stage : stages)
            stage->prepare (spec);
    }

    void reset() noexcept
    {
        for (auto* stage : stages)
            stage->reset();
    }

    void process (StageContext& context) noexcept
    {
        for (auto* stage : stages)
            stage->process (context);
    }

    MojoEffect& getMojo() noexcept { return mojo; }
    const MojoEffect& getMojo() const noexcept { return mojo; }

private:
    MojoEffect mojo;
    ChorusEffect chorus;
    EchoEffect echo;
    HallEffect hall;
    OutputEffect output;

    /** The order every block runs in. */
    const std::array<EffectStage*, 5> stages { &mojo, &chorus, &echo, &hall, &output };
};
} // namespace glimmra
