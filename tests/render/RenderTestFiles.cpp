/*
 * Gives the render tests a scratch directory, a MIDI writer and a WAV reader. Failures come back
 * as values, false or an unreadable WavContents, so the calling test decides how to report them.
 */
#include "RenderTestFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace glimmra::test
{
ScopedTempDirectory::ScopedTempDirectory()
    : directory (juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getNonexistentChildFile ("glimmra-render-test", {}, false))
{
    directory.createDirectory();
}

ScopedTempDirectory::~ScopedTempDirectory()
{
    directory.deleteRecursively();
}

juce::StringArray ScopedTempDirectory::listFileNames() const
{
    juce::StringArray names;

    for (const auto& entry : juce::RangedDirectoryIterator (directory, false, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getFileName());

    // Directory order differs between file systems. The sort is case-sensitive, and lists compared
    // with this one need the same order.
    names.sort (false);
    return names;
}

WavContents readWav (const juce::File& file)
{
    WavContents contents;
    auto stream = file.createInputStream();

    if (stream == nullptr)
        return contents;

    juce::WavAudioFormat format;
    // The reader takes over the stream; the true has the stream deleted as well when the data is
    // not a WAV file.
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (stream.release(), true));

    if (reader == nullptr)
        return contents;

    contents.readable = true;
    contents.sampleRate = reader->sampleRate;
    contents.numChannels = static_cast<int> (reader->numChannels);
    contents.bitsPerSample = static_cast<int> (reader->bitsPerSample);
    contents.isFloat = reader->usesFloatingPointData;
    contents.samples.setSize (contents.numChannels, static_cast<int> (reader->lengthInSamples));
    reader->read (&contents.samples, 0, contents.samples.getNumSamples(), 0, true, true);
    return contents;
}

bool writeMidiFile (const juce::File& file, const juce::MidiFile& midiFile, int format)
{
    // A juce::FileOutputStream continues at the end of an existing file, so writing the same name
    // twice would append a second MIDI file.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && midiFile.writeTo (stream, format);
}
} // namespace glimmra::test
