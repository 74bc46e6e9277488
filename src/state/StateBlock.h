#pragma once

#include "presets/PresetSchema.h"

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <memory>

/** The opaque block that hosts store for the instrument, little-endian:
    magic "VC2!" (0x21324356), the length n of the XML text, n bytes of single-line UTF-8 XML
    text, then one zero byte. n equals the block size minus 9.

    The XML root carries the version of the state in its stateVersion attribute. Version 1 is
    every state saved before the attribute existed, and is read as such when it is missing; the
    version rises when the meaning of what is stored changes, so that a loader knows what it
    reads. */
namespace glimmra::stateblock
{
inline constexpr juce::uint32 kMagic = 0x21324356;

/** The version this build writes: 5. Version 2 is the parameter tree of version 1 with its
    version stated; version 3 adds, beside the parameters, the instance's own playing setup
    (PLAYER: MPE) and its MIDI learn map (MIDILEARN), each with a version of its own; version 4
    adds the sections locked against the randomiser (RANDOMLOCKS); version 5 adds the window's
    size (EDITOR), once the window has been resized. A state without them gives a new instance's
    setup, an empty map, no locks and the window's default size. */
inline constexpr int kStateVersion = 5;

/** The largest state block taken, on every path that restores one (the plug-in formats, the
    renderer's --state, the app's saved state): a full state is about 8 KB, so this leaves room
    for a hundred times as much, and a larger block is refused whole before anything reads it. */
inline constexpr int kMaxStateBytes = 1024 * 1024;
inline constexpr const char* kStateVersionAttribute = schema::kStateVersion;

/** The version of the state under this root: its stateVersion attribute, or 1 when the attribute
    is missing or is not a positive whole number. */
int versionOf (const juce::XmlElement& root);

/** Replaces the contents of dest with the block for this XML element. */
void write (const juce::XmlElement& xml, juce::MemoryBlock& dest);

/** Parses a block. Returns null (and the caller changes nothing) when the block is 8 bytes or
    shorter or larger than kMaxStateBytes, lacks the magic, stores a length of 0 or less, or
    holds text that is not well-formed XML. A stored length beyond the block is clipped to the bytes present. */
std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes);

/** Parses UTF-8 XML text of the given length in bytes. Returns null for text that is not valid
    UTF-8, nested deeper than the instrument's documents could ever be, or not well-formed XML
    (as isWellFormed decides). */
std::unique_ptr<juce::XmlElement> parseText (const char* text, size_t length);

/** True when the text is one well-formed XML document: every tag closed and matched, attributes
    quoted and not repeated, references known, nothing but comments, processing instructions and
    white space around the root element, and no document type declaration. Nesting deeper than
    64 elements is refused too. */
bool isWellFormed (const char* text, size_t length);

/** Converts an XML element into a tree of the given type, keeping every attribute and child
    element and dropping text content, which a parameter tree cannot hold. */
juce::ValueTree toTree (const juce::XmlElement& xml, const juce::Identifier& rootType);
} // namespace glimmra::stateblock
