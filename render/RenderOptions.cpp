/*
 * Turns command line arguments into a ParsedOptions, using one table for both the parsing and the
 * help text. Each row carries a function that checks its value and stores it in the RenderOptions,
 * so a new row is at once parsed and listed. After a first look for a help request, the arguments
 * are walked from left to right; a repeated option overwrites its earlier value, and the first
 * mistake ends the walk with a message. Rules that tie several options together are checked after
 * the walk, so the order in which they were typed does not matter.
 */
#include "RenderOptions.h"

#include "PresetChoice.h"
#include "presets/FactoryBank.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace glimmra::render
{
namespace
{
constexpr const char* kProgramName = "glimmra-render";
constexpr const char* kDemoOutputName = "glimmra-demo.wav";

// The help texts, and the error messages for the tail and the longest length, spell these limits
// out as plain text, so a change here needs the same change there.
constexpr juce::int64 kMinSampleRate = 44100;
constexpr juce::int64 kMaxSampleRate = 192000;
constexpr juce::int64 kMaxBlockSize = 8192;
constexpr double kMaxTailSeconds = 60.0;
constexpr double kMaxMaxLengthSeconds = 86400.0; // a day of audio
constexpr juce::int64 kMaxMpeBendRange = 96;

//==============================================================================
// Strict number reading: the whole argument must be the number, in the C locale.
bool readWholeNumber (const juce::String& text, juce::int64& value)
{
    const std::string s = text.toStdString();
    // from_chars skips no leading space, takes no plus sign and stops at the first character that
    // does not fit, so the end must be compared as well: "48k" reads as 48 but is refused. A
    // number too large for 64 bits comes back as an error. After a false return, value may already
    // hold the part that was read.
    const auto [end, error] = std::from_chars (s.data(), s.data() + s.size(), value);
    return ! s.empty() && error == std::errc() && end == s.data() + s.size();
}

bool readDecimal (const juce::String& text, double& value)
{
    const std::string s = text.toStdString();
    const auto [end, error] = std::from_chars (s.data(), s.data() + s.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, which would upset the range checks of the
    // callers; isfinite keeps them out. Exponents are accepted, so "1e2" is 100.
    return ! s.empty() && error == std::errc() && end == s.data() + s.size() && std::isfinite (value);
}

// Both limits are included. The number is written to value before the range is checked, so callers
// should use it only on success. For --rate, 22050 gives "22050 is out of range (44100 to 192000
// Hz)"; an empty unit is left out of the message.
juce::Result readWholeNumberInRange (const juce::String& text, juce::int64 minValue, juce::int64 maxValue,
                                     const char* unit, juce::int64& value)
{
    if (! readWholeNumber (text, value))
        return juce::Result::fail ("'" + text + "' is not a whole number");

    if (value < minValue || value > maxValue)
        return juce::Result::fail (text + " is out of range (" + juce::String (minValue) + " to " + juce::String (maxValue)
                                   + (*unit != '\0' ? " " + juce::String (unit) : juce::String()) + ")");

    return juce::Result::ok();
}

juce::Result readFileName (const juce::String& text, const juce::File& workingDirectory, juce::File& file)
{
    // An empty name would otherwise resolve to the working directory itself.
    if (text.isEmpty())
        return juce::Result::fail ("the file name is empty");

    // getChildFile returns an absolute path as it stands and resolves a relative one against the
    // working directory. Whether the file exists is not looked at here.
    file = workingDirectory.getChildFile (text);
    return juce::Result::ok();
}

//==============================================================================
/** One command line option. Options without a value name are switches. */
struct CommandOption
{
    const char* longName;
    const char* shortName; ///< or nullptr
    const char* valueName; ///< nullptr for a switch
    const char* description;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // as arguments. A switch is handed an empty value. The parser puts the option's name in front
    // of a failure message, so the messages need not repeat it.
    juce::Result (*apply) (RenderOptions&, const juce::String& value, const juce::File& workingDirectory);
};

// The help text lists the rows in this order.
const CommandOption kOptions[] = {
    { "--output", "-o", "FILE",
      "WAV file to write (default: the MIDI file's name with .wav, or glimmra-demo.wav, in the current directory)",
      [] (RenderOptions& o, const juce::String& v, const juce::File& dir) { return readFileName (v, dir, o.outputFile); } },

    // The sound to render with, set up on the processor before the render starts.
    { "--state", nullptr, "FILE", "load a saved state (\"Save current state\" in the standalone app) before rendering",
      [] (RenderOptions& o, const juce::String& v, const juce::File& dir) { return readFileName (v, dir, o.stateFile); } },
    { "--preset", nullptr, "N|NAME", "load factory preset N (0 to 344) or the preset of that name (or of its former name) before rendering",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          // A name that matches nothing leaves -1 here, the same as no preset, so the failure on
          // the next line is what tells a typo from an option not given.
          o.presetIndex = findFactoryPreset (v);
          return o.presetIndex >= 0 ? juce::Result::ok() : juce::Result::fail ("no factory preset '" + v + "'");
      } },
    { "--preset-file", nullptr, "FILE", "load a user preset file (.glimmrapreset) before rendering",
      [] (RenderOptions& o, const juce::String& v, const juce::File& dir) { return readFileName (v, dir, o.presetFile); } },
    { "--audition", nullptr, "FOLDER",
      "render every factory preset with a phrase suited to its category into FOLDER, measure each and write "
      "audition.tsv and summary.txt there",
      [] (RenderOptions& o, const juce::String& v, const juce::File& dir) { return readFileName (v, dir, o.auditionFolder); } },
    { "--category", nullptr, "NAME", "with --audition: only this category (Bass, Keys, ... FX)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          for (const auto* category : glimmra::kCategories)
          {
              if (v.equalsIgnoreCase (category))
              {
                  // Stores the table's own spelling, so "keys" typed in small letters is kept with
                  // the letter case that the category list uses.
                  o.auditionCategory = category;
                  return juce::Result::ok();
              }
          }

          return juce::Result::fail ("no category '" + v + "'");
      } },

    // How the MIDI file is read.
    { "--mpe", nullptr, nullptr,
      "read the MIDI file as MPE: each note on a member channel (the lower zone's channels 2 to 16 unless the "
      "state or the file's configuration messages say otherwise) has its own bend, pressure and timbre",
      [] (RenderOptions& o, const juce::String&, const juce::File&)
      {
          o.mpe = true;
          return juce::Result::ok();
      } },
    { "--mpe-bend-range", nullptr, "N",
      "with --mpe: per-note pitch bend range, 0 to 96 semitones (default: the state's, or 48); a range sent "
      "in the file still changes it",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          juce::int64 semitones = 0;
          const auto result = readWholeNumberInRange (v, 0, kMaxMpeBendRange, "semitones", semitones);

          // Stored only on success, through a wide integer first: the range check bounds the
          // number before it is narrowed to int.
          if (result.wasOk())
              o.mpeBendRange = static_cast<int> (semitones);

          return result;
      } },

    // How to render.
    { "--rate", nullptr, "HZ", "sample rate, 44100 to 192000 (default 48000)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          juce::int64 hz = 0;
          const auto result = readWholeNumberInRange (v, kMinSampleRate, kMaxSampleRate, "Hz", hz);

          if (result.wasOk())
              o.settings.sampleRate = static_cast<double> (hz);

          return result;
      } },
    { "--block", nullptr, "N", "largest block size in samples, 1 to 8192 (default 512)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          juce::int64 size = 0;
          const auto result = readWholeNumberInRange (v, 1, kMaxBlockSize, "", size);

          if (result.wasOk())
              o.settings.blockSize = static_cast<int> (size);

          return result;
      } },
    { "--vary-blocks", nullptr, nullptr, "draw each block's size between 1 and the block size, as some hosts do",
      [] (RenderOptions& o, const juce::String&, const juce::File&)
      {
          o.settings.varyBlockSizes = true;
          return juce::Result::ok();
      } },
    { "--seed", nullptr, "N", "seed of the block size draw, so that runs repeat exactly (default fixed)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          // Reads straight into the settings, so "12x" would leave 12 there. That never reaches
          // the caller, because failure() returns a new ParsedOptions.
          return readWholeNumberInRange (v, 0, std::numeric_limits<juce::int64>::max(), "", o.settings.seed);
      } },
    { "--instrument-seed", nullptr, "N",
      "seed of the instrument's voice cards, start phases, noise and drifts, so that a render repeats sample "
      "for sample (default: drawn afresh, as in a host); an audition seeds every render from it",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          // Negative seeds are refused, which keeps them free to mean "no seed given" when the
          // instrument is set up.
          return readWholeNumberInRange (v, 0, std::numeric_limits<juce::int64>::max(), "", o.settings.instrumentSeed);
      } },
    { "--tail", nullptr, "SECONDS", "time rendered after the last MIDI event, 0 to 60 (default 4)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          double seconds = 0.0;

          if (! readDecimal (v, seconds))
              return juce::Result::fail ("'" + v + "' is not a number");

          // Both ends are allowed, so a tail of 0 ends the file with the sequence. Two plain
          // comparisons are enough because readDecimal has already refused NaN, which would pass
          // them both.
          if (seconds < 0.0 || seconds > kMaxTailSeconds)
              return juce::Result::fail (v + " is out of range (0 to 60 seconds)");

          o.settings.tailSeconds = seconds;
          return juce::Result::ok();
      } },
    { "--max-length", nullptr, "SECONDS",
      "longest file to render, MIDI file and tail together, more than 0 and up to 86400 (default 600); a "
      "longer render is refused before anything is written",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          double seconds = 0.0;

          if (! readDecimal (v, seconds))
              return juce::Result::fail ("'" + v + "' is not a number");

          // Unlike the tail, 0 is refused, as such a limit would turn down every render of any
          // length.
          if (seconds <= 0.0 || seconds > kMaxMaxLengthSeconds)
              return juce::Result::fail (v + " is out of range (more than 0, up to 86400 seconds)");

          o.maxLengthSeconds = seconds;
          return juce::Result::ok();
      } },
    { "--bits", nullptr, "16|24|32", "sample format: 16 or 24-bit integer, or 32-bit float (default 24)",
      [] (RenderOptions& o, const juce::String& v, const juce::File&)
      {
          juce::int64 bits = 0;

          // bits is compared only if the whole argument was read as a number, so "24bit" and "20"
          // end in the same message.
          if (! readWholeNumber (v, bits) || (bits != 16 && bits != 24 && bits != 32))
              return juce::Result::fail ("'" + v + "' is not one of 16, 24 or 32");

          o.settings.bitsPerSample = static_cast<int> (bits);
          return juce::Result::ok();
      } },
    { "--quiet", "-q", nullptr, "no progress bar, nor the line saying how long the render will be",
      [] (RenderOptions& o, const juce::String&, const juce::File&)
      {
          o.quiet = true;
          return juce::Result::ok();
      } },
    { "--help", "-h", nullptr, "print this help and exit",
      [] (RenderOptions& o, const juce::String&, const juce::File&)
      {
          // Usually isHelpRequest() has answered before this runs. The row puts the option in the
          // help text, and it still applies when a "--" was taken as another option's value, as in
          // "--output -- --help".
          o.showHelp = true;
          return juce::Result::ok();
      } },
};

