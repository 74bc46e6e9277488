/*
 * Checks how parseRenderOptions turns an argument list into either a RenderOptions or a one-line
 * error. A good row starts from the default options, applies its own changes and is compared with
 * the parsed result field by field. A bad row gives the beginning of the error it expects.
 * Relative names are resolved against a fixed working directory, and the files named in the rows
 * need not exist, since parsing deals with paths and not with file contents.
 */
#include "RenderOptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace glimmra::render;

namespace
{
// juce::File expects an absolute path. The parser receives this directory as an argument, so the
// results do not depend on where the tests are started.
const juce::File kWorkingDirectory ("/work/songs");

// Builds the array the parser takes. The literals have to stay plain ASCII, which is what
// juce::String expects from a const char*.
juce::StringArray argsOf (std::initializer_list<const char*> args)
{
    juce::StringArray result;

    for (const auto* arg : args)
        result.add (arg);

    return result;
}

// Compares the listed fields and no others: a field added to RenderOptions needs a line here, or
// the rows cannot notice that an unrelated option changed it. EXPECT rather than ASSERT lets one
// run report several wrong fields. The doubles can be compared exactly because both sides come
// from the same short decimal values.
void expectSameOptions (const RenderOptions& actual, const RenderOptions& expected)
{
    EXPECT_EQ (actual.midiFile, expected.midiFile);
    EXPECT_EQ (actual.outputFile, expected.outputFile);
    EXPECT_EQ (actual.stateFile, expected.stateFile);
    EXPECT_EQ (actual.settings.sampleRate, expected.settings.sampleRate);
    EXPECT_EQ (actual.settings.blockSize, expected.settings.blockSize);
    EXPECT_EQ (actual.settings.varyBlockSizes, expected.settings.varyBlockSizes);
    EXPECT_EQ (actual.settings.seed, expected.settings.seed);
    EXPECT_EQ (actual.settings.tailSeconds, expected.settings.tailSeconds);
    EXPECT_EQ (actual.settings.bitsPerSample, expected.settings.bitsPerSample);
    EXPECT_EQ (actual.maxLengthSeconds, expected.maxLengthSeconds);
    EXPECT_EQ (actual.quiet, expected.quiet);
    EXPECT_EQ (actual.mpe, expected.mpe);
    EXPECT_EQ (actual.mpeBendRange, expected.mpeBendRange);
    EXPECT_EQ (actual.showHelp, expected.showHelp);
}
} // namespace

