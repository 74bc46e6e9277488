/*
 * Writes the parameter table and the preset schema to a stream as one JSON object.
 * writeParameterTableJson emits the rows in host index order and then calls writePresetSchema for
 * the second member; both pass their text through writeString. Punctuation is written by hand
 * between the values, so the order of the statements is the file's structure. A failed write shows
 * only in the stream's state, which is left to the caller.
 */
#include "params/ParameterTableJson.h"

#include "params/ParameterTable.h"
#include "presets/PresetSchema.h"

#include <charconv>
#include <cstdio>
#include <ostream>

namespace glimmra
{
namespace
{
    void writeNumber (std::ostream& out, float value)
    {
        char text[32];
        // to_chars ignores the locale and gives the shortest text that reads back as the same
        // float, so 0.35f is written as 0.35. It adds no terminator, hence the length taken from
        // result.ptr. The value must be finite, as JSON has no spelling for NaN or infinity.
        const auto result = std::to_chars (text, text + sizeof (text), value);
        out.write (text, result.ptr - text);
    }

    // Needs a non-null, null-terminated string; a value that may be null is tested before the
    // call, as factoryValue is.
    void writeString (std::ostream& out, const char* text)
    {
        out << '"';

        for (auto* c = text; *c != 0; ++c)
        {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be taken for
            // control characters below 0x20.
            const auto byte = static_cast<unsigned char> (*c);

            if (byte == '"' || byte == '\\')
            {
                out << '\\' << *c;
            }
            else if (byte < 0x20)
            {
                char escaped[8];
                std::snprintf (escaped, sizeof (escaped), "\\u%04x", byte);
                out << escaped;
            }
            else
            {
                out << *c; // UTF-8 passes through as it is
            }
        }

        out << '"';
    }
    /** The preset file's schema (PresetSchema.h), for the bank's script that writes the factory files. */
    void writePresetSchema (std::ostream& out)
    {
        out << "  \"preset\": {\n    \"extension\": ";
        writeString (out, schema::kExtension);
        out << ", \"root\": ";
        writeString (out, schema::kRootType);
        out << ", \"entry\": ";
        writeString (out, schema::kEntryType);
        out << ", \"idAttribute\": ";
        writeString (out, schema::kIdAttribute);
        out << ", \"valueAttribute\": ";
        writeString (out, schema::kValueAttribute);
        out << ", \"format\": " << schema::kUserPresetFormatVersion << ",\n    \"rootKeys\": [\n";

        for (std::size_t k = 0; k < schema::kRootKeys.size(); ++k)
        {
            const auto& key = schema::kRootKeys[k];
            out << "      { \"name\": ";
            writeString (out, key.name);
            out << ", \"kept\": " << (key.kept ? "true" : "false") << ", \"factory\": ";

            // A bare null tells a key without a factory value from one whose value is an empty
            // string.
            if (key.factoryValue != nullptr)
                writeString (out, key.factoryValue);
            else
                out << "null";

            out << " }" << (k + 1 < schema::kRootKeys.size() ? ",\n" : "\n");
        }

        out << "    ]\n  }\n";
    }
} // namespace

void writeParameterTableJson (std::ostream& out)
{
    out << "{\n  \"parameters\": [\n";

    for (std::size_t i = 0; i < kParameterTable.size(); ++i)
    {
        const auto& info = kParameterTable[i];

        out << "    { \"index\": " << i << ", \"id\": ";
        writeString (out, info.id);
        out << ", \"name\": ";
        writeString (out, info.name);
        out << ", \"kind\": ";
        writeString (out, kindName (info.kind));
        out << ", \"start\": ";
        writeNumber (out, info.start);
        out << ", \"end\": ";
        writeNumber (out, info.end);
        out << ", \"step\": ";
        writeNumber (out, info.step);
        out << ", \"skew\": ";
        writeNumber (out, info.skew);
        out << ", \"default\": ";
        writeNumber (out, info.defaultValue);
        out << ", \"format\": ";
        writeString (out, formatName (info.format));
        out << ", \"section\": ";
        writeString (out, sectionInfo (info.section).key);
        out << ", \"randomised\": " << (info.randomised ? "true" : "false");
        out << ", \"version\": " << info.version;

        // Only choice rows get this member, so a reader has to expect it to be absent elsewhere.
        if (info.kind == ParameterKind::choice)
        {
            out << ", \"choices\": [";

            for (int c = 0; c < info.choices.count; ++c)
            {
                out << (c == 0 ? "" : ", ");
                writeString (out, info.choices[c]);
            }

            out << "]";
        }

        // JSON allows no comma after the last element, so the last row gets only a line break.
        out << " }" << (i + 1 < kParameterTable.size() ? ",\n" : "\n");
    }

    // The comma belongs to the preset member that follows; writePresetSchema ends without one, so
    // it has to stay last.
    out << "  ],\n";
    writePresetSchema (out);
    out << "}\n";
}
} // namespace glimmra
