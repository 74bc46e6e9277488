#include "state/StateBlock.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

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
    constexpr size_t kMaxNestingDepth = 64;

    bool isSpace (char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    bool isNameStart (char c) noexcept
    {
        const auto u = static_cast<unsigned char> (c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' || u >= 0x80;
    }

    bool isNameChar (char c) noexcept
    {
        return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    /** Tab, line feed and carriage return are the only control characters a document may hold
        as they are; the instrument's writer escapes any other. */
    bool isForbiddenControl (char c) noexcept
    {
        const auto u = static_cast<unsigned char> (c);
        return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
    }

    /** Checks that text is one well-formed XML document, without building it: the framework's
        parser makes the best of broken text (an unterminated tag reads as a whole element, a
        repeated attribute is kept twice), and a document it repaired must not pass for a sound.
        Document type declarations are refused: the instrument never writes one, and their
        entities could make a small file expand into a huge document. Iterative, so that deep
        nesting costs no stack here; nesting deeper than the framework's recursive parser should
        meet is refused as well. */
    class WellFormedCheck
    {
    public:
        WellFormedCheck (const char* text, size_t length) : pos (text), end (text + length) {}

        bool run()
        {
            bool rootSeen = false;

            while (pos < end)
            {
                if (openElements.empty())
                {
                    // Outside the root: white space, comments and processing instructions only.
                    if (isSpace (*pos))
                        ++pos;
                    else if (startsWith ("<!--"))
                    {
                        if (! skipComment()) return false;
                    }
                    else if (startsWith ("<?"))
                    {
                        if (! skipProcessingInstruction()) return false;
                    }
                    else if (! rootSeen && *pos == '<' && pos + 1 < end && isNameStart (pos[1]))
                    {
                        rootSeen = true;
                        if (! readStartTag()) return false;
                    }
                    else
                        return false;
                }
                else if (*pos == '<')
                {
                    if (startsWith ("<!--"))
                    {
                        if (! skipComment()) return false;
                    }
                    else if (startsWith ("<![CDATA["))
                    {
                        if (! skipPast ("<![CDATA[", "]]>")) return false;
                    }
                    else if (startsWith ("<?"))
                    {
                        // Never written inside an element by the instrument, and the framework's
                        // parser loops for ever on one that text follows.
                        return false;
                    }
                    else if (startsWith ("</"))
                    {
                        if (! readEndTag()) return false;
                    }
                    else if (! readStartTag())
                        return false;
                }
                else if (*pos == '&')
                {
                    if (! skipReference()) return false;
                }
                else
                {
                    if (isForbiddenControl (*pos) || startsWith ("]]>"))
                        return false;

                    ++pos;
                }
            }

            return rootSeen && openElements.empty();
        }

    private:
        bool startsWith (const char* token) const noexcept
        {
            const auto length = std::strlen (token);
            return static_cast<size_t> (end - pos) >= length && std::memcmp (pos, token, length) == 0;
        }

        const char* find (const char* from, const char* token) const noexcept
        {
            const auto length = std::strlen (token);

            for (auto* p = from; static_cast<size_t> (end - p) >= length; ++p)
                if (std::memcmp (p, token, length) == 0)
                    return p;

            return nullptr;
        }

        bool skipPast (const char* opening, const char* closing) noexcept
        {
            const auto* found = find (pos + std::strlen (opening), closing);

            if (found == nullptr)
                return false;

            for (auto* p = pos; p < found; ++p)
                if (isForbiddenControl (*p))
                    return false;

            pos = found + std::strlen (closing);
            return true;
        }

        bool skipComment() noexcept
        {
            // "--" may appear in a comment only as the start of its end.
            const auto* dashes = find (pos + 4, "--");

            if (dashes == nullptr || dashes + 2 >= end || dashes[2] != '>')
                return false;

            return skipPast ("<!--", "-->");
        }

        bool skipProcessingInstruction() noexcept
        {
            if (pos + 2 >= end || ! isNameStart (pos[2]))
                return false;

            return skipPast ("<?", "?>");
        }

        std::string_view readName() noexcept
        {
            const auto* start = pos;

            if (pos < end && isNameStart (*pos))
                while (pos < end && isNameChar (*pos))
                    ++pos;

            return { start, static_cast<size_t> (pos - start) };
        }

        void skipSpace() noexcept
        {
            while (pos < end && isSpace (*pos))
                ++pos;
        }

        /** &amp; &lt; &gt; &quot; &apos; or a character reference to a character there is. */
        bool skipReference() noexcept
        {
            ++pos; // '&'

            for (const auto* name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
            {
                if (startsWith (name))
                {
                    pos += std::strlen (name);
                    return true;
                }
            }

            if (pos >= end || *pos != '#')
                return false;

            ++pos;
            const bool hex = pos < end && *pos == 'x';
            pos += hex ? 1 : 0;

            juce::uint32 value = 0;
            int digits = 0;

            for (; pos < end && *pos != ';'; ++pos, ++digits)
            {
                const int digit = hex ? juce::CharacterFunctions::getHexDigitValue (static_cast<juce::juce_wchar> (*pos))
                                      : (*pos >= '0' && *pos <= '9' ? *pos - '0' : -1);

                if (digit < 0 || digits >= 8)
                    return false;

                value = value * (hex ? 16u : 10u) + static_cast<juce::uint32> (digit);
            }

            if (pos >= end || digits == 0 || value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
                return false;

            ++pos; // ';'
            return true;
        }

        bool readAttributeValue() noexcept
        {
            if (pos >= end || (*pos != '"' && *pos != '\''))
                return false;

            const char quote = *pos++;

            while (pos < end && *pos != quote)
            {
                if (*pos == '<' || isForbiddenControl (*pos))
                    return false;

                if (*pos == '&')
                {
                    if (! skipReference())
                        return false;
                }
                else
                {
                    ++pos;
                }
            }

            if (pos >= end)
                return false;

            ++pos; // closing quote
            return true;
        }

        bool readStartTag()
        {
            ++pos; // '<'
            const auto name = readName();

            if (name.empty())
                return false;

            attributeNames.clear();

            for (;;)
            {
                const auto* beforeSpace = pos;
                skipSpace();

                if (pos >= end)
                    return false;

                if (*pos == '>')
                {
                    ++pos;

                    if (openElements.size() >= kMaxNestingDepth)
                        return false;

                    openElements.push_back (name);
                    return true;
                }

                if (*pos == '/')
                {
                    ++pos;

                    if (pos >= end || *pos != '>')
                        return false;

                    ++pos;
                    return true;
                }

                // Attributes are set apart from the name and from each other by white space.
                if (pos == beforeSpace)
                    return false;

                const auto attribute = readName();

                if (attribute.empty() || ! attributeNames.insert (attribute).second)
                    return false;

                skipSpace();

                if (pos >= end || *pos != '=')
                    return false;

                ++pos;
                skipSpace();

                if (! readAttributeValue())
                    return false;
            }
        }

        bool readEndTag() noexcept
        {
            pos += 2; // "</"
            const auto name = readName();

            if (name.empty() || name != openElements.back())
                return false;

            skipSpace();

            if (pos >= end || *pos != '>')
                return false;

            ++pos;
            openElements.pop_back();
            return true;
        }

        const char* pos;
        const char* const end;
        std::vector<std::string_view> openElements;
        std::unordered_set<std::string_view> attributeNames;
    };

/** Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, every sequence
    complete. The framework's own check lets overlong forms such as C1 B2 through, and its decoder
    then turns them into text that no longer encodes back to valid UTF-8: a preset read that way
    would make the host's next saved state unreadable. Like the framework, a zero byte ends the
    text. */
bool isStrictUtf8 (const char* text, size_t length) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (size_t i = 0; i < length;)
    {
        const unsigned lead = bytes[i];

        if (lead == 0)
            return true;

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        size_t extra = 0;
        std::uint32_t lowest = 0;

        if (lead >= 0xc2 && lead <= 0xdf)
        {
            extra = 1;
            lowest = 0x80;
        }
        else if (lead >= 0xe0 && lead <= 0xef)
        {
            extra = 2;
            lowest = 0x800;
        }
        else if (lead >= 0xf0 && lead <= 0xf4)
        {
            extra = 3;
            lowest = 0x10000;
        }
        else
        {
            return false; // a continuation byte, C0, C1 or F5 and above cannot lead
        }

        if (length - i <= extra)
            return false;

        std::uint32_t codePoint = lead & (0x3fu >> extra);

        for (size_t k = 1; k <= extra; ++k)
        {
            const unsigned next = bytes[i + k];

            if ((next & 0xc0) != 0x80)
                return false;

            codePoint = (codePoint << 6) | (next & 0x3f);
        }

        if (codePoint < lowest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;

        i += extra + 1;
    }

    return true;
}
} // namespace

bool isWellFormed (const char* text, size_t length)
{
    if (text == nullptr)
        return false;

    return WellFormedCheck (text, length).run();
}

std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8 || sizeInBytes > kMaxStateBytes)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != kMagic)
        return {};

    const auto storedLength = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (storedLength <= 0)
        return {};

    auto length = static_cast<size_t> (juce::jmin (storedLength, sizeInBytes - 8));

    // A length beyond the block takes in the closing zero byte, which is no part of the text.
    while (length > 0 && bytes[8 + length - 1] == 0)
        --length;

    return parseText (bytes + 8, length);
}

std::unique_ptr<juce::XmlElement> parseText (const char* text, size_t length)
{
    if (text == nullptr || length == 0 || length > static_cast<size_t> (std::numeric_limits<int>::max()))
        return {};

    // Text that is not valid UTF-8 cannot be a document the instrument wrote.
    if (! isStrictUtf8 (text, length))
        return {};

    // Broken text is refused whole rather than repaired by the framework's lenient parser. The
    // check also bounds the nesting: the parser recurses once per level, and a hostile document
    // nested thousands deep could exhaust the stack. The instrument's documents are two deep.
    if (! isWellFormed (text, length))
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
