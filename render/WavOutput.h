#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace glimmra::render
{
class CheckedFileStream;

/** Writes a WAV file so that a file under the target name is always complete: samples go to a
    temporary file beside the target, which replaces the target only on commit. Anything not
    committed is deleted when the object goes.

    A target that is not a regular file (a pipe, /dev/null, /dev/full) cannot be replaced, and a
    pipe cannot be sought back into for the header: the file is then made complete in the
    temporary folder and copied into the target on commit. Every write, the final flush and the
    close are checked, whatever the target. */
class WavOutput
{
public:
    WavOutput();
    ~WavOutput();

    /** Fails when target is a directory, its directory does not exist, or it is a special file
        other than a character device or a named pipe (a block device, a socket). */
    static juce::Result checkTarget (const juce::File& target);

    /** Creates the temporary file and the writer. bitsPerSample 32 writes 32-bit float. */
    juce::Result open (const juce::File& target, double sampleRate, int numChannels, int bitsPerSample);

    /** Appends numSamples samples of every channel, from startSample on. */
    juce::Result write (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples);

    /** Completes the file and moves or copies it to the target. */
    juce::Result commit();

    /** Removes the temporary file being written, if any. Only async-signal-safe calls: for a
        signal handler that ends the program. */
    static void removePartialFile() noexcept;

private:
    void discard();
    juce::Result failure (const juce::String& reason);

    juce::File targetFile;
    juce::File temporaryFile;
    bool targetIsStream = false; ///< the target is a pipe or device: copied into, not replaced
    std::unique_ptr<CheckedFileStream> stream;
    std::unique_ptr<juce::AudioFormatWriter> writer; ///< writes to stream through a forwarding stream

    JUCE_DECLARE_NON_COPYABLE (WavOutput)
};
} // namespace glimmra::render
