#pragma once

#include "editor/Knob.h"
#include "editor/MenuClick.h"
#include "play/MidiLearn.h"
#include "play/PlayerSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>

namespace glimmra
{
/** The PLAY card that the top bar's PLAY button opens over the right half of the panel: how the
    player's hands reach the sound. Seven knobs for the expression parameters (bend range, mod
    wheel, pressure, velocity), the instance's MPE settings and the soft takeover of MIDI learn.

    The MPE controls are not parameters: they write the instance's PlayerSettings through its
    setters, and refresh() brings them back in line with the atomics when something else (a
    restored state, an MPE configuration message) changed them. Escape or CLOSE call onClose.
    Message thread only. */
class PlayPanel final : public juce::Component
{
public:
    PlayPanel (juce::AudioProcessorValueTreeState&, PlayerSettings&, MidiLearn&, juce::Component& bubbleParent);

    /** One expression knob: the parameter, its caption and its help. */
    struct KnobRow
    {
        const char* id;
        const char* caption;
        const char* tooltip;
    };
    static const std::array<KnobRow, 7> kKnobRows;

    /** The card's place in an editor of this size, as fractions of it. */
    static juce::Rectangle<int> boundsIn (int editorWidth, int editorHeight);

    std::function<void()> onClose;

    /** Shows the player settings and the soft takeover as they stand now. */
    void refresh();

    std::array<Knob, 7>& getKnobs() noexcept { return knobs; }
    Knob* findKnob (juce::StringRef parameterId) noexcept;
    Knob& getBendRangeKnob() noexcept { return bendRange; }
    Knob& getPressureToLevelKnob() noexcept { return pressureToLevel; }
    Knob& getPressureToCutoffKnob() noexcept { return pressureToCutoff; }
    Knob& getTimbreToCutoffKnob() noexcept { return timbreToCutoff; }
    juce::ToggleButton& getMpeToggle() noexcept { return mpeToggle; }
    juce::ToggleButton& getSoftTakeoverToggle() noexcept { return softTakeoverToggle; }
    juce::TextButton& getCloseButton() noexcept { return closeButton; }

    /** The first control Tab reaches from the card, which itself takes the focus when it opens. */
    juce::Component& firstControl() noexcept { return knobs[0].slider; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    bool hitTest (int x, int y) override;

private:
    void initToggle (juce::ToggleButton&, const juce::String& text, const juce::String& tooltip, int focusOrder);
    void initSettingKnob (Knob&, const juce::String& caption, const juce::String& title, const juce::String& tooltip,
                          double maximum, const juce::String& unit);
    juce::Rectangle<float> card() const noexcept;

    PlayerSettings& settings;
    MidiLearn& midiLearn;

    std::array<Knob, 7> knobs;
    Knob bendRange, pressureToLevel, pressureToCutoff, timbreToCutoff;
    MenuToggle mpeToggle, softTakeoverToggle;
    juce::TextButton closeButton { "CLOSE" };

    juce::String zonesText;
    juce::Rectangle<int> expressionBox, mpeBox, learnBox, zonesArea, hintArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlayPanel)
};
} // namespace glimmra
