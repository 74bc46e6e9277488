// How a busy voice hands over to a new note, for each kind of takeover.

#include "support/Analysis.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraVoice.h"

#include <gtest/gtest.h>

using namespace glimmra;

namespace
{
struct VoiceRig
{
    VoiceRig()
    {
        params.ampEnvParams = { 0.05f, 0.1f, 0.7f, 0.2f };
        params.osc1Shape = 2.0f / 3.0f;
        params.age = 0.0f;
        voice.prepare (48000.0, 256);
    }

    /** Renders n samples into a fresh buffer. */
    juce::AudioBuffer<float> render (int n)
    {
        juce::AudioBuffer<float> out (2, n);
        out.clear();
        voice.renderNextBlock (out, 0, n);
        return out;
    }

    /** Takes the voice over for a new note the way the synthesiser does. */
    void takeOver (StealMode mode, int note)
    {
        voice.stealMode = mode;
        voice.stopNote (0.0f, false);
        voice.startNote (note, 0.8f, &sound, 8192);
    }

    VoiceParams params;
    GlimmraSound sound;
    GlimmraVoice voice { 2, 77, &params };
};
} // namespace

TEST (Takeover, PolyStealContinuesFromTheOldOutputAndFadesInFourMilliseconds)
{
    VoiceRig rig;
    rig.voice.startNote (48, 0.8f, &rig.sound, 8192);
    const auto before = rig.render (9600);
    const float lastLeft = before.getSample (0, 9599);
    const float ownSlope = glimmra::test::largestStep (before.getReadPointer (0), 9600);

    rig.takeOver (StealMode::PolySteal, 72);
    const auto after = rig.render (960);

    // The new note's first sample sits one ordinary step from the old note's last sample.
    EXPECT_LE (std::abs (after.getSample (0, 0) - lastLeft), ownSlope);
    EXPECT_LE (glimmra::test::largestStep (after.getReadPointer (0), 960), ownSlope * 1.5f);
}

TEST (Takeover, LegatoTransferKeepsTheEnvelopeRunning)
{
    VoiceRig rig;
    rig.voice.startNote (60, 0.8f, &rig.sound, 8192);
    const auto held = rig.render (19200); // well into the sustain
    const float sustainLevel = held.getMagnitude (0, 14400, 4800);

    rig.takeOver (StealMode::LegatoTransfer, 67);
    const auto after = rig.render (960);

    // No new attack: the level stays at the sustain level from the first cycle on.
    EXPECT_GT (after.getMagnitude (0, 0, 240), 0.8f * sustainLevel);
}

TEST (Takeover, HardStopWithoutTakeoverSilencesAndFreesTheVoice)
{
    VoiceRig rig;
    rig.voice.startNote (60, 0.8f, &rig.sound, 8192);
    rig.render (4800);

    rig.voice.stealMode = StealMode::None;
    rig.voice.stopNote (0.0f, false);
    EXPECT_EQ (rig.render (256).getMagnitude (0, 0, 256), 0.0f);

    // The next note starts from silence: no fade of the old output is added.
    rig.voice.startNote (60, 0.8f, &rig.sound, 8192);
    EXPECT_LT (std::abs (rig.render (1).getSample (0, 0)), 0.01f);
}
