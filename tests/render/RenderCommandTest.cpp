/*
 * Checks the render command from its argument list to the finished WAV file, including the printed
 * summary, error text and exit status. The fixture fills a temporary directory with input files,
 * and run() hands the arguments to runCommandLine with that directory as the working directory and
 * two string streams in place of the console. A test then compares the streams, the directory
 * listing and the WAV as read back. Two tests do without the fixture: one starts the built program
 * as a child process, the other covers the limit on render length. The rows of a table share one
 * directory, so a rendered file has to be deleted before the next listing is compared.
 */
#include "MidiSource.h"
#include "plugin/PluginProcessor.h"
#include "RenderCommand.h"
#include "RenderTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace glimmra;
using namespace glimmra::render;

namespace
{
// Files every case starts with, in the working directory of the command.
const juce::StringArray kFixtureFiles { "format2.mid", "junk.mid", "pad.state", "phrase.mid", "subdir" };

/** A working directory holding a MIDI phrase 2 s long (120 bpm, then 60 bpm from 1 s), a saved
    state, and files that are not what they claim to be. */
class RenderCommandTest : public testing::Test
{
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests can rely on these
    // files without checking them again.
    void SetUp() override
    {
        juce::MidiMessageSequence track;
        track.addEvent (juce::MidiMessage::tempoMetaEvent (500000), 0.0);
        track.addEvent (juce::MidiMessage::tempoMetaEvent (1000000), 960.0);
        track.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0.0);
        track.addEvent (juce::MidiMessage::noteOn (1, 67, 0.8f), 480.0);
        track.addEvent (juce::MidiMessage::noteOff (1, 60), 960.0);
        track.addEvent (juce::MidiMessage::noteOff (1, 67), 1440.0); // 1 s + one quarter at 60 bpm
        track.updateMatchedPairs();

        juce::MidiFile phrase;
        phrase.setTicksPerQuarterNote (480);
        phrase.addTrack (track);
        ASSERT_TRUE (glimmra::test::writeMidiFile (directory / "phrase.mid", phrase));

        juce::MidiFile patterns; // format 2 needs more than one track to mean anything
        patterns.setTicksPerQuarterNote (480);
        patterns.addTrack (track);
        patterns.addTrack (track);
        ASSERT_TRUE (glimmra::test::writeMidiFile (directory / "format2.mid", patterns, 2));

        ASSERT_TRUE ((directory / "junk.mid").replaceWithText ("not a MIDI file"));
        ASSERT_TRUE ((directory / "subdir").createDirectory());

        juce::MemoryBlock state;
        // The processor is a temporary that is gone after this statement; the saved bytes live on
        // in the memory block.
        KorvanGlimmraAudioProcessor().getStateInformation (state);
        ASSERT_TRUE ((directory / "pad.state").replaceWithData (state.getData(), state.getSize()));
        // The listing comes back sorted and includes directories, so kFixtureFiles has to be kept
        // in sorted order and has to name subdir as well.
        ASSERT_EQ (directory.listFileNames(), kFixtureFiles);
    }

    // Runs the command in this process and returns its exit status; what it printed is left in out
    // and err until the next call.
    int run (std::initializer_list<const char*> args)
    {
        juce::StringArray arguments;

        for (const auto* arg : args)
            arguments.add (arg);

        // Emptied first because the tests call run() in a loop and compare whole streams; text of
        // an earlier row would otherwise count against a later one.
        out.str ({});
        err.str ({});
        return runCommandLine (arguments, directory.get(), CommandContext { out, err });
    }

    // GoogleTest builds a new fixture object for each test, so no test sees files left by another.
    glimmra::test::ScopedTempDirectory directory;
    std::ostringstream out, err;
};

// Takes the length from the demo phrase itself, so the expected WAV length follows when the phrase
// is changed.
double demoSeconds()
{
    RenderSequence sequence;
    sequenceFromMidiFile (buildDemoPhrase(), sequence);
    return sequence.lengthSeconds;
}
} // namespace

