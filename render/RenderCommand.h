#pragma once

#include "RenderOptions.h"

#include <atomic>
#include <cstdio>
#include <iosfwd>

namespace glimmra::render
{
/** Exit statuses of the renderer. */
enum ExitStatus
{
    exitSuccess = 0,
    exitRenderFailed = 1, ///< missing or bad input, unwritable output, interrupted
    exitBadCommandLine = 2,
    exitAuditionFailed = 3 ///< the audition ran, and the bank failed one of its checks
};

/** Where a command writes, and what may stop it. */
struct CommandContext
{
    std::ostream& out;                             ///< usage text and the closing summary
    std::ostream& err;                             ///< one-line error messages
    std::FILE* progressStream = nullptr;           ///< progress bar, drawn only on a terminal
    const std::atomic<bool>* stopRequested = nullptr;
};

/** Runs the renderer for the arguments after the program name and returns the exit status.
    Needs the framework's message manager (a juce::ScopedJuceInitialiser_GUI). */
int runCommandLine (const juce::StringArray& args, const juce::File& workingDirectory, const CommandContext& context);

/** Renders as the options say: the MIDI file or the demo phrase, with the saved state if given,
    then prints the summary. Returns the exit status. */
int runRender (const RenderOptions& options, const CommandContext& context);
} // namespace glimmra::render
