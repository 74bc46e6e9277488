// The processor's parameter layout, built row by row from the parameter table.

#include "plugin/PluginProcessor.h"
#include "params/GuardedParameter.h"
#include "params/ParameterTable.h"
#include "params/ValueText.h"

namespace glimmra
{
namespace
{
// Builds the framework parameter that matches a row's kind; the caller owns the result.
std::unique_ptr<juce::RangedAudioParameter> makeParameter (const glimmra::ParameterInfo& info)
{
    // The version hint is the release that added the parameter: 1 for the original ones, which
    // hosts have stored automation against since the first release.
    const juce::ParameterID id { info.id, info.version };

    switch (info.kind)
    {
        case glimmra::ParameterKind::floating:
        {
            // Copied out of the row so that the lambda holds its own value and keeps no reference
            // to info.
            const auto format = info.format;
            auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction (
                [format] (float value, int) { return glimmra::text::format (format, value); });

            return std::make_unique<glimmra::GuardedFloat> (
                id, info.name, juce::NormalisableRange<float> (info.start, info.end, info.step, info.skew),
                info.defaultValue, attributes);
        }

        case glimmra::ParameterKind::choice:
        {
            juce::StringArray items;

            for (const auto* label : info.choices)
                items.add (label);

            // The row keeps its default as a float, which the table's compile-time checks hold to
            // a whole number inside the item range: Osc 1 Range has 2.0, so item 2, the label 8',
            // is selected.
            return std::make_unique<juce::AudioParameterChoice> (id, info.name, items,
                                                                 static_cast<int> (info.defaultValue));
        }

        case glimmra::ParameterKind::toggle:
            return std::make_unique<glimmra::GuardedBool> (id, info.name, info.defaultValue > 0.5f);

        case glimmra::ParameterKind::integer:
            return std::make_unique<juce::AudioParameterInt> (id, info.name, static_cast<int> (info.start),
                                                              static_cast<int> (info.end),
                                                              static_cast<int> (info.defaultValue));
    }

    // Reached only when kind holds a value outside the enum: a debug build stops here, a release
    // build goes on to return a null pointer.
    jassertfalse;
    return {};
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout KorvanGlimmraAudioProcessor::createLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // Adding in table order gives each parameter its host index, because the rows are checked
    // against GLIMMRA_PARAMETER_LIST when the table is compiled.
    for (const auto& info : glimmra::kParameterTable)
        layout.add (makeParameter (info));

    return layout;
}
} // namespace glimmra
