/*
 * Keeps a list of tempo segments sorted by tick, each caching the second at which it starts, and a
 * list of time signatures sorted by quarter note. Adding a tempo change recomputes the cached
 * seconds, so conversions can find the segment in force by binary search and interpolate from its
 * start. The time base is fixed when the map is made and decides how ticks are read, so it must be
 * chosen before changes are added.
 */
#include "TempoMap.h"

#include <algorithm>
#include <cmath>

namespace glimmra::render
{
namespace
{
constexpr double kDefaultBpm = 120.0;

// Slack for positions that land on a bar line through rounding.
constexpr double kBarEpsilonPpq = 1.0e-9;

// Index of the last entry whose key is at or before value (0 when value precedes them all).
template <typename Entries, typename Key>
size_t lastAtOrBefore (const Entries& entries, double value, Key key) noexcept
{
    // Finds the first entry after value and steps back one. With keys 0, 960, 960 and value 960
    // the result is index 2, so the later of two equal entries is chosen.
    const auto next = std::upper_bound (entries.begin(), entries.end(), value,
                                        [key] (double v, const auto& entry) { return v < key (entry); });
    return next == entries.begin() ? 0 : static_cast<size_t> (next - entries.begin()) - 1;
}
} // namespace

TempoMap TempoMap::withTicksPerQuarter (double ticksPerQuarter)
{
    TempoMap map;
    map.ticksPerQuarter = ticksPerQuarter;
    return map;
}

TempoMap TempoMap::withTicksPerSecond (double ticksPerSecond)
{
    TempoMap map;
    map.ticksPerSecond = ticksPerSecond;
    return map;
}

bool TempoMap::fromTimeDivision (short timeDivision, TempoMap& dest)
{
    if (timeDivision > 0)
    {
        dest = withTicksPerQuarter (timeDivision);
        return true;
    }

    // The upper byte is read as signed and negated. For 0xE728 it is -25, giving 25 frames per
    // second, and the lower byte gives 40 ticks per frame, so 1000 ticks per second.
    const int framesPerSecond = -static_cast<signed char> ((timeDivision >> 8) & 0xff);
    const int ticksPerFrame = timeDivision & 0xff;

    if (framesPerSecond <= 0 || ticksPerFrame <= 0)
        return false;

    // 29 stands for 30 fps drop-frame, which runs at 29.97 frames per second.
    const double frameRate = framesPerSecond == 29 ? 30000.0 / 1001.0 : static_cast<double> (framesPerSecond);
    dest = withTicksPerSecond (frameRate * ticksPerFrame);
    return true;
}

void TempoMap::addTempoChange (double tick, double bpm)
{
    if (isSmpte() || ! std::isfinite (bpm) || bpm <= 0.0 || ! std::isfinite (tick))
        return;

    TempoSegment segment;
    segment.tick = std::max (0.0, tick);
    segment.bpm = bpm;

    // Inserting after equal ticks lets the change added last win. Ticks are clamped to 0 or more,
    // so the default segment stays first and anchors the map at tick 0, second 0.
    const auto next = std::upper_bound (segments.begin(), segments.end(), segment.tick,
                                        [] (double t, const TempoSegment& s) { return t < s.tick; });
    segments.insert (next, segment);
    updateSegmentTimes();
}

void TempoMap::addTimeSignature (double tick, int numerator, int denominator)
{
    if (numerator <= 0 || denominator <= 0 || ! std::isfinite (tick))
        return;

    // The position can be stored in quarter notes at once because ticksToPpq depends on the time
    // base alone, not on tempo changes added later.
    const SignatureChange change { ticksToPpq (std::max (0.0, tick)), numerator, denominator };
    const auto next = std::upper_bound (signatures.begin(), signatures.end(), change.ppq,
                                        [] (double ppq, const SignatureChange& s) { return ppq < s.ppq; });
    signatures.insert (next, change);
}

void TempoMap::updateSegmentTimes() noexcept
{
    for (size_t i = 1; i < segments.size(); ++i)
    {
        const auto& previous = segments[i - 1];
        // Each start builds on the one before, so the loop must run forwards. At 960 ticks per
        // quarter, a change at tick 1920 after 120 bpm starts at 2 * 60 / 120 = 1 second.
        segments[i].seconds = previous.seconds + (segments[i].tick - previous.tick) / ticksPerQuarter * 60.0 / previous.bpm;
    }
}

double TempoMap::ticksToSeconds (double tick) const noexcept
{
    if (isSmpte())
        return tick / ticksPerSecond;

    const auto& segment = segments[lastAtOrBefore (segments, tick, [] (const TempoSegment& s) { return s.tick; })];
    return segment.seconds + (tick - segment.tick) / ticksPerQuarter * 60.0 / segment.bpm;
}

double TempoMap::ticksToPpq (double tick) const noexcept
{
    if (isSmpte())
        return tick / ticksPerSecond * kDefaultBpm / 60.0;

    return tick / ticksPerQuarter;
}

double TempoMap::secondsToPpq (double seconds) const noexcept
{
    // With an SMPTE time base only the default 120 bpm segment exists, so this agrees with
    // ticksToPpq.
    const auto& segment = segments[lastAtOrBefore (segments, seconds, [] (const TempoSegment& s) { return s.seconds; })];
    return ticksToPpq (segment.tick) + (seconds - segment.seconds) * segment.bpm / 60.0;
}

double TempoMap::bpmAtSeconds (double seconds) const noexcept
{
    return segments[lastAtOrBefore (segments, seconds, [] (const TempoSegment& s) { return s.seconds; })].bpm;
}

TempoMap::TimeSignature TempoMap::timeSignatureAtPpq (double ppq) const noexcept
{
    SignatureChange change; // 4/4 from the start until the first change

    // The front test is needed because lastAtOrBefore also returns 0 when the position precedes
    // every change.
    if (! signatures.empty() && signatures.front().ppq <= ppq + kBarEpsilonPpq)
        change = signatures[lastAtOrBefore (signatures, ppq + kBarEpsilonPpq, [] (const SignatureChange& s) { return s.ppq; })];

    const double barLengthPpq = change.numerator * 4.0 / change.denominator;
    // With 3/4 from quarter note 4, position 11 is floor (7 / 3) = 2 bars on, so its bar starts at
    // 10. A negative count is raised to 0 below, so a bar never starts before its signature.
    const double barsSinceChange = std::floor ((ppq - change.ppq) / barLengthPpq + kBarEpsilonPpq);

    return { change.numerator, change.denominator, change.ppq + std::max (0.0, barsSinceChange) * barLengthPpq };
}
} // namespace glimmra::render
