/*
 * Looks up each parameter id in the tree once, gathering pointers to live values and real-unit
 * limits into two arrays sharing one index.
 */
#include "plugin/ParameterBinding.h"

namespace glimmra
{
ParameterReader readerOf (juce::AudioProcessorValueTreeState& tree)
{
    ParameterReader::Values values {};
    ParameterReader::LimitRow limits {};

    for (std::size_t i = 0; i < kNumParameters; ++i)
    {
        values[i] = tree.getRawParameterValue (kParameterIds[i]);
        jassert (values[i] != nullptr);

        if (const auto* parameter = tree.getParameter (kParameterIds[i]))
        {
            const auto& range = parameter->getNormalisableRange();
            // The default is stored normalised, 0 to 1, so it is converted to the units of start
            // and end.
            limits[i] = { range.start, range.end, parameter->convertFrom0to1 (parameter->getDefaultValue()) };
        }
    }

    return { values, limits };
}
} // namespace glimmra