TEST_F (RenderCommandTest, RendersAWavOfTheRequestedFormatAndLength)
{
    struct Case
    {
        // The list does not own its strings. The braces that initialize the cases array keep them
        // alive as long as the array; a Case filled through a constructor or a vector would be
        // left with a dangling list.
        std::initializer_list<const char*> args;
        const char* outputName;
        double sampleRate;
        int bitsPerSample;
        double seconds; // MIDI length plus tail
    };

    // Options a row leaves out show the defaults: the second row expects 48000 Hz and 24 bits, the
    // first takes phrase.wav from the MIDI name, and the last, with no MIDI file, renders the
    // demo. The first row passes --quiet and must still print the summary checked below.
    const Case cases[] = {
        { { "phrase.mid", "--rate", "44100", "--bits", "16", "--tail", "0.5", "--quiet" }, "phrase.wav", 44100.0, 16, 2.5 },
        { { "phrase.mid", "-o", "varied.wav", "--vary-blocks", "--block", "300", "--seed", "5", "--tail", "1" }, "varied.wav",
          48000.0, 24, 3.0 },
        { { "--state", "pad.state", "phrase.mid", "-o", "float.wav", "--rate", "96000", "--bits", "32", "--tail", "0",
            "--block", "8192" },
          "float.wav", 96000.0, 32, 2.0 },
        { { "--tail", "0.5", "--bits", "32" }, "glimmra-demo.wav", 48000.0, 32, demoSeconds() + 0.5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.outputName);
        ASSERT_EQ (run (c.args), exitSuccess) << err.str();
        EXPECT_EQ (err.str(), "");

        const auto output = directory / c.outputName;
        // The new name has to be sorted in with the same case-sensitive order as the listing:
        // float.wav, for example, belongs before format2.mid.
        auto expectedFiles = kFixtureFiles;
        expectedFiles.add (c.outputName);
        expectedFiles.sort (false);
        EXPECT_EQ (directory.listFileNames(), expectedFiles); // and no temporary file

        const auto wav = glimmra::test::readWav (output);
        ASSERT_TRUE (wav.readable);
        EXPECT_EQ (wav.sampleRate, c.sampleRate);
        EXPECT_EQ (wav.numChannels, 2);
        EXPECT_EQ (wav.bitsPerSample, c.bitsPerSample);
        // Of the three bit depths, 32 is the one written as floating point.
        EXPECT_EQ (wav.isFloat, c.bitsPerSample == 32);
        // The frame count must match exactly. The first row gives 2.5 s * 44100 Hz = 110250
        // frames; rounding covers a demo length that is not a whole number of frames.
        EXPECT_EQ (wav.samples.getNumSamples(), std::llround (c.seconds * c.sampleRate));

        const auto summary = out.str();
        // The row names the file relative to the working directory, but the summary must show the
        // full path.
        EXPECT_NE (summary.find (output.getFullPathName().toStdString()), std::string::npos) << summary;
        EXPECT_NE (summary.find ("left:      peak "), std::string::npos) << summary;
        EXPECT_NE (summary.find ("right:     peak "), std::string::npos) << summary;
        EXPECT_NE (summary.find ("realtime factor"), std::string::npos) << summary;

        // Takes the directory back to the fixture files alone, which the listing check of the next
        // row expects.
        output.deleteFile();
    }
}

TEST_F (RenderCommandTest, FailuresExplainThemselvesAndLeaveNoFile)
{
    struct Case
    {
        std::initializer_list<const char*> args;
        // Looked for anywhere in the line, so a row can leave out the program name and the leading
        // part of a path.
        const char* message;
        // Arguments that cannot be parsed give exitBadCommandLine; well-formed arguments whose
        // files cannot be used give exitRenderFailed.
        int status;
    };

    const Case cases[] = {
        { { "missing.mid" }, "missing.mid does not exist", exitRenderFailed },
        { { "junk.mid" }, "junk.mid is not a valid Standard MIDI File", exitRenderFailed },
        { { "format2.mid" }, "is a format 2 MIDI file", exitRenderFailed },
        { { "subdir" }, "subdir is a directory", exitRenderFailed },
        { { "phrase.mid", "-o", "no-such-dir/x.wav" }, "no-such-dir does not exist", exitRenderFailed },
        { { "phrase.mid", "-o", "subdir" }, "subdir is a directory", exitRenderFailed },
        { { "phrase.mid", "--state", "missing.state" }, "missing.state does not exist", exitRenderFailed },
        { { "phrase.mid", "--state", "junk.mid" }, "junk.mid is not a saved state of this instrument", exitRenderFailed },
        { { "phrase.mid", "--rate", "abc" }, "--rate: 'abc' is not a whole number", exitBadCommandLine },
        { { "phrase.mid", "--tail", "-2" }, "--tail: -2 is out of range", exitBadCommandLine },
        { { "phrase.mid", "--bogus" }, "unknown option '--bogus'", exitBadCommandLine },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message);
        EXPECT_EQ (run (c.args), c.status);

        const auto message = err.str();
        // rfind with position 0 can match at the very start only, which makes this a "starts with"
        // test.
        EXPECT_EQ (message.rfind ("glimmra-render: ", 0), 0u) << message;
        EXPECT_NE (message.find (c.message), std::string::npos) << message;
        // For an empty message both sides would be npos and compare equal, so it is the prefix
        // check above that catches missing output.
        EXPECT_EQ (message.find ('\n'), message.size() - 1) << message; // exactly one line
        EXPECT_EQ (out.str(), "");
        EXPECT_EQ (directory.listFileNames(), kFixtureFiles);
        // The listing does not descend into directories, so a file left inside subdir has to be
        // looked for separately.
        EXPECT_EQ ((directory / "subdir").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    }
}

