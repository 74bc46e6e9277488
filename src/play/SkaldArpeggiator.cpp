/*
 * Turns held keys into timed note-ons and note-offs, building each block in a second buffer and
 * copying it back over the input. While on, process() walks the events in time order: it fires the
 * steps due before each group, updates the key tables, and starts a phrase at once if the first
 * key went down. Both clocks, the host's beat grid and the free-running one, end in fireArpStep(),
 * which picks the note and queues its end in pending. Queued ends and the free clock count samples
 * from the start of the current block, so they are moved back by the block length at the end.
 */
#include "play/SkaldArpeggiator.h"

#include <climits>
#include <cmath>

namespace glimmra
{
namespace
{
// Lies far below the grid steps in normal use, so lastStep + 1 never holds the grid back before a
// step has been played.
constexpr std::int64_t kNoStep = -1000000000;
// Keeps the low 31 bits of a step number, so that a negative grid step also gives a usable hash
// input: -1 becomes 0x7fffffff.
constexpr std::uint32_t kStepMask = 0x7fffffffu;

// Step times are doubles computed from float controls; these tolerances keep a step that lands
// on a sample from moving by one when rounding noise puts it a hair to either side.
constexpr double kSampleTolerance = 1.0e-3;
constexpr double kBeatTolerance = 1.0e-9;

void addShortEvent (OrderedMidiBuffer& buffer, int status, int data1, int data2, int position) noexcept
{
    const juce::uint8 bytes[3] = { (juce::uint8) status, (juce::uint8) (data1 & 0x7f), (juce::uint8) (data2 & 0x7f) };
    buffer.add (bytes, 3, position);
}

bool isOdd (std::int64_t k) noexcept { return (k & 1) != 0; }
} // namespace

void SkaldArpeggiator::prepare (int maxEventBytes)
{
    rewritten.ensureSize ((size_t) juce::jmax (maxEventBytes, 1024));
}

void SkaldArpeggiator::reset() noexcept
{
    held.fill (0);
    velocity.fill (0);
    channel.fill (0);
    noteCents.clear();
    numPending = 0;
    heldCount = 0;
    lastStep = kNoStep;
    nextStepTime = 0.0;
    stepCounter = 0;
    patternIndex = -1;
    direction = 1;
    wasActive = false;
    synced = false;
    previousRate = -1;
    lastPosition = -1.0;
    lastBlockLength = 0.0;
}

// Note-on with velocity 0 counts as a release. Only a change between up and down moves heldCount,
// so a repeated press or a stray release leaves it right. Velocity and channel stay in their
// tables after the release.
bool SkaldArpeggiator::trackKeys (const juce::MidiMessageMetadata& event) noexcept
{
    if (event.numBytes < 3)
        return false;

    const int type = event.data[0] & 0xf0;
    const int note = event.data[1] & 0x7f;
    const int value = event.data[2] & 0x7f;

    if (type == 0x90 && value > 0)
    {
        if (held[(size_t) note] == 0)
            ++heldCount;

        held[(size_t) note] = 1;
        velocity[(size_t) note] = (std::uint8_t) value;
        channel[(size_t) note] = (std::uint8_t) (event.data[0] & 0x0f);
        return true;
    }

    // A release ends the key whatever channel it comes on.
    if (type == 0x80 || type == 0x90)
    {
        if (held[(size_t) note] != 0)
            heldCount = juce::jmax (heldCount, 1) - 1;

        held[(size_t) note] = 0;
        return true;
    }

    return false;
}

// Removes the entry by moving the later ones down, so the next entry now stands at the same index
// and a caller looping forward must not advance. It also withdraws the note's cents offset.
void SkaldArpeggiator::sendNoteOff (int index, int samplePosition) noexcept
{
    const int note = pending[(size_t) index].note;
    addShortEvent (rewritten, 0x80 | pending[(size_t) index].channel, note, 0, samplePosition);
    noteCents.inUse[(size_t) note] = 0;

    // Keep the list in the order the notes were scheduled.
    for (int i = index + 1; i < numPending; ++i)
        pending[(size_t) i - 1] = pending[(size_t) i];

    --numPending;
}

// The bound is exclusive: an end at 99.7 is due at sample 99 and goes out for samplePosition 100,
// not for 99.
void SkaldArpeggiator::flushNoteOffsBefore (int samplePosition) noexcept
{
    // Ends of notes go out at their own sample, before any step that starts there.
    for (int i = 0; i < numPending;)
    {
        const double due = std::floor (pending[(size_t) i].time);

        if (due < (double) samplePosition)
            sendNoteOff (i, (int) juce::jlimit (0.0, (double) (blockLength - 1), due));
        else
            ++i;
    }
}

// Even steps are lengthened and odd ones shortened by the same amount, so a pair keeps its length.
// With swing 0.6 and a step of 6000 samples they last 7800 and 4200, 12000 together.
void SkaldArpeggiator::advanceFreeClock() noexcept
{
    const double swingShare = 0.5 * (double) current.swing;
    nextStepTime += stepLength * ((stepCounter % 2u == 0u) ? 1.0 + swingShare : 1.0 - swingShare);
    ++stepCounter;
}

// Each pass finds the next step's sample and plays it if it lies before limit. A step at or past
// limit is left unplayed with its clock untouched, so a later call finds it again.
void SkaldArpeggiator::fireStepsBefore (int limit) noexcept
{
    const double samplesPerBeat = 60.0 / bpm * rate;

    for (;;)
    {
        int position = INT_MAX;
        std::int64_t k = 0;

        if (hostSynced)
        {
            // Starting after lastStep keeps a step from sounding twice, for instance one that
            // startPhrase() has already played.
            gridStep = std::max (gridStep, lastStep + 1);

            for (;; ++gridStep)
            {
                // At 120 bpm and 48000 Hz a beat is 24000 samples. With ppq 1.0, beats 0.25 and
                // swing 0.6, step 4 falls on sample 0 and step 5 at beat 1.325, sample 7800.
                const double stepBeat = (double) gridStep * beats
                                      + (isOdd (gridStep) ? (double) current.swing * beats * 0.5 : 0.0);

                if (stepBeat + kBeatTolerance < ppq)
                    continue;

                const double x = std::floor ((stepBeat - ppq) * samplesPerBeat + kSampleTolerance);
                position = x <= 0.0 ? 0 : (x >= (double) INT_MAX ? INT_MAX : (int) x);
                k = gridStep;
                break;
            }
        }
        else
        {
            const double x = std::ceil (nextStepTime - kSampleTolerance);
            position = x <= 0.0 ? 0 : (x >= (double) INT_MAX ? INT_MAX : (int) x);
        }

        if (position >= limit || position >= blockLength)
            break;

        // The + 1 includes ends due on this very sample, so a repeated note is released before it
        // is struck again.
        flushNoteOffsBefore (position + 1);

        if (hostSynced)
        {
            fireArpStep (position, (std::uint32_t) (k & kStepMask), stepLength, true);
            lastStep = k;
            gridStep = k + 1;
        }
        else
        {
            fireArpStep (position, stepCounter & kStepMask, stepLength, true);
            advanceFreeClock();
        }
    }

    flushNoteOffsBefore (juce::jmin (limit, blockLength));
}

// Plays a step right where the first key went down instead of waiting for the next one. Breaths
// are not allowed here, so the press cannot be answered by a chosen silence.
void SkaldArpeggiator::startPhrase (int samplePosition) noexcept
{
    const int p = juce::jmin (samplePosition, blockLength - 1);
    flushNoteOffsBefore (p + 1);

    if (hostSynced)
    {
        // The grid step that contains p, swing left aside. With ppq 1.0, 120 bpm, 48000 Hz and
        // beats 0.25, sample 3000 is beat 1.125 and gives step 4. Marking it in lastStep makes the
        // grid go on with step 5.
        const auto k = (std::int64_t) std::floor (((double) p * bpm / (rate * 60.0) + ppq) / beats);
        fireArpStep (p, (std::uint32_t) (k & kStepMask), stepLength, false);
        lastStep = std::max (lastStep, k);
    }
    else
    {
        fireArpStep (p, stepCounter & kStepMask, stepLength, false);
        // The free clock is re-seated on the key press, so the next step follows one swung step
        // after p. stepCounter runs on, which keeps the long and short steps alternating.
        nextStepTime = (double) p;
        advanceFreeClock();
    }
}

void SkaldArpeggiator::process (juce::MidiBuffer& midi, const SkaldSettings& settings,
                                const HostTransport& transport, int numSamples, double sampleRate) noexcept
{
    current = settings;
    rate = sampleRate > 0.0 ? sampleRate : 44100.0;
    blockLength = numSamples;
    rewritten.clear();

    heldCount = 0;
    for (auto h : held)
        heldCount += h != 0 ? 1 : 0;

    if (! settings.on || numSamples <= 0)
    {
        if (! settings.on && wasActive)
        {
            // Switching off ends every note the arpeggiator started, at the top of the block.
            for (int i = 0; i < numPending; ++i)
                addShortEvent (rewritten, 0x80 | pending[(size_t) i].channel, pending[(size_t) i].note, 0, 0);

            numPending = 0;
            noteCents.inUse.fill (0);
            patternIndex = -1;
            wasActive = false;
        }

        // trackKeys() stands first in the condition so that it runs for every event. Keys pressed
        // while the arpeggiator is off are thus known when it comes on, although their events
        // still pass through.
        for (const auto event : midi)
            if (! trackKeys (event) || ! settings.on)
                rewritten.add (event.data, event.numBytes, event.samplePosition);

        if (! settings.on)
        {
            synced = false;
            lastPosition = -1.0;
            lastBlockLength = 0.0;
            previousRate = -1;
            lastStep = kNoStep;
        }

        copyMidiEvents (rewritten.get(), midi);
        return;
    }

    const bool wasActiveBefore = wasActive;
    wasActive = true;

    const int rateIndex = juce::jlimit (0, 5, (int) std::lround (settings.rate));
    // A negative previousRate means there is no earlier rate to compare with, which does not count
    // as a change.
    const bool sameRate = rateIndex == previousRate || previousRate < 0;
    previousRate = rateIndex;

    // A tempo the host cannot mean (zero, infinite) would stall the clock; 120 stands in for it.
    bpm = std::isfinite (transport.bpm) && transport.bpm > 0.0 ? transport.bpm : 120.0;
    ppq = transport.ppq;
    beats = kDivBeats[rateIndex];
    // At 120 bpm and 48000 Hz, 0.25 beats make 6000 samples. The floor of one sample keeps the
    // free clock moving forward.
    stepLength = juce::jmax (1.0, beats * 60.0 / bpm * rate);

    hostSynced = transport.playing && std::isfinite (ppq) && ppq >= 0.0;

    if (hostSynced)
    {
        const double blockBeats = numSamples * bpm / (rate * 60.0);
        // The grid carries on only if the position did not go back and lies near where the last
        // block ended. For 512 samples at 120 bpm and 48000 Hz a block is about 0.021 beats, so
        // with 1/16 steps the two-step allowance of 0.5 beats decides. A new rate also breaks the
        // grid, because step numbers then count another length. This must be tested before
        // lastPosition is overwritten below.
        const bool keepGrid = wasActiveBefore && sameRate && synced && lastPosition >= 0.0
                              && ppq >= lastPosition - 1.0e-7
                              && std::abs (ppq - (lastPosition + lastBlockLength)) <= juce::jmax (8.0 * blockBeats, 2.0 * beats);

        // A jump or a loop re-seats the grid at the new position instead of catching up.
        if (! keepGrid)
            lastStep = (std::int64_t) std::floor (ppq / beats) - 1;

        synced = true;
        lastPosition = ppq;
        lastBlockLength = blockBeats;
        gridStep = (std::int64_t) std::floor (ppq / beats) - 1;
    }
    else
    {
        synced = false;
        lastPosition = -1.0;
        lastBlockLength = 0.0;

        if (! sameRate)
            nextStepTime = 0.0; // a new rate restarts the clock at the top of the block
    }

    // Walk the block in time order: steps due before each group of simultaneous events, then the
    // events, then a new phrase if the first key went down.
    auto it = midi.begin();
    const auto end = midi.end();

    while (it != end)
    {
        const int eventPosition = (*it).samplePosition;
        const int at = juce::jlimit (0, numSamples - 1, eventPosition);
        // Steps on the event's own sample are held back until after the events, so they already
        // see the keys pressed or released there.
        fireStepsBefore (at);

        bool phraseStarts = false;

        for (; it != end && (*it).samplePosition == eventPosition; ++it)
        {
            const auto event = *it;
            // Must be worked out before trackKeys() raises heldCount.
            const bool pressedFirst = heldCount == 0 && event.numBytes >= 3 && (event.data[0] & 0xf0) == 0x90
                                      && (event.data[2] & 0x7f) > 0;

            if (! trackKeys (event))
                rewritten.add (event.data, event.numBytes, event.samplePosition);

            phraseStarts = phraseStarts || pressedFirst;
        }

        // Waiting for the whole group lets a chord struck on one sample enter the pattern
        // complete. A key pressed and released on the same sample starts nothing.
        if (phraseStarts && heldCount > 0)
            startPhrase (at);
    }

    fireStepsBefore (numSamples);

    // An end at sample 700 of a 512-sample block becomes 188 in the next one.
    for (int i = 0; i < numPending; ++i)
        pending[(size_t) i].time -= numSamples;

    if (! hostSynced)
        nextStepTime -= numSamples;

    // Copied back rather than swapped, so that ours keeps its reserve. The processor hands in a
    // buffer working in reserved room (MidiWorkspace), which the copy does not outgrow.
    copyMidiEvents (rewritten.get(), midi);
}

// Picks the note from the keys held now, in rising order and at most the 16 lowest. The pattern
// moves on before embellishment is decided, so a silent step still uses up its place.
void SkaldArpeggiator::fireArpStep (int samplePosition, std::uint32_t step, double stepLen, bool allowBreath) noexcept
{
    std::array<int, 16> keys {};
    int count = 0;

    for (int n = 0; n < 128 && count < 16; ++n)
        if (held[(size_t) n] != 0)
            keys[(size_t) count++] = n;

    if (count == 0)
    {
        patternIndex = -1;
        return;
    }

    const int mode = (int) std::lround (current.mode);
    const int octaves = juce::jlimit (0, 2, (int) std::lround (current.octaves));
    const int lowest = keys[0];
    int source = lowest; // the key this step comes from; the step goes out on its channel
    int note = 0;
    float cents = 0.0f;

    if (mode < 4)
    {
        const int total = juce::jmax ((octaves + 1) * count, 1);

        if (mode <= 0)
        {
            patternIndex = (patternIndex + 1) % total;
        }
        else if (mode == 1)
        {
            // Counts down and wraps from 0, or from the fresh -1, to total - 1.
            patternIndex = (patternIndex >= 1 ? patternIndex : total) - 1;
        }
        else if (mode == 2)
        {
            if ((octaves + 1) * count > 1)
            {
                patternIndex += direction;

                if (patternIndex >= total)
                {
                    // Turns without repeating the end notes: with total 4 the order runs 0, 1, 2,
                    // 3, 2, 1, 0, 1.
                    patternIndex = total - 2;
                    direction = -1;
                }
                else if (patternIndex < 0)
                {
                    patternIndex = 1;
                    direction = 1;
                }
            }
            else
            {
                patternIndex = 0;
            }
        }
        else
        {
            std::uint32_t h = step * 0x9E3779B1u;
            h ^= h >> 13;
            h *= 0x5BD1E995u;
            patternIndex = (int) (((h >> 8) ^ (h >> 23)) % (std::uint32_t) total);
        }

        // The index counts through the keys first, then the octaves. With keys 60, 64 and 67,
        // index 4 is key 64 one octave up, note 76.
        source = keys[(size_t) (patternIndex % count)];
        note = (patternIndex / count) * 12 + source;
    }
    else
    {
        patternIndex = (patternIndex + 1) % (4 << octaves);
        const int partial = patternIndex + 1;
        // Partial 3 lies 19.02 semitones above the key, so it plays 19 semitones up with an offset
        // of about +2 cents.
        const double exact = lowest + 12.0 * std::log2 ((double) partial);
        note = (int) std::round (exact);
        cents = (float) ((exact - note) * 100.0);
    }

    std::uint32_t s = step * 0x85EBCA77u;
    s ^= s >> 13;
    s *= 0x5BD1E995u;
    s ^= s >> 15;

    // The low 16 bits decide whether the step is embellished, the high bits decide how. At saga
    // 0.25 the threshold is 0.1125, about one step in nine.
    const bool embellished = (double) current.saga * 0.45 > (double) (s & 0xffffu) / 65535.0;
    const std::uint32_t choice = (s >> 16) % 3u;

    if (embellished && choice == 0 && allowBreath)
        return; // a breath: the step stays silent

    if (embellished && choice == 1)
        note += 12; // a leap

    if (note > 127 || note < 0)
        return;

    int vel = velocity[(size_t) lowest] != 0 ? velocity[(size_t) lowest] : 100;

    if (embellished && choice == 2)
        vel = juce::jmax ((int) (vel * 0.35), 8); // a ghost

    if (numPending >= kMaxPendingNoteOffs)
        return; // never start a note whose end could not be kept

    if (mode >= 4)
    {
        // Stored under the final note number, after any leap. An octave is exactly 12 semitones,
        // so the offset still fits.
        noteCents.cents[(size_t) note] = cents;
        noteCents.inUse[(size_t) note] = 1;
    }

    const int ch = channel[(size_t) source];
    addShortEvent (rewritten, 0x90 | ch, note, juce::jmin (vel, 127), samplePosition);
    // The end may lie beyond this block. From sample 100, gate 0.6 of a 6000-sample step ends at
    // 3700.
    pending[(size_t) numPending++] = { note, ch, samplePosition + juce::jmax ((double) current.gate, 0.05) * stepLen };
}
} // namespace glimmra
