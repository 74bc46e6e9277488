// glimmra-render: renders a MIDI file, or the built-in demo phrase, through the instrument into
// a WAV file. See RenderOptions.cpp for the options.

#include "RenderCommand.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <csignal>
#include <iostream>

namespace
{
std::atomic<bool> stopRequested { false };
static_assert (std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void requestStop (int)
{
    stopRequested.store (true);
}
} // namespace

int main (int argc, char* argv[])
{
    // Ctrl-C ends the render cleanly, without leaving a partial file.
    std::signal (SIGINT, requestStop);
    std::signal (SIGTERM, requestStop);

    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const juce::ScopedJuceInitialiser_GUI framework; // the processor needs a message manager

    const glimmra::render::CommandContext context { std::cout, std::cerr, stderr, &stopRequested };
    return glimmra::render::runCommandLine (args, juce::File::getCurrentWorkingDirectory(), context);
}
