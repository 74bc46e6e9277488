/*
 * Reads a whole file under a byte limit, handing over the data only once the read has succeeded.
 * On Windows it works through the framework's file and stream classes; elsewhere it uses system
 * calls, which can tell special files apart. There the type is tested twice, first by path and
 * then on the open descriptor, and the loop enforces the limit on the bytes that actually arrive.
 */
#include "state/RegularFile.h"

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <cstring>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace glimmra::regularfile
{
#if JUCE_WINDOWS
Status check (const juce::File& file)
{
    if (file.isDirectory())
        return Status::directory;

    return file.existsAsFile() ? Status::ok : Status::missing;
}

Status read (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& dest, juce::String* reason)
{
    if (const auto status = check (file); status != Status::ok)
        return status;

    if (file.getSize() > maxBytes)
        return Status::tooLarge;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
    {
        if (reason != nullptr)
            *reason = stream.getStatus().getErrorMessage();

        return Status::unreadable;
    }

    juce::MemoryBlock data;

    // Asking for one byte beyond the limit reveals a file that grew after the size test: with a
    // limit of 100, getting 101 means too large.
    if (stream.readIntoMemoryBlock (data, (ssize_t) maxBytes + 1) > (size_t) maxBytes)
        return Status::tooLarge;

    dest = std::move (data);
    return Status::ok;
}
#else
namespace
{
    Status statusOf (const struct stat& info) noexcept
    {
        if (S_ISDIR (info.st_mode))
            return Status::directory;

        return S_ISREG (info.st_mode) ? Status::ok : Status::notRegular;
    }

    Status failure (int error, juce::String* reason)
    {
        // ENOTDIR means that a part of the path leading to the file is not a folder, so nothing of
        // that name can exist.
        if (error == ENOENT || error == ENOTDIR)
            return Status::missing;

        if (reason != nullptr)
            *reason = juce::String::fromUTF8 (std::strerror (error));

        return Status::unreadable;
    }

    /** Closes the descriptor however the read ends. */
    struct ScopedDescriptor
    {
        explicit ScopedDescriptor (int fdToOwn) noexcept : fd (fdToOwn) {}
        // A negative descriptor comes from a failed open and has nothing to close.
        ~ScopedDescriptor() { if (fd >= 0) ::close (fd); }
        ScopedDescriptor (const ScopedDescriptor&) = delete;
        ScopedDescriptor& operator= (const ScopedDescriptor&) = delete;

        int fd;
    };
} // namespace

Status check (const juce::File& file)
{
    struct stat info {};

    // stat follows symbolic links, so a link to a regular file counts as regular.
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return failure (errno, nullptr);

    return statusOf (info);
}

Status read (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& dest, juce::String* reason)
{
    // A negative limit would turn into a huge one when cast to size_t below.
    if (maxBytes < 0)
        return Status::tooLarge;

    // Looked at before opening: opening a named pipe would already wait for a writer.
    if (const auto status = check (file); status != Status::ok)
        return status;

    // O_NONBLOCK: should a named pipe have taken the file's place since, open returns at once.
    const ScopedDescriptor handle (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));

    if (handle.fd < 0)
        return failure (errno, reason);

    struct stat info {};

    // Asks the descriptor, not the path, so the answer describes the very file that will be read.
    if (::fstat (handle.fd, &info) != 0)
        return failure (errno, reason);

    if (const auto status = statusOf (info); status != Status::ok)
        return status;

    if (info.st_size > maxBytes)
        return Status::tooLarge;

    // The size is what the file holds now; it may grow while read, so the bound is kept here too.
    juce::MemoryBlock data (static_cast<size_t> (info.st_size) + 1, false);
    size_t total = 0;
    const auto limit = static_cast<size_t> (maxBytes);

    // The buffer starts one byte larger than the file: 10 bytes get a buffer of 11, leaving room
    // for the read that returns 0 at the end without growing it.
    for (;;)
    {
        // Growth stops at one byte past the limit. With a limit of 5000, a full buffer of 11 grows
        // to 4118 and then to 5001.
        if (total == data.getSize())
            data.setSize (juce::jmin (limit + 1, total * 2 + 4096), false);

        const auto toRead = juce::jmin (data.getSize(), limit + 1) - total;

        // No room is left only once limit + 1 bytes have arrived, which proves the file too large.
        if (toRead == 0)
            return Status::tooLarge;

        const auto got = ::read (handle.fd, static_cast<char*> (data.getData()) + total, toRead);

        if (got < 0)
        {
            // A signal interrupted the call before it read anything, so the same read is tried
            // again.
            if (errno == EINTR)
                continue;

            return failure (errno, reason);
        }

        if (got == 0)
            break;

        total += static_cast<size_t> (got);
    }

    if (total > limit)
        return Status::tooLarge;

    // Drops the spare room, and whatever was never filled if the file shrank meanwhile; an empty
    // file gives an empty block and ok.
    data.setSize (total);
    dest = std::move (data);
    return Status::ok;
}
#endif
} // namespace glimmra::regularfile
