#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

namespace glimmra::test
{
/** A fresh directory under the system's temporary folder, deleted with everything in it when the
    object goes. */
class ScopedTempDirectory
{
public:
    ScopedTempDirectory();
    ~ScopedTempDirectory();

    const juce::File& get() const noexcept { return directory; }
    juce::File operator/ (const char* name) const { return directory.getChildFile (name); }

    /** Names of the files in the directory, sorted. */
    juce::StringArray listFileNames() const;

    ScopedTempDirectory (const ScopedTempDirectory&) = delete;
    ScopedTempDirectory& operator= (const ScopedTempDirectory&) = delete;

private:
    juce::File directory;
};

/** A WAV file as read back. */
struct WavContents
{
    bool readable = false;
    double sampleRate = 0.0;
    int numChannels = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    juce::AudioBuffer<float> samples;
};

WavContents readWav (const juce::File& file);

/** Writes a MIDI file of the given format; false if the file could not be written. */
bool writeMidiFile (const juce::File& file, const juce::MidiFile& midiFile, int format = 1);
} // namespace glimmra::test