// Matches whole names with their letter case; abbreviations are not accepted. The pointer leads
// into the static table, so it stays valid and nobody owns it.
const CommandOption* findOption (const juce::String& name)
{
    for (const auto& option : kOptions)
        if (name == option.longName || (option.shortName != nullptr && name == option.shortName))
            return &option;

    return nullptr;
}

// Looks through the arguments before any is parsed, so help is shown even next to a mistake, as in
// "--bogus --help". It does not know which arguments are values: "--output --help" asks for help
// too. After "--" a "-h" is a file name.
bool isHelpRequest (const juce::StringArray& args)
{
    for (const auto& arg : args)
    {
        if (arg == "--")
            return false;

        if (arg == "--help" || arg == "-h")
            return true;
    }

    return false;
}

// Starts from a fresh ParsedOptions, so options read before the mistake are dropped and only the
// message is returned.
ParsedOptions failure (const juce::String& message)
{
    ParsedOptions parsed;
    parsed.error = message;
    return parsed;
}
} // namespace

//==============================================================================
ParsedOptions parseRenderOptions (const juce::StringArray& args, const juce::File& workingDirectory)
{
    ParsedOptions parsed;
    auto& options = parsed.options;

    if (isHelpRequest (args))
    {
        options.showHelp = true;
        return parsed;
    }

    bool optionsEnded = false;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];

        // A lone "-" counts as an option and is reported as unknown. A MIDI file whose name begins
        // with a dash needs "--" before it.
        if (optionsEnded || ! arg.startsWith ("-"))
        {
            if (options.hasMidiFile())
                return failure ("more than one MIDI file given ('" + options.midiFile.getFileName() + "' and '" + arg + "')");

            if (auto result = readFileName (arg, workingDirectory, options.midiFile); result.failed())
                return failure ("MIDI file: " + result.getErrorMessage());

            continue;
        }

        if (arg == "--")
        {
            optionsEnded = true;
            continue;
        }

        // Long options also take their value as --name=value.
        const bool hasInlineValue = arg.startsWith ("--") && arg.containsChar ('=');
        // Splits at the first "=" only: "--output=a=b.wav" gives the name "--output" and the value
        // "a=b.wav". Short options are not split, so "-o=x.wav" is looked up whole and is unknown.
        const auto name = hasInlineValue ? arg.upToFirstOccurrenceOf ("=", false, false) : arg;
        const auto* option = findOption (name);

        if (option == nullptr)
            return failure ("unknown option '" + name + "' (see --help)");

        juce::String value;

        if (option->valueName == nullptr)
        {
            if (hasInlineValue)
                return failure (name + " takes no value");
        }
        else if (hasInlineValue)
        {
            // May be empty, as in "--output="; the option's own function then decides, and a file
            // name is refused.
            value = arg.fromFirstOccurrenceOf ("=", false, false);
        }
        else if (i + 1 < args.size())
        {
            // Takes the next argument whatever it looks like and steps over it. So "--tail -1"
            // reaches the range check with its value, and "--output -q" names a file "-q" rather
            // than asking for quiet.
            value = args[++i];
        }
        else
        {
            return failure (name + " needs a value (" + option->valueName + ")");
        }

        if (auto result = option->apply (options, value, workingDirectory); result.failed())
            return failure (name + ": " + result.getErrorMessage());
    }

    // An empty File means that --output was not given. The default lies in the working directory,
    // not beside the MIDI file: songs/take.mid becomes take.wav there. It has to be settled before
    // the overwrite check below, which covers the default name as well.
    if (options.outputFile == juce::File())
        options.outputFile = workingDirectory.getChildFile (options.hasMidiFile()
                                                                ? options.midiFile.getFileNameWithoutExtension() + ".wav"
                                                                : juce::String (kDemoOutputName));

    if (options.auditionCategory.isNotEmpty() && ! options.isAudition())
        return failure ("--category needs --audition");

    // Any range from 0 up was typed by the user, as a negative one stands for "not given".
    if (options.mpeBendRange >= 0 && ! options.mpe)
        return failure ("--mpe-bend-range needs --mpe");

    if (options.isAudition() && options.mpe)
        return failure ("--audition plays its phrases without MPE; it takes no --mpe");

    if (options.isAudition() && (options.hasMidiFile() || options.hasStateFile() || options.presetIndex >= 0 || options.hasPresetFile()))
        return failure ("--audition renders the factory bank with its own phrases; it takes no MIDI file, state or preset");

    // Catches the default name too: a MIDI file called take.wav in the working directory would
    // otherwise be its own output.
    if (options.hasMidiFile() && options.outputFile == options.midiFile)
        return failure ("the output file would overwrite the MIDI file " + options.midiFile.getFullPathName());

    return parsed;
}

