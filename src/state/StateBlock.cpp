#include "state/StateBlock.h"

#include <limits>

namespace glimmra::stateblock
{
void write (const juce::XmlElement& xml, juce::MemoryBlock& dest)
{
    dest.reset();

    {
        juce::MemoryOutputStream out (dest, false);
        out.writeInt ((int) kMagic);
        out.writeInt (0); // length, filled in below
        xml.writeTo (out, juce::XmlElement::TextFormat().singleLine());
        out.writeByte (0);
    }

    const auto length = static_cast<juce::uint32> (dest.getSize() - 9);
    auto* lengthBytes = static_cast<juce::uint8*> (dest.getData()) + 4;

    for (int i = 0; i < 4; ++i)
        lengthBytes[i] = static_cast<juce::uint8> (length >> (8 * i));
}

int versionOf (const juce::XmlElement& root)
{
    const auto text = root.getStringAttribute (kStateVersionAttribute).trim();

    if (text.isEmpty() || ! text.containsOnly ("0123456789") || text.length() > 9)
        return 1;

    return juce::jmax (1, text.getIntValue());
}

namespace
{
    constexpr int kMaxNestingDepth = 64;

    /** Deepest element nesting of the text, counted from its tags. Comments, declarations and
        processing instructions are not elements and are not counted. */
    int nestingDepth (const char* text, size_t length) noexcept
    {
        int depth = 0, deepest = 0;

        for (size_t i = 0; i + 1 < length; ++i)
        {
            if (text[i] == '<')
            {
                const char next = text[i + 1];

                if (next == '/')
                    --depth;
                else if (next != '!' && next != '?')
                    deepest = juce::jmax (deepest, ++depth);
            }
            else if (text[i] == '/' && text[i + 1] == '>')
            {
                --depth;
            }
        }

        return deepest;
    }
} // namespace

std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != kMagic)
        return {};

    const auto storedLength = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (storedLength <= 0)
        return {};

    const auto length = static_cast<size_t> (juce::jmin (storedLength, sizeInBytes - 8));
    return parseText (bytes + 8, length);
}

std::unique_ptr<juce::XmlElement> parseText (const char* text, size_t length)
{
    if (text == nullptr || length == 0 || length > static_cast<size_t> (std::numeric_limits<int>::max()))
        return {};

    // Text that is not valid UTF-8 cannot be a document the instrument wrote.
    if (! juce::CharPointer_UTF8::isValidString (text, (int) length))
        return {};

    // The framework's parser recurses once per nesting level; a hostile document nested
    // thousands deep could exhaust the stack. The instrument's documents are two levels deep.
    if (nestingDepth (text, length) > kMaxNestingDepth)
        return {};

    return juce::parseXML (juce::String::fromUTF8 (text, (int) length));
}

namespace
{
    juce::ValueTree convert (const juce::XmlElement& xml, const juce::Identifier& type)
    {
        juce::ValueTree tree (type);

        for (int i = 0; i < xml.getNumAttributes(); ++i)
            tree.setProperty (xml.getAttributeName (i), xml.getAttributeValue (i), nullptr);

        for (auto* child : xml.getChildIterator())
            if (! child->isTextElement())
                tree.appendChild (convert (*child, child->getTagName()), nullptr);

        return tree;
    }
} // namespace

juce::ValueTree toTree (const juce::XmlElement& xml, const juce::Identifier& rootType)
{
    return convert (xml, rootType);
}
} // namespace glimmra::stateblock