TEST (RenderBinary, RunsFromTheCommandLine)
{
    glimmra::test::ScopedTempDirectory directory;
    // An absolute path, because the child process inherits the working directory of the test
    // program and not this temporary one.
    const auto demoOutput = (directory / "demo.wav").getFullPathName();

    struct Case
    {
        juce::StringArray args;
        // Written as plain numbers, since these are the values a calling shell sees; renumbering
        // the exit constants would fail here.
        int status;
        const char* output;
    };

    const Case cases[] = {
        { { "--help" }, 0, "Usage: glimmra-render [options] [MIDI-FILE]" },
        { { "--bits", "20" }, 2, "glimmra-render: --bits: '20' is not one of 16, 24 or 32" },
        { { "-o", demoOutput, "--tail", "0", "--quiet" }, 0, "wrote " },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.args.joinIntoString (" "));
        auto command = c.args;
        command.insert (0, GLIMMRA_RENDER_BINARY);

        juce::ChildProcess process;
        ASSERT_TRUE (process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
        // Has to come before the wait: it drains the pipe until the program closes it, whereas a
        // program blocked on a full pipe would never finish.
        const auto output = process.readAllProcessOutput();
        ASSERT_TRUE (process.waitForProcessToFinish (60000));
        EXPECT_EQ (static_cast<int> (process.getExitCode()), c.status);
        EXPECT_TRUE (output.contains (c.output)) << output;
    }

    EXPECT_TRUE (juce::File (demoOutput).existsAsFile());
}

TEST (RenderMaxLength, ALongerRenderIsRefusedBeforeAnythingIsWritten)
{
    glimmra::test::ScopedTempDirectory directory;

    // One delta time of 0x0FFFFFFF ticks at 480 per quarter and 120 bpm: 279,620 s.
    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0.0);
    // The largest delta time a Standard MIDI File can store, so a tiny file asks for more than
    // three days of audio.
    track.addEvent (juce::MidiMessage::noteOff (1, 60), static_cast<double> (0x0fffffff));
    juce::MidiFile endless;
    endless.setTicksPerQuarterNote (480);
    endless.addTrack (track);
    ASSERT_TRUE (glimmra::test::writeMidiFile (directory / "endless.mid", endless));

    struct Case
    {
        juce::StringArray args;
        const char* message; ///< nullptr: renders
    };

    // The first two rows run the same command to check both halves of its message. 279624.2 is the
    // 279,620.27 s of the file plus a default tail of about 4 s. The demo rows hold as long as the
    // phrase is longer than 6 s (8 minus the tail of 2) and no longer than 12 s.
    const Case cases[] = {
        { { "endless.mid" }, "the render would be 279624.2" },
        { { "endless.mid" }, "s long, more than the 600 s that --max-length allows" },
        { { "endless.mid", "--max-length", "86400" }, "s long, more than the 86400 s that --max-length allows" },
        { { "--tail", "2", "--max-length", "8" }, "s long, more than the 8 s that --max-length allows" },
        { { "--tail", "2", "--max-length", "0.001" }, "s long, more than the 0.001 s that --max-length allows" },
        { { "--tail", "0", "--max-length", "12", "-o", "demo.wav" }, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.args.joinIntoString (" "));
        std::ostringstream out, err;
        const int status = runCommandLine (c.args, directory.get(), CommandContext { out, err });

        if (c.message == nullptr)
        {
            EXPECT_EQ (status, exitSuccess) << err.str();
            EXPECT_TRUE ((directory / "demo.wav").deleteFile());
            continue;
        }

        EXPECT_EQ (status, exitRenderFailed);
        EXPECT_NE (err.str().find (c.message), std::string::npos) << err.str();
        EXPECT_EQ (out.str(), "");
        // The input alone remains, so neither an output file nor a temporary one was left behind.
        EXPECT_EQ (directory.listFileNames(), juce::StringArray { "endless.mid" });
    }
}
