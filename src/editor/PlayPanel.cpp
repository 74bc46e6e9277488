#include "editor/PlayPanel.h"
#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
namespace
{
using korvan::withAlphaByte;

// The card as fractions of the editor, and its shadow's reach as a fraction of the editor's height.
constexpr float kCardX = 0.47f, kCardY = 0.115f, kCardW = 0.5f, kCardH = 0.42f, kShadow = 0.012f;

void paintSection (juce::Graphics& g, juce::Rectangle<int> area, const char* title, float titleHeight)
{
    const auto box = area.toFloat();
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x06));
    g.fillRoundedRectangle (box, 8.0f);
    g.setColour (withAlphaByte (korvan::amberDim, 0x59));
    g.drawRoundedRectangle (box, 8.0f, 1.0f);

    g.setColour (withAlphaByte (korvan::textDim, 0x99));
    g.setFont (korvan::labelFont (titleHeight));
    g.drawText (title, box.withTrimmedTop (3.0f).withHeight (1.65f * titleHeight), juce::Justification::centred, false);
}
} // namespace

const std::array<PlayPanel::KnobRow, 7> PlayPanel::kKnobRows { {
    { ids::bendup, "BEND UP", "Full bend of the pitch wheel upward, in semitones" },
    { ids::benddown, "BEND DOWN", "Full bend of the pitch wheel downward, in semitones" },
    { ids::mwvib, "WHEEL VIB", "Mod wheel adds vibrato: at full wheel the LFO's pitch depth grows by this much" },
    { ids::mwcut, "WHEEL CUT", "Mod wheel moves the filter cutoff, up to four octaves either way at full wheel" },
    { ids::atcut, "PRESS CUT", "Pressure (aftertouch) moves the filter cutoff, up to four octaves either way at full pressure" },
    { ids::atvib, "PRESS VIB", "Pressure (aftertouch) adds vibrato: at full pressure the LFO's pitch depth grows by this much" },
    { ids::vellevel, "VEL LEVEL", "How much of a note's level its velocity sets; at zero every note plays at full level" },
} };

PlayPanel::PlayPanel (juce::AudioProcessorValueTreeState& apvts, PlayerSettings& playerSettings, MidiLearn& learn,
                      juce::Component& bubbleParent)
    : settings (playerSettings), midiLearn (learn)
{
    setTitle ("Play settings");
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setOpaque (false);

    int order = 1;
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto& knob = knobs[i];
        const auto& row = kKnobRows[i];
        initKnob (knob, *this, bubbleParent, row.caption);
        knob.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (apvts, row.id, knob.slider);
        knob.slider.getProperties().set (kParameterProperty, row.id);
        knob.slider.setComponentID (row.id);
        knob.slider.setTooltip (row.tooltip);
        knob.slider.setHelpText (row.tooltip);
        if (auto* parameter = apvts.getParameter (row.id))
            knob.slider.setTitle (parameter->getName (64));
        knob.slider.setExplicitFocusOrder (order++);
    }

    initToggle (mpeToggle, "MPE",
                "MPE: every note on a channel of its own, with its own bend, pressure and timbre; "
                "the zones follow the controller's MPE configuration",
                order++);
    mpeToggle.onClick = [this]
    {
        settings.setMpe (mpeToggle.getToggleState());
        repaint (zonesArea); // the zones read brighter while MPE is on
    };

    initSettingKnob (bendRange, "NOTE BEND", "MPE Bend Range",
                     "Pitch bend range of each MPE note, in semitones; an MPE controller may set it too", 96.0, " st");
    bendRange.slider.setExplicitFocusOrder (order++);
    bendRange.slider.onValueChange = [this] { settings.setBendRange (juce::roundToInt (bendRange.slider.getValue())); };

    initSettingKnob (pressureToLevel, "PRESS LEVEL", "MPE Pressure to Level",
                     "How much of an MPE note's level its own pressure controls", 100.0, " %");
    pressureToLevel.slider.setExplicitFocusOrder (order++);
    pressureToLevel.slider.onValueChange = [this] { settings.setPressureToLevel ((float) (pressureToLevel.slider.getValue() / 100.0)); };

    initSettingKnob (pressureToCutoff, "PRESS CUT", "MPE Pressure to Cutoff",
                     "How far an MPE note's own pressure opens its filter; all the way is four octaves at full pressure",
                     100.0, " %");
    pressureToCutoff.slider.setExplicitFocusOrder (order++);
    pressureToCutoff.slider.onValueChange = [this] { settings.setPressureToCutoff ((float) (pressureToCutoff.slider.getValue() / 100.0)); };

    initSettingKnob (timbreToCutoff, "TIMBRE CUT", "MPE Timbre to Cutoff",
                     "How far an MPE note's timbre (the slide, CC 74) swings the filter cutoff; all the way is four octaves either way",
                     100.0, " %");
    timbreToCutoff.slider.setExplicitFocusOrder (order++);
    timbreToCutoff.slider.onValueChange = [this] { settings.setTimbreToCutoff ((float) (timbreToCutoff.slider.getValue() / 100.0)); };

    initToggle (softTakeoverToggle, "SOFT TAKEOVER",
                "A learnt controller leaves its parameter alone until it reaches the parameter's value, "
                "so nothing jumps after a preset change",
                order++);
    softTakeoverToggle.onClick = [this] { midiLearn.setSoftTakeover (softTakeoverToggle.getToggleState()); };

    closeButton.setTooltip ("Close the PLAY settings");
    closeButton.setExplicitFocusOrder (order++);
    closeButton.onClick = [this] { if (onClose) onClose(); };
    addAndMakeVisible (closeButton);

    refresh();
}