juce::String getUsageText()
{
    constexpr int descriptionColumn = 26;
    constexpr int lineWidth = 96;

    juce::String text;
    text << "Usage: " << kProgramName << " [options] [MIDI-FILE]\n\n"
         << "Renders a Standard MIDI File (format 0 or 1) through Korvan Glimmra into a WAV file,\n"
         << "following the file's tempo map. Without a MIDI file it renders a built-in demo phrase.\n\n"
         << "Options:\n";

    const auto indent = juce::String::repeatedString (" ", descriptionColumn);

    for (const auto& option : kOptions)
    {
        juce::String line ("  ");
        // The four spaces stand in for "-o, ", so the long names line up whether or not there is a
        // short one.
        line << (option.shortName != nullptr ? juce::String (option.shortName) + ", " : juce::String ("    ")) << option.longName;

        if (option.valueName != nullptr)
            line << " " << option.valueName;

        // Strictly less, so that at least one space parts the two columns. "  -o, --output FILE"
        // has 19 characters and is padded to 26; "      --max-length SECONDS" has exactly 26, so
        // its description starts on the next line.
        line = line.length() < descriptionColumn ? line.paddedRight (' ', descriptionColumn) : line + "\n" + indent;

        // Word-wrap the description under its column.
        int column = descriptionColumn;

        for (const auto& word : juce::StringArray::fromTokens (option.description, " ", ""))
        {
            // The 1 is the space before the word: at column 90 a word of 5 letters ends at 96 and
            // fits, one of 6 wraps. The first test lets a word too long for any line stand at the
            // start of one, instead of adding empty lines.
            if (column > descriptionColumn && column + 1 + word.length() > lineWidth)
            {
                line << "\n" << indent;
                column = descriptionColumn;
            }

            // False for the first word of a line, also right after a wrap, so no line of the
            // description starts with an extra space.
            if (column > descriptionColumn)
            {
                line << " ";
                ++column;
            }

            line << word;
            column += word.length();
        }

        text << line << "\n";
    }

    // These numbers repeat the ExitStatus values and have to be kept in step with them by hand.
    text << "\nExit status: 0 on success, 1 when the render fails, 2 for a bad command line,\n"
         << "3 when an audition finds a preset that fails the bank's checks. Ctrl-C or SIGTERM ends the\n"
         << "program at once, removing the unfinished output.\n";
    return text;
}
} // namespace glimmra::render
