// The MIDI learn map moving a parameter of a real processor: 7-bit controllers, coarse and fine
// pairs read in 14-bit steps, and soft takeover catching the parameter before it moves it.

#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmra;

TEST (MidiLearn, PairsAndSoftTakeoverMoveTheParameterAsTheControllerSays)
{
    constexpr int kHost = -1; // a step where the host (or the mouse) sets the parameter itself

    struct Step
    {
        int controller; ///< or kHost
        int value;      ///< the controller's value; for kHost the parameter's value is expected
        double expected; ///< the parameter's normalised value after the step; < 0: as it was before
    };

    struct Case
    {
        const char* name;
        bool softTakeover;
        float start; ///< the parameter's normalised value before the first step
        std::vector<Step> steps;
    };

    constexpr double kSame = -1.0;
    const auto coarse = [] (int value) { return value / 127.0; };
    const auto fine = [] (int msb, int lsb) { return (msb * 128 + lsb) / 16383.0; };

    const Case cases[] = {
        { "a 7-bit controller jumps to its value", false, 0.5f, { { 7, 0, 0.0 }, { 7, 127, 1.0 }, { 7, 90, coarse (90) } } },
        { "a fine value completes the coarse one in 14-bit steps",
          false,
          0.5f,
          { { 39, 50, kSame },         // nothing before a coarse value
            { 7, 120, coarse (120) },  // 7-bit until a fine value comes
            { 39, 0, fine (120, 0) },
            { 39, 100, fine (120, 100) },
            { 7, 121, fine (121, 0) }, // a new coarse value starts its 14-bit step again
            { 39, 127, fine (121, 127) },
            { 40, 127, kSame } } },    // the partner of another controller is not this one's
        { "soft takeover waits until the controller passes the parameter",
          true,
          0.5f,
          { { 7, 0, kSame },
            { 7, 40, kSame },
            { 7, 70, coarse (70) }, // passed 0.5 on its way up
            { 7, 80, coarse (80) },
            { kHost, 0, 0.2 },      // moved elsewhere: caught again before the controller moves it
            { 7, 90, kSame },
            { 7, 20, coarse (20) },
            { 7, 30, coarse (30) } } },
        { "soft takeover takes a controller that lands next to the parameter", true, 0.5f,
          { { 7, 64, coarse (64) }, { 7, 100, coarse (100) } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        KorvanGlimmraAudioProcessor processor;
        auto* cutoff = processor.getParameterTree().getParameter ("cutoff");
        auto& learn = processor.getMidiLearn();

        juce::XmlElement stored ("MIDILEARN");
        stored.setAttribute ("softTakeover", c.softTakeover ? 1 : 0);
        auto* map = stored.createNewChildElement ("MAP");
        map->setAttribute ("controller", 7);
        map->setAttribute ("parameter", "cutoff");
        learn.restore (&stored);
        ASSERT_EQ (learn.controllerFor (cutoff->getParameterIndex()), 7);

        cutoff->setValueNotifyingHost (c.start);

        // The parameter keeps values on its own grid (whole hertz): compare on that grid.
        const auto onGrid = [cutoff] (double normalised)
        { return (double) cutoff->convertTo0to1 (cutoff->convertFrom0to1 ((float) normalised)); };

        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const auto& step = c.steps[i];
            SCOPED_TRACE ("step " + std::to_string (i + 1));
            const double before = cutoff->getValue();

            if (step.controller == kHost)
                cutoff->setValueNotifyingHost ((float) step.expected);
            else
                learn.handle (step.controller, step.value);

            EXPECT_NEAR (cutoff->getValue(), step.expected < 0.0 ? before : onGrid (step.expected), 1.0e-6);
        }
    }
}
