#include "WavOutput.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmra::render
{
namespace
{
juce::String describeError (int error)
{
    return juce::String::fromUTF8 (std::strerror (error));
}

/** Writes all of data to fd, through interruptions and partial writes; the errno of a failure,
    or 0. */
int writeAll (int fd, const char* data, size_t numBytes) noexcept
{
    while (numBytes > 0)
    {
        const auto written = ::write (fd, data, numBytes);

        if (written < 0)
        {
            if (errno == EINTR)
                continue;

            return errno;
        }

        if (written == 0)
            return EIO;

        data += written;
        numBytes -= static_cast<size_t> (written);
    }

    return 0;
}

int closeChecked (int fd) noexcept
{
    // After an interrupted close the descriptor is gone on this system; retrying could close
    // another one.
    if (::close (fd) != 0 && errno != EINTR)
        return errno;

    return 0;
}

//==============================================================================
// The temporary file being written, for removal from a signal handler. Set and read without
// locks: the path is complete before the flag says so.
char partialPath[PATH_MAX] {};
std::atomic<bool> hasPartialPath { false };
static_assert (std::atomic<bool>::is_always_lock_free, "read from a signal handler");

void setPartialPath (const juce::File& file) noexcept
{
    hasPartialPath.store (false);
    const auto* path = file.getFullPathName().toRawUTF8();
    const auto length = std::strlen (path);

    if (length >= sizeof (partialPath))
        return;

    std::memcpy (partialPath, path, length + 1);
    hasPartialPath.store (true);
}

void clearPartialPath() noexcept
{
    hasPartialPath.store (false);
}

//==============================================================================
/** The writer deletes the stream it is given; this one forwards to a stream the output keeps,
    so that the output can still flush and close it, and check both, after the writer has gone. */
class ForwardingStream final : public juce::OutputStream
{
public:
    explicit ForwardingStream (juce::OutputStream& targetToUse) : target (targetToUse) {}

    void flush() override { target.flush(); }
    bool setPosition (juce::int64 newPosition) override { return target.setPosition (newPosition); }
    juce::int64 getPosition() override { return target.getPosition(); }
    bool write (const void* data, size_t numBytes) override { return target.write (data, numBytes); }

private:
    juce::OutputStream& target;
};

/** Status of the target as stat sees it, following links. */
enum class TargetKind
{
    none,      ///< nothing of that name yet
    regular,
    stream,    ///< a character device or a named pipe
    directory,
    other      ///< a block device or a socket
};

TargetKind kindOf (const juce::File& target)
{
    struct stat info {};

    if (::stat (target.getFullPathName().toRawUTF8(), &info) != 0)
        return TargetKind::none;

    if (S_ISREG (info.st_mode))
        return TargetKind::regular;

    if (S_ISDIR (info.st_mode))
        return TargetKind::directory;

    if (S_ISCHR (info.st_mode) || S_ISFIFO (info.st_mode))
        return TargetKind::stream;

    return TargetKind::other;
}
} // namespace

//==============================================================================
/** A buffered output stream on a file of its own that remembers the first failure of any write,
    seek, flush or close, with the system's words for it. */
class CheckedFileStream final : public juce::OutputStream
{
public:
    ~CheckedFileStream() override
    {
        if (fd >= 0)
            ::close (fd);
    }

    /** Creates the file, which must not exist yet. */
    bool create (const juce::File& file)
    {
        fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);

        if (fd < 0)
            noteFailure (errno);

        return fd >= 0;
    }

    void flush() override { flushBuffer(); }

    bool setPosition (juce::int64 newPosition) override
    {
        if (! flushBuffer())
            return false;

        if (::lseek (fd, static_cast<off_t> (newPosition), SEEK_SET) != static_cast<off_t> (newPosition))
        {
            noteFailure (errno);
            return false;
        }

        position = newPosition;
        return true;
    }

    juce::int64 getPosition() override { return position + static_cast<juce::int64> (used); }

    bool write (const void* data, size_t numBytes) override
    {
        if (fd < 0 || error != 0)
            return false;

        if (used + numBytes > sizeof (buffer) && ! flushBuffer())
            return false;

        if (numBytes >= sizeof (buffer))
        {
            if (const int failure = writeAll (fd, static_cast<const char*> (data), numBytes); failure != 0)
            {
                noteFailure (failure);
                return false;
            }

            position += static_cast<juce::int64> (numBytes);
            return true;
        }

        std::memcpy (buffer + used, data, numBytes);
        used += numBytes;
        return true;
    }

    /** Writes out what is buffered, has the system put it on the disk, and closes the file. */
    bool close()
    {
        if (fd < 0)
            return error == 0;

        if (flushBuffer() && ::fsync (fd) != 0)
            noteFailure (errno);

        if (const int failure = closeChecked (fd); failure != 0)
            noteFailure (failure);

        fd = -1;
        return error == 0;
    }

    juce::String getErrorText() const { return error != 0 ? describeError (error) : juce::String(); }

private:
    bool flushBuffer()
    {
        if (fd < 0 || error != 0)
            return false;

        if (used > 0)
        {
            if (const int failure = writeAll (fd, buffer, used); failure != 0)
            {
                noteFailure (failure);
                return false;
            }

            position += static_cast<juce::int64> (used);
            used = 0;
        }

        return true;
    }

    void noteFailure (int errorNumber) noexcept
    {
        if (error == 0)
            error = errorNumber != 0 ? errorNumber : EIO;
    }

    int fd = -1;
    int error = 0;
    juce::int64 position = 0; ///< of the buffer's first byte in the file
    char buffer[65536];
    size_t used = 0;
};

