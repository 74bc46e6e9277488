#include "WavOutput.h"

namespace glimmra::render
{
WavOutput::~WavOutput()
{
    discard();
}

void WavOutput::discard()
{
    writer.reset(); // closes the stream, so the temporary file can be deleted
    fileStream = nullptr;
    temporaryFile.reset();
}

juce::Result WavOutput::checkTarget (const juce::File& target)
{
    if (target.isDirectory())
        return juce::Result::fail ("output " + target.getFullPathName() + " is a directory");

    if (! target.getParentDirectory().isDirectory())
        return juce::Result::fail ("cannot write " + target.getFullPathName() + ": directory "
                                   + target.getParentDirectory().getFullPathName() + " does not exist");

    return juce::Result::ok();
}

juce::Result WavOutput::open (const juce::File& target, double sampleRate, int numChannels, int bitsPerSample)
{
    discard();

    if (auto result = checkTarget (target); result.failed())
        return result;

    targetFile = target;
    temporaryFile = std::make_unique<juce::TemporaryFile> (target);

    auto stream = std::make_unique<juce::FileOutputStream> (temporaryFile->getFile());

    if (! stream->openedOk())
    {
        const auto reason = stream->getStatus().getErrorMessage();
        stream.reset();
        discard();
        return juce::Result::fail ("cannot write in " + target.getParentDirectory().getFullPathName() + ": " + reason);
    }

    juce::WavAudioFormat format;
    auto* rawStream = stream.get();
    writer.reset (format.createWriterFor (rawStream, sampleRate, static_cast<unsigned int> (numChannels),
                                          bitsPerSample, {}, 0));

    if (writer == nullptr)
    {
        stream.reset(); // the format leaves the stream with the caller when it refuses
        discard();
        return juce::Result::fail ("cannot write a WAV file with " + juce::String (bitsPerSample) + " bits at "
                                   + juce::String (sampleRate) + " Hz");
    }

    fileStream = rawStream;
    stream.release(); // now owned by the writer
    return juce::Result::ok();
}

juce::Result WavOutput::write (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (writer == nullptr)
        return juce::Result::fail ("no output file is open");

    if (numSamples > 0 && ! writer->writeFromAudioSampleBuffer (buffer, startSample, numSamples))
        return juce::Result::fail ("writing " + targetFile.getFullPathName() + " failed (disk full?)");

    return juce::Result::ok();
}

juce::Result WavOutput::commit()
{
    if (writer == nullptr)
        return juce::Result::fail ("no output file is open");

    const bool headerWritten = writer->flush();
    fileStream->flush();

    if (! headerWritten || fileStream->getStatus().failed())
    {
        const auto reason = fileStream->getStatus().getErrorMessage();
        discard();
        return juce::Result::fail ("writing " + targetFile.getFullPathName() + " failed" + (reason.isEmpty() ? juce::String() : ": " + reason));
    }

    writer.reset();
    fileStream = nullptr;

    if (! temporaryFile->overwriteTargetFileWithTemporary())
    {
        discard();
        return juce::Result::fail ("cannot replace " + targetFile.getFullPathName() + " with the rendered file");
    }

    temporaryFile.reset();
    return juce::Result::ok();
}
} // namespace glimmra::render