void PlayPanel::initSettingKnob (Knob& knob, const juce::String& caption, const juce::String& title,
                                 const juce::String& tooltip, double maximum, const juce::String& unit)
{
    initKnob (knob, *this, *this, caption);
    auto& slider = knob.slider;
    slider.setRange (0.0, maximum, 1.0);
    slider.textFromValueFunction = [unit] (double value) { return juce::String (juce::roundToInt (value)) + unit; };
    slider.setTitle (title);
    slider.setTooltip (tooltip);
    slider.setHelpText (tooltip);
}

void PlayPanel::initToggle (juce::ToggleButton& toggle, const juce::String& text, const juce::String& tooltip, int focusOrder)
{
    toggle.setButtonText (text);
    toggle.setTooltip (tooltip);
    toggle.setHelpText (tooltip);
    toggle.setMouseClickGrabsKeyboardFocus (false);
    toggle.setExplicitFocusOrder (focusOrder);
    toggle.setClickingTogglesState (true);
    addAndMakeVisible (toggle);
}

juce::Rectangle<int> PlayPanel::boundsIn (int editorWidth, int editorHeight)
{
    const float W = (float) editorWidth, H = (float) editorHeight;
    const int shadow = juce::roundToInt (kShadow * H);
    return juce::Rectangle<int> ((int) (kCardX * W), (int) (kCardY * H), (int) (kCardW * W), (int) (kCardH * H)).expanded (shadow);
}

juce::Rectangle<float> PlayPanel::card() const noexcept
{
    // The component is the card grown by its shadow on every side.
    const float H = (float) getHeight() / (kCardH + 2.0f * kShadow);
    return getLocalBounds().toFloat().reduced ((float) juce::roundToInt (kShadow * H));
}

Knob* PlayPanel::findKnob (juce::StringRef parameterId) noexcept
{
    for (size_t i = 0; i < knobs.size(); ++i)
        if (parameterId == juce::StringRef (kKnobRows[i].id))
            return &knobs[i];
    return nullptr;
}

void PlayPanel::refresh()
{
    const bool mpe = settings.mpe.load();
    if (mpe != mpeToggle.getToggleState())
    {
        mpeToggle.setToggleState (mpe, juce::dontSendNotification);
        repaint (zonesArea);
    }
    softTakeoverToggle.setToggleState (midiLearn.isSoftTakeover(), juce::dontSendNotification);

    // A knob in the player's hand keeps its place; the next change after the drag brings it back.
    auto follow = [] (Knob& knob, double value)
    {
        if (! knob.slider.isMouseButtonDown())
            knob.slider.setValue (value, juce::dontSendNotification);
    };
    follow (bendRange, (double) juce::jlimit (0, 96, settings.bendRange.load()));
    follow (pressureToLevel, 100.0 * (double) settings.pressureToLevel.load());
    follow (pressureToCutoff, 100.0 * (double) settings.pressureToCutoff.load());
    follow (timbreToCutoff, 100.0 * (double) settings.timbreToCutoff.load());

    const int lower = settings.lowerZoneMembers.load(), upper = settings.upperZoneMembers.load();
    const auto zones = "LOWER " + (lower > 0 ? juce::String (lower) : juce::String ("OFF")) + "\nUPPER "
                     + (upper > 0 ? juce::String (upper) : juce::String ("OFF"));
    if (zones != zonesText)
    {
        zonesText = zones;
        repaint (zonesArea);
    }
}

