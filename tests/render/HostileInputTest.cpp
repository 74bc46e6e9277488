// The renderer against what a careless or hostile caller may hand it: special files as input,
// endless MIDI files, outputs that cannot take the file, and signals at any moment. Most cases
// run the built program itself, so that a fault that hangs or exhausts memory ends in a failed
// check, not in a test runner that never returns.

#include "MidiSource.h"
#include "RenderCommand.h"
#include "RenderTestFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace glimmra::render;

namespace
{
/** The built program, started with its output in files and its own temporary folder, and
    killed if it is still running when the object goes. */
class RendererProcess
{
public:
    struct Setup
    {
        juce::StringArray args;
        juce::File workingDirectory;
        juce::File temporaryFolder;
        juce::File logFolder;
        rlim_t fileSizeLimit = RLIM_INFINITY; ///< largest file the program may write
    };

    explicit RendererProcess (const Setup& setup)
        : errorFile (setup.logFolder.getNonexistentChildFile ("stderr", ".txt"))
    {
        // Everything the child needs is made before the fork: after it, only calls that are safe
        // in a copy of a threaded process.
        std::vector<std::string> argStrings { GLIMMRA_RENDER_BINARY };

        for (const auto& arg : setup.args)
            argStrings.push_back (arg.toStdString());

        std::vector<std::string> envStrings { "TMPDIR=" + setup.temporaryFolder.getFullPathName().toStdString() };

        for (auto** entry = environ; *entry != nullptr; ++entry)
            if (std::strncmp (*entry, "TMPDIR=", 7) != 0)
                envStrings.emplace_back (*entry);

        std::vector<char*> argv, envp;

        for (auto& arg : argStrings)
            argv.push_back (arg.data());

        for (auto& entry : envStrings)
            envp.push_back (entry.data());

        argv.push_back (nullptr);
        envp.push_back (nullptr);

        const auto directory = setup.workingDirectory.getFullPathName().toStdString();
        const auto errorPath = errorFile.getFullPathName().toStdString();
        const rlimit limit { setup.fileSizeLimit, setup.fileSizeLimit };

        pid = ::fork();

        if (pid == 0)
        {
            const int nullFd = ::open ("/dev/null", O_RDWR);
            const int errorFd = ::open (errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

            if (nullFd < 0 || errorFd < 0 || ::chdir (directory.c_str()) != 0)
                ::_exit (127);

            ::dup2 (nullFd, STDIN_FILENO);
            ::dup2 (nullFd, STDOUT_FILENO);
            ::dup2 (errorFd, STDERR_FILENO);

            // An ignored SIGXFSZ stays ignored across exec: the write past the limit then fails.
            if (setup.fileSizeLimit != RLIM_INFINITY)
            {
                ::signal (SIGXFSZ, SIG_IGN);
                ::setrlimit (RLIMIT_FSIZE, &limit);
            }

            ::execve (argv[0], argv.data(), envp.data());
            ::_exit (127);
        }
    }

    ~RendererProcess()
    {
        if (pid > 0 && ! finished)
        {
            ::kill (pid, SIGKILL);
            ::waitpid (pid, &status, 0);
        }
    }

    bool started() const noexcept { return pid > 0; }

    /** True once the program has ended, waiting at most this long. */
    bool waitForExit (double seconds)
    {
        for (const auto deadline = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;;)
        {
            if (finished || ::waitpid (pid, &status, WNOHANG) == pid)
                return finished = true;

            if (juce::Time::getMillisecondCounterHiRes() > deadline)
                return false;

            juce::Thread::sleep (20);
        }
    }

    void send (int signalNumber) const { ::kill (pid, signalNumber); }

    int exitCode() const noexcept { return finished && WIFEXITED (status) ? WEXITSTATUS (status) : -1; }
    int endingSignal() const noexcept { return finished && WIFSIGNALED (status) ? WTERMSIG (status) : 0; }
    juce::String errorText() const { return errorFile.loadFileAsString(); }

private:
    juce::File errorFile;
    pid_t pid = -1;
    int status = 0;
    bool finished = false;
};

class RenderHostileInput : public testing::Test
{
protected:
    void SetUp() override
    {
        fifo = work / "pipe.mid";
        ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    }

