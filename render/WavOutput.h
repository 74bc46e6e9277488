#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace glimmra::render
{
/** Writes a WAV file so that a file under the target name is always complete: samples go to a
    temporary file beside the target, which replaces the target only on commit. Anything not
    committed is deleted when the object goes. */
class WavOutput
{
public:
    WavOutput() = default;
    ~WavOutput();

    /** Fails when target is a directory or its directory does not exist. */
    static juce::Result checkTarget (const juce::File& target);

    /** Creates the temporary file and the writer. bitsPerSample 32 writes 32-bit float. */
    juce::Result open (const juce::File& target, double sampleRate, int numChannels, int bitsPerSample);

    /** Appends numSamples samples of every channel, from startSample on. */
    juce::Result write (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples);

    /** Completes the file and moves it to the target name. */
    juce::Result commit();

private:
    void discard();

    juce::File targetFile;
    std::unique_ptr<juce::TemporaryFile> temporaryFile;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    juce::FileOutputStream* fileStream = nullptr; ///< owned by writer

    JUCE_DECLARE_NON_COPYABLE (WavOutput)
};
} // namespace glimmra::render