TEST (RenderOptionsParsing, AcceptsGoodCommandLines)
{
    struct Case
    {
        std::initializer_list<const char*> args;
        std::function<void (RenderOptions&)> expectChanges; // applied to the defaults
    };

    // The rows mix the two ways to give a value, "--rate 96000" and "--rate=44100", and sit on the
    // limits of the ranges: 44100 and 192000 Hz, blocks of 1 and 8192, tails of 0 and 60 s, bend
    // ranges of 0 and 96. One row puts --mpe-bend-range before --mpe, so whether --mpe is present
    // can be judged only after the last argument has been read.
    const Case cases[] = {
        { {}, [] (RenderOptions&) {} },
        { { "song.mid" }, [] (RenderOptions& o)
          {
              o.midiFile = kWorkingDirectory.getChildFile ("song.mid");
              // Without -o the output takes the name of the MIDI file with its extension replaced,
              // so song.mid gives song.wav.
              o.outputFile = kWorkingDirectory.getChildFile ("song.wav");
          } },
        { { "/elsewhere/take 2.midi" }, [] (RenderOptions& o) // the default output goes to the current directory
          {
              o.midiFile = juce::File ("/elsewhere/take 2.midi");
              o.outputFile = kWorkingDirectory.getChildFile ("take 2.wav");
          } },
        { { "-o", "out/x.wav", "--state", "pad.state", "--rate", "96000", "--block", "64", "--vary-blocks", "--seed", "7",
            "--tail", "0.25", "--bits", "32", "--quiet", "a.mid" },
          [] (RenderOptions& o)
          {
              o.midiFile = kWorkingDirectory.getChildFile ("a.mid");
              // An explicit output replaces the a.wav that a.mid would have given, although the
              // MIDI file comes after -o here.
              o.outputFile = kWorkingDirectory.getChildFile ("out/x.wav");
              o.stateFile = kWorkingDirectory.getChildFile ("pad.state");
              o.settings.sampleRate = 96000.0;
              o.settings.blockSize = 64;
              o.settings.varyBlockSizes = true;
              o.settings.seed = 7;
              o.settings.tailSeconds = 0.25;
              o.settings.bitsPerSample = 32;
              o.quiet = true;
          } },
        { { "--output=/tmp/y.wav", "--rate=44100", "--block=8192", "--tail=60", "--bits=16", "-q" }, [] (RenderOptions& o)
          {
              // An absolute path is taken as it is. No MIDI file is given, so midiFile keeps its
              // default.
              o.outputFile = juce::File ("/tmp/y.wav");
              o.settings.sampleRate = 44100.0;
              o.settings.blockSize = 8192;
              o.settings.tailSeconds = 60.0;
              o.settings.bitsPerSample = 16;
              o.quiet = true;
          } },
        { { "--rate", "192000", "--block", "1", "--tail", "0" }, [] (RenderOptions& o)
          {
              o.settings.sampleRate = 192000.0;
              o.settings.blockSize = 1;
              o.settings.tailSeconds = 0.0;
          } },
        { { "--max-length", "0.5" }, [] (RenderOptions& o) { o.maxLengthSeconds = 0.5; } },
        { { "--max-length=86400" }, [] (RenderOptions& o) { o.maxLengthSeconds = 86400.0; } },
        { { "--mpe" }, [] (RenderOptions& o) { o.mpe = true; } },
        { { "--mpe-bend-range", "0", "--mpe" }, [] (RenderOptions& o) { o.mpe = true; o.mpeBendRange = 0; } },
        { { "--mpe", "--mpe-bend-range=96" }, [] (RenderOptions& o) { o.mpe = true; o.mpeBendRange = 96; } },
        { { "--", "-dash.mid" }, [] (RenderOptions& o)
          {
              // After "--" an argument is a file name even when it starts with a dash; without it,
              // this one would be read as an option.
              o.midiFile = kWorkingDirectory.getChildFile ("-dash.mid");
              o.outputFile = kWorkingDirectory.getChildFile ("-dash.wav");
          } },
        { { "--bits", "20", "--help" }, [] (RenderOptions& o) { o.showHelp = true; } }, // help wins
        { { "-h" }, [] (RenderOptions& o) { o.showHelp = true; } },
    };

    for (const auto& c : cases)
    {
        const auto args = argsOf (c.args);
        SCOPED_TRACE ("args: " + args.joinIntoString (" "));
        const auto parsed = parseRenderOptions (args, kWorkingDirectory);
        // Stops at the first row that fails to parse, as its options would mean nothing; the trace
        // names the arguments.
        ASSERT_TRUE (parsed.isValid()) << parsed.error;

        RenderOptions expected;
        // The one default that depends on the working directory, so it is filled in here and not
        // taken from RenderOptions. It stands for rows with neither a MIDI file nor -o; the others
        // overwrite it.
        expected.outputFile = kWorkingDirectory.getChildFile ("glimmra-demo.wav");
        c.expectChanges (expected);

        // With help requested the remaining fields are left unchecked: in "--bits 20 --help" the
        // bad value is tolerated, and what becomes of bitsPerSample is no part of the contract.
        if (expected.showHelp)
            EXPECT_TRUE (parsed.options.showHelp);
        else
            expectSameOptions (parsed.options, expected);
    }
}

