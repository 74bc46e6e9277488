/*
 * Turns a processor's parameter values into a JSON object and merges it, under a name, into a bank
 * file kept in a folder that a flag file marks. findDevToolsFolder gives that folder,
 * captureParameters the values, tweakName and tweakCategory the labels, and saveTweak reads,
 * changes and rewrites the whole bank. Nothing is cached between calls, so each save starts from
 * what is on disk.
 */
#include "editor/StudioTweakBank.h"
#include "presets/FactoryBank.h"

#include <cmath>

namespace glimmra::studio
{
// The division is done in double so that the JSON gets a short decimal: 0.70710678f becomes
// 7071.0678, then 7071, then 0.7071. Dividing in float and widening afterwards would bring in
// stray digits.
double roundToFourDecimals (float value) noexcept
{
    return static_cast<double> (std::round (10000.0f * value)) / 10000.0;
}

juce::var captureParameters (juce::AudioProcessor& processor)
{
    auto* params = new juce::DynamicObject();

    // getValue() is normalised to 0..1, so convertFrom0to1 brings it back to the parameter's own
    // units. Parameters that fail the cast have no such range and are left out.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            params->setProperty (ranged->paramID, roundToFourDecimals (ranged->convertFrom0to1 (ranged->getValue())));

    return juce::var (params);
}

juce::String tweakName (int presetIndex, juce::Time now)
{
    // Negative indices and those past the bank both fall through to the time-stamped name, which
    // is distinct only to the second.
    if (juce::isPositiveAndBelow (presetIndex, kNumPresets))
        return juce::String::fromUTF8 (kPresets[(size_t) presetIndex].name);

    return "Custom " + now.formatted ("%Y-%m-%d %H.%M.%S");
}

juce::String tweakCategory (int presetIndex)
{
    if (juce::isPositiveAndBelow (presetIndex, kNumPresets))
        return juce::String::fromUTF8 (kPresets[(size_t) presetIndex].category);

    return "FX";
}

namespace
{
juce::var newBank()
{
    auto* bank = new juce::DynamicObject();
    bank->setProperty ("plugin", "Korvan Glimmra");
    bank->setProperty ("formatVersion", 1);
    bank->setProperty ("tweaks", juce::var (new juce::DynamicObject()));
    return juce::var (bank);
}

// saveTweak relies on this check when it dereferences "tweaks". Text that fails to parse gives a
// void var, which fails here just as a top-level array or number does.
bool isBank (const juce::var& parsed)
{
    return parsed.getDynamicObject() != nullptr && parsed["tweaks"].getDynamicObject() != nullptr;
}
} // namespace

SaveOutcome saveTweak (const juce::File& folder, const juce::String& name, const juce::String& category,
                       const juce::var& params, juce::Time now)
{
    SaveOutcome outcome;

    if (! folder.createDirectory())
        return outcome;

    const auto bankFile = folder.getChildFile (kBankFileName);
    const auto text = bankFile.existsAsFile() ? bankFile.loadFileAsString() : juce::String();

    juce::var bank;

    // A blank file is treated like a missing one and is replaced without being moved aside.
    if (text.trim().isEmpty())
    {
        bank = newBank();
    }
    else
    {
        bank = juce::JSON::parse (text);

        if (! isBank (bank))
        {
            // Never overwrite what we cannot read: keep it under a new name, start afresh.
            const auto aside = folder.getChildFile ("StudioTweaks (unreadable " + now.formatted ("%Y-%m-%d %H.%M.%S") + ").json")
                                   .getNonexistentSibling();
            // If the move fails, the old file stays where it is and nothing is written.
            if (! bankFile.moveFileTo (aside))
                return outcome;

            // Set before the write, so a caller can see keptAside filled while written is still
            // false.
            outcome.keptAside = aside;
            bank = newBank();
        }
    }

    auto* tweak = new juce::DynamicObject();
    tweak->setProperty ("category", category);
    tweak->setProperty ("saved", now.toISO8601 (true));
    tweak->setProperty ("params", params);
    // The var refers to a shared object, so this changes bank itself. An entry already under this
    // name is replaced; the others are written back as they were read.
    bank["tweaks"].getDynamicObject()->setProperty (name, juce::var (tweak));

    const auto json = juce::JSON::toString (bank, false);

    // The new text goes to a sibling file first and replaces the bank only once fully written, so
    // a failed write leaves the old bank intact.
    juce::TemporaryFile temp (bankFile);
    outcome.written = temp.getFile().replaceWithText (json, false, false, "\r\n")
                      && temp.overwriteTargetFileWithTemporary();
    return outcome;
}

juce::Array<juce::File> flagFileCandidates()
{
#if JUCE_MAC
    // JUCE's user data directory on macOS is ~/Library, hence the added "Application Support".
    return { juce::File ("/Users/Shared/Korvan Glimmra").getChildFile (kFlagFileName),
             juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                 .getChildFile ("Application Support/Korvan Glimmra").getChildFile (kFlagFileName) };
#elif JUCE_WINDOWS
    return { juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory)
                 .getChildFile ("Korvan Glimmra").getChildFile (kFlagFileName),
             juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                 .getChildFile ("Korvan Glimmra").getChildFile (kFlagFileName) };
#else
    // Linux: the machine-wide data folder that all users share, then the user's configuration
    // folder ($XDG_CONFIG_HOME, normally ~/.config).
    auto config = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    // An unset or relative value is ignored and the default folder stands.
    const auto xdgConfig = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    if (juce::File::isAbsolutePath (xdgConfig))
        config = juce::File (xdgConfig);

    return { juce::File ("/usr/local/share/Korvan Glimmra").getChildFile (kFlagFileName),
             config.getChildFile ("Korvan Glimmra").getChildFile (kFlagFileName) };
#endif
}

juce::File findDevToolsFolder()
{
    // Only the flag's existence counts, not its content, and the machine-wide place wins over the
    // user's.
    for (const auto& flag : flagFileCandidates())
        if (flag.existsAsFile())
            return flag.getParentDirectory();

    return {};
}

void revealInFileManager (const juce::File& file)
{
#if JUCE_LINUX || JUCE_BSD
    // The desktop's file manager shows a file selected in its folder through the freedesktop
    // FileManager1 interface; without it, the folder opens with the default handler.
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();
    const auto uri = juce::URL (file).toString (false);
    // --print-reply makes dbus-send wait for an answer, so a missing service counts as a failure
    // and xdg-open takes over.
    const juce::String script = "(dbus-send --session --print-reply --reply-timeout=3000 --dest=org.freedesktop.FileManager1 --type=method_call "
                                "/org/freedesktop/FileManager1 org.freedesktop.FileManager1.ShowItems "
                                "array:string:\"$1\" string:'' || xdg-open \"$2\") >/dev/null 2>&1 &";

    // The shell returns at once and leaves the file manager call running on its own.
    juce::ChildProcess shell;
    // "reveal" fills $0, so uri and folder arrive as $1 and $2 and the shell never parses their
    // spaces or quotes as script.
    if (shell.start (juce::StringArray { "/bin/sh", "-c", script, "reveal", uri, folder.getFullPathName() }, 0))
        shell.waitForProcessToFinish (2000);
#else
    file.revealToUser();
#endif
}
} // namespace glimmra::studio
