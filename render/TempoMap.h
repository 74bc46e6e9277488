#pragma once

#include <vector>

namespace glimmra::render
{
/** Converts MIDI file ticks to seconds and seconds to musical position, across tempo and time
    signature changes. With a ticks-per-quarter time base the tempo events set the pace; with
    an SMPTE time base ticks are fixed fractions of a second and the musical position runs at
    120 bpm, where tempo events are ignored. */
class TempoMap
{
public:
    /** Time signature in force at a position, with the position of the bar that contains it. */
    struct TimeSignature
    {
        int numerator = 4;
        int denominator = 4;
        double barStartPpq = 0.0; ///< start of the bar holding the position, in quarter notes
    };

    /** A map with ticksPerQuarter ticks per quarter note, starting at 120 bpm. */
    static TempoMap withTicksPerQuarter (double ticksPerQuarter);

    /** A map with ticksPerSecond ticks per second (SMPTE frames times ticks per frame). */
    static TempoMap withTicksPerSecond (double ticksPerSecond);

    /** A map for the time division field of a MIDI file header: positive for ticks per quarter
        note, negative for SMPTE (frames per second negated in the upper byte, ticks per frame
        in the lower). Returns false and leaves dest unchanged for a division of zero. */
    static bool fromTimeDivision (short timeDivision, TempoMap& dest);

    /** Sets the tempo from tick on. At one tick the change added last wins. Ignored with an SMPTE
        time base or for a non-positive or non-finite tempo. */
    void addTempoChange (double tick, double bpm);

    /** Sets the time signature from tick on; bars restart counting there. At one tick the change
        added last wins. Ignored unless both values are positive. */
    void addTimeSignature (double tick, int numerator, int denominator);

    double ticksToSeconds (double tick) const noexcept;
    double ticksToPpq (double tick) const noexcept;
    double secondsToPpq (double seconds) const noexcept;
    double bpmAtSeconds (double seconds) const noexcept;
    TimeSignature timeSignatureAtPpq (double ppq) const noexcept;

    /** True when the position is measured in SMPTE time rather than in quarter notes. */
    bool isSmpte() const noexcept { return ticksPerSecond > 0.0; }

private:
    struct TempoSegment
    {
        double tick = 0.0;
        double seconds = 0.0;
        double bpm = 120.0;
    };

    struct SignatureChange
    {
        double ppq = 0.0;
        int numerator = 4;
        int denominator = 4;
    };

    TempoMap() = default;
    void updateSegmentTimes() noexcept;

    double ticksPerQuarter = 0.0;
    double ticksPerSecond = 0.0;
    std::vector<TempoSegment> segments { TempoSegment {} };
    std::vector<SignatureChange> signatures;
};
} // namespace glimmra::render
