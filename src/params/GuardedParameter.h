#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace glimmra
{
/** A parameter that only ever holds a value it can take. Hosts hand over normalised values
    unchecked. The framework's float parameter clamps infinities and huge values to its range but
    keeps NaN, and its switch keeps any number at all. Right after a value is stored this puts
    NaN back to the parameter's default and anything else into 0..1, so that hosts, the
    parameter tree and saved states read back a sane value. (Choices and integers need no guard:
    the framework rounds them to an item, and NaN lands on the first.)

    The correction is stored silently, without telling the host again: it happens inside the
    host's own call, often on the audio thread. Listeners are still told the value the host
    sent, so a control attached to the parameter may show it until the next change. */
template <typename Base, typename Changed>
class GuardedParameter final : public Base
{
public:
    using Base::Base;

private:
    void valueChanged (Changed) override
    {
        auto& parameter = static_cast<juce::AudioProcessorParameter&> (*this);
        const float normalised = parameter.getValue();

        if (normalised >= 0.0f && normalised <= 1.0f)
            return;

        // Stores the corrected value; the nested call finds it in range and returns.
        parameter.setValue (std::isnan (normalised) ? parameter.getDefaultValue() : juce::jlimit (0.0f, 1.0f, normalised));
    }
};

using GuardedFloat = GuardedParameter<juce::AudioParameterFloat, float>;
using GuardedBool = GuardedParameter<juce::AudioParameterBool, bool>;
} // namespace glimmra
