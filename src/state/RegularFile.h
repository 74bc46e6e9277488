#pragma once

#include <juce_core/juce_core.h>

/** Reading a file that comes from outside (a preset, a saved state, a MIDI file) with a bound.
    Only a regular file is read: a device such as /dev/zero never ends and a named pipe blocks
    its reader until a writer comes, so either is refused before it is opened. */
namespace glimmra::regularfile
{
enum class Status
{
    ok,
    missing,    ///< nothing of that name
    directory,  ///< a folder
    notRegular, ///< a device, named pipe, socket or other special file
    tooLarge,   ///< more than the bound
    unreadable  ///< could not be opened or read
};

/** Reads the whole file into dest when it is a regular file of at most maxBytes bytes. The
    file is opened without waiting and checked again once open, so that a special file swapped
    in meanwhile is refused too; no more than maxBytes + 1 bytes are ever read. dest is changed
    only on success; reason receives the system's words for an unreadable file. */
Status read (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& dest, juce::String* reason = nullptr);

/** Status of the file as read would find it before opening it (ok for a regular file, without
    checking its size); never opens the file. */
Status check (const juce::File& file);
} // namespace glimmra::regularfile
