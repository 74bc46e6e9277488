#include "voice/GlimmraVoice.h"

#include "voice/GlimmraSound.h"

GlimmraVoice::GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* p)
    : params (p), voiceIndex (index), isFirstVoice (index == 0), seed (instrumentSeed)
{
    jassert (params != nullptr);
}

void GlimmraVoice::prepare (double sampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate (sampleRate);
    scratch.setSize (2, juce::jmax (1, maxBlockSize));
    scratch.clear();
}

bool GlimmraVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    // In MONO and LEGATO only the first voice plays; the voice-mode stage feeds it one note.
    return dynamic_cast<GlimmraSound*> (sound) != nullptr && (params->voiceMode == 0 || isFirstVoice);
}

void GlimmraVoice::startNote (int, float, juce::SynthesiserSound*, int)
{
    // The sound engine of the voice is not built yet: the note is held silently until released.
}

void GlimmraVoice::stopNote (float, bool)
{
    clearCurrentNote();
}

void GlimmraVoice::renderNextBlock (juce::AudioBuffer<float>&, int, int)
{
}