//==============================================================================
WavOutput::WavOutput() = default;

WavOutput::~WavOutput()
{
    discard();
}

void WavOutput::removePartialFile() noexcept
{
    if (hasPartialPath.load())
        ::unlink (partialPath);
}

void WavOutput::discard()
{
    writer.reset();
    stream.reset(); // closes the file, so that it can be deleted

    if (temporaryFile != juce::File())
    {
        ::unlink (temporaryFile.getFullPathName().toRawUTF8());
        clearPartialPath();
        temporaryFile = juce::File();
    }
}

juce::Result WavOutput::failure (const juce::String& reason)
{
    discard();
    return juce::Result::fail ("writing " + targetFile.getFullPathName() + " failed"
                               + (reason.isEmpty() ? juce::String() : ": " + reason));
}

juce::Result WavOutput::checkTarget (const juce::File& target)
{
    switch (kindOf (target))
    {
        case TargetKind::directory:
            return juce::Result::fail ("output " + target.getFullPathName() + " is a directory");

        case TargetKind::other:
            return juce::Result::fail ("output " + target.getFullPathName()
                                       + " is neither a regular file, a character device nor a named pipe");

        case TargetKind::stream:
        case TargetKind::regular:
            return juce::Result::ok();

        case TargetKind::none:
            break;
    }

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

    // A link to a file is followed, so that the file it names is replaced and the link stays.
    targetFile = target;
    targetIsStream = kindOf (target) == TargetKind::stream;

    if (! targetIsStream && target.isSymbolicLink())
        if (char resolved[PATH_MAX]; ::realpath (target.getFullPathName().toRawUTF8(), resolved) != nullptr)
            targetFile = juce::File (juce::String::fromUTF8 (resolved));

    // Named as the framework's temporary files are, beside the target or in the temporary folder.
    temporaryFile = targetIsStream ? juce::File::getSpecialLocation (juce::File::tempDirectory)
                                         .getNonexistentChildFile ("glimmra-render_temp" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()), ".wav", false)
                                   : targetFile.getParentDirectory().getNonexistentChildFile (
                                       targetFile.getFileNameWithoutExtension() + "_temp" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()),
                                       targetFile.getFileExtension(), false);
    setPartialPath (temporaryFile);

    stream = std::make_unique<CheckedFileStream>();

    if (! stream->create (temporaryFile))
    {
        const auto reason = stream->getErrorText();
        const auto folder = temporaryFile.getParentDirectory().getFullPathName();
        temporaryFile = juce::File(); // not created: nothing of ours to delete
        clearPartialPath();
        discard();
        return juce::Result::fail ("cannot write in " + folder + ": " + reason);
    }

    juce::WavAudioFormat format;
    auto forwarding = std::make_unique<ForwardingStream> (*stream);
    writer.reset (format.createWriterFor (forwarding.get(), sampleRate, static_cast<unsigned int> (numChannels),
                                          bitsPerSample, {}, 0));

    if (writer == nullptr)
    {
        discard(); // the format leaves the stream with the caller when it refuses
        return juce::Result::fail ("cannot write a WAV file with " + juce::String (bitsPerSample) + " bits at "
                                   + juce::String (sampleRate) + " Hz");
    }

    forwarding.release(); // now owned by the writer
    return juce::Result::ok();
}

juce::Result WavOutput::write (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (writer == nullptr)
        return juce::Result::fail ("no output file is open");

    if (numSamples > 0 && ! writer->writeFromAudioSampleBuffer (buffer, startSample, numSamples))
        return failure (stream->getErrorText());

    return juce::Result::ok();
}

juce::Result WavOutput::commit()
{
    if (writer == nullptr)
        return juce::Result::fail ("no output file is open");

    // The writer completes the header as it goes; then the file is flushed, synced and closed.
    const bool headerWritten = writer->flush();
    writer.reset();

    if (! headerWritten || ! stream->close())
        return failure (stream->getErrorText());

    const auto temporaryPath = temporaryFile.getFullPathName();

    if (! targetIsStream)
    {
        if (::rename (temporaryPath.toRawUTF8(), targetFile.getFullPathName().toRawUTF8()) != 0)
        {
            const auto reason = describeError (errno);
            discard();
            return juce::Result::fail ("cannot replace " + targetFile.getFullPathName() + " with the rendered file: " + reason);
        }

        clearPartialPath();
        temporaryFile = juce::File();
        stream.reset();
        return juce::Result::ok();
    }

    // A pipe or device gets a copy of the complete file. Opening a named pipe waits for a reader.
    const int source = ::open (temporaryPath.toRawUTF8(), O_RDONLY | O_CLOEXEC);

    if (source < 0)
        return failure (describeError (errno));

    const int destination = ::open (targetFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC | O_NOCTTY);

    if (destination < 0)
    {
        const int openError = errno;
        ::close (source);
        return failure (describeError (openError));
    }

    int copyError = 0;
    char chunk[65536];

    for (;;)
    {
        const auto got = ::read (source, chunk, sizeof (chunk));

        if (got < 0 && errno == EINTR)
            continue;

        if (got <= 0)
        {
            copyError = got < 0 ? errno : 0;
            break;
        }

        if (copyError = writeAll (destination, chunk, static_cast<size_t> (got)); copyError != 0)
            break;
    }

    ::close (source);

    if (const int closeError = closeChecked (destination); copyError == 0)
        copyError = closeError;

    if (copyError != 0)
        return failure (describeError (copyError));

    discard(); // the temporary copy
    return juce::Result::ok();
}
} // namespace glimmra::render