TEST (RenderOptionsParsing, RejectsBadCommandLinesWithAClearMessage)
{
    struct Case
    {
        std::initializer_list<const char*> args;
        // Compared with the start of the message, so a row may stop early, as "--seed: -3 is out
        // of range" does before the limits.
        const char* error;
    };

    // The form of a value is judged before its range: 48000.5 is refused as not whole although it
    // lies within the limits, while 1e300 counts as a number and is out of range. "inf" and "nan"
    // do not count as numbers. A value may begin with a dash, so "--tail -1" is a range error and
    // not an unknown option. Zero is allowed for --tail but not for --max-length. Messages repeat
    // the value as it was typed.
    const Case cases[] = {
        { { "--rate", "abc" }, "--rate: 'abc' is not a whole number" },
        { { "--rate", "48000.5" }, "--rate: '48000.5' is not a whole number" },
        { { "--rate", "22050" }, "--rate: 22050 is out of range (44100 to 192000 Hz)" },
        { { "--rate", "" }, "--rate: '' is not a whole number" },
        { { "--block", "0" }, "--block: 0 is out of range (1 to 8192)" },
        { { "--block", "8193" }, "--block: 8193 is out of range (1 to 8192)" },
        { { "--block", "12x" }, "--block: '12x' is not a whole number" },
        { { "--bits", "20" }, "--bits: '20' is not one of 16, 24 or 32" },
        { { "--tail", "-1" }, "--tail: -1 is out of range (0 to 60 seconds)" },
        { { "--tail", "61" }, "--tail: 61 is out of range (0 to 60 seconds)" },
        { { "--tail", "nan" }, "--tail: 'nan' is not a number" },
        { { "--seed", "-3" }, "--seed: -3 is out of range" },
        { { "--max-length", "0" }, "--max-length: 0 is out of range (more than 0, up to 86400 seconds)" },
        { { "--max-length", "-10" }, "--max-length: -10 is out of range" },
        { { "--max-length", "86401" }, "--max-length: 86401 is out of range" },
        { { "--max-length", "1e300" }, "--max-length: 1e300 is out of range" },
        { { "--max-length", "inf" }, "--max-length: 'inf' is not a number" },
        { { "--max-length", "nan" }, "--max-length: 'nan' is not a number" },
        { { "--max-length", "10 s" }, "--max-length: '10 s' is not a number" },
        { { "--mpe", "--mpe-bend-range", "97" }, "--mpe-bend-range: 97 is out of range (0 to 96 semitones)" },
        { { "--mpe", "--mpe-bend-range", "-1" }, "--mpe-bend-range: -1 is out of range (0 to 96 semitones)" },
        { { "--mpe", "--mpe-bend-range", "12.5" }, "--mpe-bend-range: '12.5' is not a whole number" },
        { { "--mpe", "--mpe-bend-range" }, "--mpe-bend-range needs a value (N)" },
        { { "--mpe-bend-range", "24" }, "--mpe-bend-range needs --mpe" },
        { { "--mpe=1" }, "--mpe takes no value" },
        { { "--audition", "out", "--mpe" }, "--audition plays its phrases without MPE" },
        { { "--frobnicate" }, "unknown option '--frobnicate' (see --help)" },
        { { "-x", "a.mid" }, "unknown option '-x' (see --help)" },
        { { "a.mid", "-o" }, "-o needs a value (FILE)" },
        { { "--state" }, "--state needs a value (FILE)" },
        { { "--quiet=yes" }, "--quiet takes no value" },
        { { "-o", "" }, "-o: the file name is empty" },
        { { "a.mid", "b.mid" }, "more than one MIDI file given ('a.mid' and 'b.mid')" },
        { { "-o", "a.mid", "a.mid" }, "the output file would overwrite the MIDI file" },
    };

    for (const auto& c : cases)
    {
        const auto args = argsOf (c.args);
        SCOPED_TRACE ("args: " + args.joinIntoString (" "));
        const auto parsed = parseRenderOptions (args, kWorkingDirectory);
        EXPECT_FALSE (parsed.isValid());
        EXPECT_TRUE (parsed.error.startsWith (c.error)) << "error: " << parsed.error;
        // The command prints a parse error as a single line, so the message must not bring a line
        // break of its own.
        EXPECT_FALSE (parsed.error.containsChar ('\n'));
    }
}
