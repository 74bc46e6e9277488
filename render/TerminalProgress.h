#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>

namespace glimmra::render
{
/** A one-line progress bar on a terminal, redrawn in place a few times a second. */
class TerminalProgress
{
public:
    /** Draws on stream when enabled; does nothing otherwise. */
    TerminalProgress (std::FILE* stream, bool enabled);
    /** Ends the line of a bar left unfinished, so that a message after it starts cleanly. */
    ~TerminalProgress();

    /** True when stream is a terminal and the render is long enough to be worth a bar. */
    static bool isWanted (std::FILE* stream, double renderSeconds);

    /** Shows the share of audio done, 0 to 1. */
    void update (double fractionDone);

    /** Draws the bar full and ends its line. */
    void finish();

    static constexpr double kMinimumRenderSeconds = 2.0;

private:
    void draw (double fractionDone);

    std::FILE* stream;
    bool enabled;
    bool hasDrawn = false;
    double lastDrawMs = 0.0;

    JUCE_DECLARE_NON_COPYABLE (TerminalProgress)
};
} // namespace glimmra::render
