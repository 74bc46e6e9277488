// glimmra-render: renders a MIDI file, or the built-in demo phrase, through the instrument into
// a WAV file. See RenderOptions.cpp for the options.

#include "RenderCommand.h"
#include "WavOutput.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace
{
/** Ctrl-C or SIGTERM ends the program at once, whatever it is doing (rendering, or waiting in a
    system call for a pipe's other end): the partial output is removed, and the signal's default
    action then ends the process, as the one who sent it expects. Async-signal-safe calls only. */
void endOnSignal (int signalNumber)
{
    glimmra::render::WavOutput::removePartialFile();

    constexpr char message[] = "glimmra-render: interrupted; nothing was written\n";
    [[maybe_unused]] const auto written = ::write (STDERR_FILENO, message, sizeof (message) - 1);

    // The handler was reset to the default action on entry; the signal, raised again, is taken
    // as soon as the handler returns.
    ::raise (signalNumber);
}

void installSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = endOnSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESETHAND;

    for (const int signalNumber : { SIGINT, SIGTERM, SIGHUP })
        ::sigaction (signalNumber, &action, nullptr);

    // A pipe whose reader went away makes the write fail with a message, not end the program
    // without a word.
    std::signal (SIGPIPE, SIG_IGN);
}
} // namespace

int main (int argc, char* argv[])
{
    installSignalHandlers();

    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const juce::ScopedJuceInitialiser_GUI framework; // the processor needs a message manager

    const glimmra::render::CommandContext context { std::cout, std::cerr, stderr, nullptr };
    return glimmra::render::runCommandLine (args, juce::File::getCurrentWorkingDirectory(), context);
}