void PlayPanel::resized()
{
    const auto c = card();
    const float W = c.getWidth() / kCardW, H = c.getHeight() / kCardH;
    auto at = [c, W, H] (float x, float y, float w, float h)
    {
        return juce::Rectangle<int> ((int) (c.getX() + x * W), (int) (c.getY() + y * H), (int) (w * W), (int) (h * H));
    };

    closeButton.setBounds (at (kCardW - 0.075f, 0.016f, 0.06f, 0.034f));

    // Seven knobs of the main panel's size across the EXPRESSION section.
    expressionBox = at (0.015f, 0.065f, 0.47f, 0.16f);
    for (size_t i = 0; i < knobs.size(); ++i)
        placeKnob (knobs[i], at (0.033f + 0.062f * (float) i, 0.1f, 0.062f, 0.115f));

    // MPE: the switch over its zones, then four knobs a little closer than the row above.
    mpeBox = at (0.015f, 0.24f, 0.315f, 0.16f);
    mpeToggle.setBounds (at (0.025f, 0.285f, 0.07f, 0.036f));
    zonesArea = at (0.025f, 0.33f, 0.07f, 0.05f);
    placeKnob (bendRange, at (0.1f, 0.275f, 0.056f, 0.115f));
    placeKnob (pressureToLevel, at (0.156f, 0.275f, 0.056f, 0.115f));
    placeKnob (pressureToCutoff, at (0.212f, 0.275f, 0.056f, 0.115f));
    placeKnob (timbreToCutoff, at (0.268f, 0.275f, 0.056f, 0.115f));

    learnBox = at (0.34f, 0.24f, 0.145f, 0.16f);
    softTakeoverToggle.setBounds (at (0.347f, 0.285f, 0.131f, 0.036f));
    hintArea = at (0.345f, 0.33f, 0.135f, 0.05f);
}

void PlayPanel::paint (juce::Graphics& g)
{
    using namespace korvan;
    const auto c = card();
    const float H = c.getHeight() / kCardH;
    const int shadow = (int) c.getX();

    if (shadow > 0)
        juce::DropShadow (juce::Colours::black.withAlpha ((juce::uint8) 0xa0), shadow, {}).drawForRectangle (g, c.toNearestInt());

    g.setColour (juce::Colour (0xf5121214));
    g.fillRoundedRectangle (c, 10.0f);
    g.setColour (withAlphaByte (gold, 0x8c));
    g.drawRoundedRectangle (c.reduced (0.5f), 10.0f, 1.4f);

    const auto header = juce::Rectangle<float> (c.getX() + 0.03f * c.getWidth(), c.getY() + 0.012f * H, c.getWidth(), 0.046f * H);
    g.setColour (gold);
    g.setFont (labelFont (0.03f * H));
    g.drawText ("PLAY", header, juce::Justification::centredLeft, false);
    g.setColour (withAlphaByte (textDim, 0xb2));
    g.setFont (labelFont (0.015f * H));
    g.drawText ("HOW YOUR HANDS REACH THE SOUND", header.withTrimmedLeft (0.17f * c.getWidth()),
                juce::Justification::centredLeft, false);

    const float titleHeight = 0.017f * H;
    paintSection (g, expressionBox, "EXPRESSION", titleHeight);
    paintSection (g, mpeBox, "MPE", titleHeight);
    paintSection (g, learnBox, "MIDI LEARN", titleHeight);

    const auto smallFont = labelFont (0.0135f * H);
    g.setFont (smallFont);
    g.setColour (withAlphaByte (textDim, mpeToggle.getToggleState() ? 0xd9 : 0x80));
    g.drawFittedText (zonesText, zonesArea, juce::Justification::centred, 2, 0.7f);
    g.setColour (withAlphaByte (textDim, 0x99));
    const auto firstLine = hintArea.withHeight (hintArea.getHeight() / 2);
    g.drawFittedText ("RIGHT-CLICK ANY CONTROL", firstLine, juce::Justification::centred, 1, 0.6f);
    g.drawFittedText ("TO LEARN A CC", firstLine.translated (0, firstLine.getHeight()), juce::Justification::centred, 1, 0.6f);
}

bool PlayPanel::hitTest (int x, int y)
{
    return card().contains ((float) x, (float) y); // the shadow lets clicks through
}

bool PlayPanel::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        if (onClose)
            onClose();
        return true;
    }

    // The card holds its own Tab order; from the card itself, Tab enters it at the first knob.
    if (key.getKeyCode() == juce::KeyPress::tabKey && hasKeyboardFocus (false))
    {
        firstControl().grabKeyboardFocus();
        return true;
    }
    return false;
}
} // namespace glimmra
