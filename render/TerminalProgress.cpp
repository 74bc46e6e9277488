/*
 * Draws a text progress bar that overwrites itself on one line of a stream. Updates are limited by
 * wall-clock time, while finishing draws regardless of the limit, ends the line and disables the
 * object. The destructor ends the line only when a bar was drawn and never finished.
 */
#include "TerminalProgress.h"

#if JUCE_WINDOWS
 #include <io.h>
#else
 #include <unistd.h>
#endif

namespace glimmra::render
{
namespace
{
constexpr int kBarWidth = 40;
constexpr double kRedrawIntervalMs = 100.0;

bool isTerminal (std::FILE* stream)
{
   #if JUCE_WINDOWS
    return _isatty (_fileno (stream)) != 0;
   #else
    return isatty (fileno (stream)) != 0;
   #endif
}
} // namespace

TerminalProgress::TerminalProgress (std::FILE* streamToUse, bool shouldDraw)
    : stream (streamToUse), enabled (shouldDraw && streamToUse != nullptr)
{
}

TerminalProgress::~TerminalProgress()
{
    if (enabled && hasDrawn)
    {
        std::fputc ('\n', stream);
        std::fflush (stream);
    }
}

bool TerminalProgress::isWanted (std::FILE* streamToCheck, double renderSeconds)
{
    return streamToCheck != nullptr && renderSeconds > kMinimumRenderSeconds && isTerminal (streamToCheck);
}

void TerminalProgress::update (double fractionDone)
{
    if (! enabled)
        return;

    const double nowMs = juce::Time::getMillisecondCounterHiRes();

    // Limits drawing to about ten times a second, however often the caller reports progress.
    if (nowMs - lastDrawMs < kRedrawIntervalMs)
        return;

    lastDrawMs = nowMs;
    draw (fractionDone);
}

void TerminalProgress::finish()
{
    if (! enabled)
        return;

    draw (1.0);
    std::fputc ('\n', stream);
    std::fflush (stream);
    // Silences later updates and keeps the destructor from writing a second newline.
    enabled = false;
}

void TerminalProgress::draw (double fractionDone)
{
    const double fraction = juce::jlimit (0.0, 1.0, fractionDone);
    // Rounds down, so 0.995 shows 39 of 40 marks and 99%.
    const int filled = static_cast<int> (fraction * kBarWidth);

    char bar[kBarWidth + 1];

    for (int i = 0; i < kBarWidth; ++i)
        bar[i] = i < filled ? '#' : '.';

    bar[kBarWidth] = '\0';
    hasDrawn = true;
    // The carriage return and fixed-width percentage make each bar cover the last; without a
    // newline, the flush makes it appear promptly.
    std::fprintf (stream, "\rrendering [%s] %3d%%", bar, static_cast<int> (fraction * 100.0));
    std::fflush (stream);
}
} // namespace glimmra::render
