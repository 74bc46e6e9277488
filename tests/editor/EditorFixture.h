#pragma once

#include "editor/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "ScopedHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace glimmra::test
{
/** A processor with its editor open at the default size, on the test's message thread, with the
    user's home in a temporary folder so that nothing the editor reads or writes there (user
    presets, favourites) is the real user's. */
struct EditorFixture : ::testing::Test
{
    ScopedHome home;
    std::unique_ptr<KorvanGlimmraAudioProcessor> processor = std::make_unique<KorvanGlimmraAudioProcessor>();
    std::unique_ptr<KorvanGlimmraAudioProcessorEditor> editor;

    void openEditor() { editor = std::make_unique<KorvanGlimmraAudioProcessorEditor> (*processor); }

    void SetUp() override { openEditor(); }
    void TearDown() override { editor.reset(); }

    void setParameter (const char* id, float realValue) { processor->setParameterValue (id, realValue); }

    float parameter (const char* id) const { return processor->getParameterTree().getRawParameterValue (id)->load(); }

    KorvanGlimmraAudioProcessorEditor::Knob& knob (const char* id)
    {
        auto* k = editor->findKnob (id);
        EXPECT_NE (k, nullptr) << id;
        return *k;
    }

    /** A mouse press at a position of a component, delivered straight to its mouseDown. */
    static void click (juce::Component& component, juce::Point<float> position)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, position, juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &component, &component, now, position, now, 1, false);
        component.mouseDown (event);
    }

    /** A whole right-button gesture on a component: press in its middle, a drag of dragBy px
        upward (none for 0) and the release, delivered straight to its handlers as the window would. */
    static void rightClick (juce::Component& component, float dragBy = 0.0f)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const auto down = component.getLocalBounds().getCentre().toFloat();
        const auto moved = down.translated (0.0f, -dragBy);
        const auto mods = juce::ModifierKeys::rightButtonModifier;
        auto event = [&] (juce::Point<float> at, juce::ModifierKeys m, bool dragged)
        {
            return juce::MouseEvent (source, at, m, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, down, now, 1, dragged);
        };
        component.mouseDown (event (down, mods, false));
        if (dragBy != 0.0f)
            component.mouseDrag (event (moved, mods, true));
        component.mouseUp (event (moved, mods, dragBy != 0.0f)); // a release carries the button it releases
    }
};
} // namespace glimmra::test