    RendererProcess::Setup setupFor (juce::StringArray args)
    {
        return { std::move (args), work.get(), temporary.get(), logs.get() };
    }

    /** Files the program left: in its working directory beyond the named pipe, and in its
        temporary folder. */
    juce::StringArray leftovers() const
    {
        auto names = work.listFileNames();
        names.removeString ("pipe.mid");
        names.addArray (temporary.listFileNames());
        return names;
    }

    bool isStillAPipe() const
    {
        struct stat info {};
        return ::stat (fifo.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
    }

    glimmra::test::ScopedTempDirectory work, temporary, logs;
    juce::File fifo;
};

/** Waits until the file's size has stood still for a while: the render is done and the program
    waits for whatever comes next. */
bool waitUntilStill (const juce::File& folder, double seconds)
{
    juce::int64 lastSize = -1;
    int stillPolls = 0;

    for (const auto deadline = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;
         juce::Time::getMillisecondCounterHiRes() < deadline; juce::Thread::sleep (100))
    {
        juce::int64 size = 0;

        for (const auto& entry : juce::RangedDirectoryIterator (folder, false))
            size += entry.getFileSize();

        stillPolls = size > 0 && size == lastSize ? stillPolls + 1 : 0;
        lastSize = size;

        if (stillPolls >= 10)
            return true;
    }

    return false;
}
} // namespace

TEST_F (RenderHostileInput, SpecialFilesAreRefusedAtOnceWithAMessage)
{
    struct Case
    {
        juce::StringArray args;
        const char* message;
    };

    const auto pipe = fifo.getFullPathName();

    const Case cases[] = {
        { { "/dev/zero" }, "MIDI file /dev/zero is not a regular file" },
        { { pipe }, "is not a regular file" },
        { { "--state", "/dev/zero" }, "state file /dev/zero is not a regular file" },
        { { "--state", "/dev/urandom" }, "state file /dev/urandom is not a regular file" },
        { { "--state", pipe }, "is not a regular file" },
        { { "--preset-file", "/dev/zero" }, "preset file /dev/zero is not a regular file" },
        { { "--preset-file", "/dev/urandom" }, "preset file /dev/urandom is not a regular file" },
        { { "--preset-file", pipe }, "is not a regular file" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.args.joinIntoString (" "));
        auto args = c.args;
        args.addArray ({ "-o", "out.wav", "--quiet" });

        RendererProcess process (setupFor (args));
        ASSERT_TRUE (process.started());
        ASSERT_TRUE (process.waitForExit (30.0)) << "still running";
        EXPECT_EQ (process.exitCode(), exitRenderFailed);
        EXPECT_TRUE (process.errorText().contains (c.message)) << process.errorText();
        EXPECT_EQ (leftovers(), juce::StringArray());
    }
}

TEST_F (RenderHostileInput, SigtermEndsARenderAtOnceAndLeavesNoFile)
{
    // About a minute of audio at 192 kHz: seconds of work, so the signal comes mid-render.
    RendererProcess process (setupFor ({ "-o", "out.wav", "--rate", "192000", "--tail", "60" }));
    ASSERT_TRUE (process.started());

    bool writing = false;

    // Mid-render: the length has been said and the output has begun (the working directory
    // holds the test's named pipe from the start, so it is the output's file that counts).
    for (int poll = 0; poll < 600 && ! writing; ++poll, juce::Thread::sleep (50))
        writing = leftovers().size() > 0 && process.errorText().contains ("rendering");

    ASSERT_TRUE (writing) << process.errorText();
    process.send (SIGTERM);

    ASSERT_TRUE (process.waitForExit (10.0)) << "still running";
    EXPECT_EQ (process.endingSignal(), SIGTERM);
    EXPECT_EQ (leftovers(), juce::StringArray());

    const auto messages = process.errorText();
    EXPECT_TRUE (messages.contains ("glimmra-render: rendering 69.")) << messages; // the length, said before
    EXPECT_TRUE (messages.contains ("interrupted")) << messages;
}

TEST_F (RenderHostileInput, SigtermEndsTheProgramWhileItWaitsForAPipe)
{
    // Nobody reads the pipe: the finished file waits to be copied into it.
    RendererProcess process (setupFor ({ "-o", fifo.getFullPathName(), "--tail", "0", "--quiet" }));
    ASSERT_TRUE (process.started());
    ASSERT_TRUE (waitUntilStill (temporary.get(), 60.0)) << process.errorText();
    ASSERT_FALSE (process.waitForExit (0.0)) << process.errorText();

    process.send (SIGTERM);
    ASSERT_TRUE (process.waitForExit (10.0)) << "still running";
    EXPECT_EQ (process.endingSignal(), SIGTERM);
    EXPECT_EQ (leftovers(), juce::StringArray());
    EXPECT_TRUE (isStillAPipe());
}

TEST_F (RenderHostileInput, APipeGetsTheWholeFile)
{
    // Opened without waiting, so that a program that never writes cannot hang the test.
    const int reader = ::open (fifo.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE (reader, 0);

    RendererProcess process (setupFor ({ "-o", fifo.getFullPathName(), "--tail", "0.5", "--bits", "16", "--quiet" }));
    ASSERT_TRUE (process.started());

    juce::MemoryOutputStream received;
    bool writerSeen = false;

    for (const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60000.0;
         juce::Time::getMillisecondCounterHiRes() < deadline;)
    {
        pollfd entry { reader, POLLIN, 0 };

        if (::poll (&entry, 1, 100) <= 0)
            continue;

        char chunk[65536];
        const auto got = ::read (reader, chunk, sizeof (chunk));

        if (got > 0)
        {
            received.write (chunk, static_cast<size_t> (got));
            writerSeen = true;
        }
        else if (got == 0 && writerSeen)
        {
            break; // the writer closed its end
        }
        else if (got == 0)
        {
            juce::Thread::sleep (20); // no writer yet
        }
    }

    ::close (reader);
    ASSERT_TRUE (process.waitForExit (30.0));
    EXPECT_EQ (process.exitCode(), exitSuccess) << process.errorText();
    EXPECT_EQ (leftovers(), juce::StringArray());

    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatReader> wav (
        format.createReaderFor (new juce::MemoryInputStream (received.getMemoryBlock(), true), true));
    ASSERT_NE (wav, nullptr);
    EXPECT_EQ (wav->bitsPerSample, 16u);
    EXPECT_EQ (wav->sampleRate, 48000.0);
    RenderSequence demo;
    ASSERT_TRUE (sequenceFromMidiFile (buildDemoPhrase(), demo).wasOk());
    EXPECT_EQ (wav->lengthInSamples, std::llround ((demo.lengthSeconds + 0.5) * 48000.0));
    EXPECT_GE (static_cast<juce::int64> (received.getDataSize()), wav->lengthInSamples * 4);
}

TEST_F (RenderHostileInput, AFailedWriteIsReportedAndLeavesNoFile)
{
    struct Case
    {
        RendererProcess::Setup setup;
        const char* message;
    };

    // A full device; and a regular file the system stops at 64 kB, as a full disk would.
    Case cases[] = {
        { setupFor ({ "-o", "/dev/full", "--tail", "0", "--quiet" }), "writing /dev/full failed: No space left on device" },
        { setupFor ({ "-o", "out.wav", "--tail", "0", "--quiet" }), "out.wav failed: File too large" },
    };
    cases[1].setup.fileSizeLimit = 65536;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message);
        RendererProcess process (c.setup);
        ASSERT_TRUE (process.started());
        ASSERT_TRUE (process.waitForExit (60.0)) << "still running";
        EXPECT_EQ (process.exitCode(), exitRenderFailed);
        EXPECT_TRUE (process.errorText().contains (c.message)) << process.errorText();
        EXPECT_FALSE (process.errorText().contains ("wrote")) << process.errorText();
        EXPECT_EQ (leftovers(), juce::StringArray());
    }

    struct stat info {};
    ASSERT_EQ (::stat ("/dev/full", &info), 0);
    EXPECT_TRUE (S_ISCHR (info.st_mode)); // written to, not replaced
}
