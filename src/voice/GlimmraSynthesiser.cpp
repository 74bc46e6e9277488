#include "voice/GlimmraSynthesiser.h"

#include "voice/GlimmraVoice.h"

void GlimmraSynthesiser::prepareVoices (double sampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate (sampleRate);

    for (int i = 0; i < getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<GlimmraVoice*> (getVoice (i)))
            voice->prepare (sampleRate, maxBlockSize);
}
