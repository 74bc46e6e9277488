#pragma once

#include "effects/OutputStage.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
class ParameterReader;

/** What a stage is prepared for: the sample rate and the longest block it will be given. */
struct StageSpec
{
    double sampleRate = 44100.0;
    int maxBlockSize = 1;
};

/** One block as the effect chain passes it from stage to stage. Audio thread. */
struct StageContext
{
    juce::AudioBuffer<float>& buffer; ///< the summed voices, processed in place
    int numSamples = 0;               ///< the block's length: the first numSamples samples
    double bpm = 120.0;               ///< the host's tempo for the block
    OutputReport report {};           ///< what the output stage saw (its peaks, a fault)
};

/** A stage of the effect chain after the voices. Every stage reads its controls from the
    parameter reader it was made with; the engine walks the chain in its fixed order, one call
    per stage and block.

    prepare runs while no block does (message thread, or the host's thread that prepares);
    reset and process run on the audio thread, or in the host's reset while no block runs. */
class EffectStage
{
public:
    virtual ~EffectStage() = default;

    /** Sizes the stage for the sample rate and block size and clears it. */
    virtual void prepare (const StageSpec& spec) = 0;

    /** Returns the stage to silence: every tail and memory cleared. */
    virtual void reset() noexcept = 0;

    /** Processes the context's block in place. */
    virtual void process (StageContext& context) noexcept = 0;
};
} // namespace glimmra
