// THE SKALD: patterns, embellishments and the exact sample of every step, with the host playing,
// looping and stopped, and the same result at every block size.

#include "play/SkaldArpeggiator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace glimmra;
using glimmra::SkaldArpeggiator;
using glimmra::SkaldSettings;

namespace
{
/** A MIDI note event at an absolute sample; velocity 0 is a note-off. */
struct Note
{
    long time;
    int note;
    int velocity;
    int channel = 1;

    bool operator== (const Note& o) const
    {
        return time == o.time && note == o.note && velocity == o.velocity && channel == o.channel;
    }
};

/** Channels other than 1 are spelled out, so every comparison also checks the channel. */
std::string describe (const std::vector<Note>& notes)
{
    std::string s;
    for (const auto& n : notes)
        s += std::to_string (n.time) + ":" + std::to_string (n.note) + "/" + std::to_string (n.velocity)
           + (n.channel != 1 ? "@" + std::to_string (n.channel) : std::string()) + " ";
    return s;
}

/** Drives the arpeggiator as a host would, block by block, from absolute-time key events. */
class Rig
{
public:
    Rig()
    {
        arp.prepare();
        settings.on = true;
        settings.saga = 0.0f;
        settings.gate = 0.5f;
    }

    /** Processes up to sample `until` with the keys that fall in that span; block sizes cycle. */
    void run (long until, const std::vector<Note>& keys = {}, const std::vector<int>& blockSizes = { 256 })
    {
        size_t next = 0;

        while (t < until)
        {
            const int n = (int) std::min<long> (blockSizes[next++ % blockSizes.size()], until - t);
            juce::MidiBuffer midi;

            for (const auto& k : keys)
                if (k.time >= t && k.time < t + n)
                    midi.addEvent (k.velocity > 0 ? juce::MidiMessage::noteOn (k.channel, k.note, (juce::uint8) k.velocity)
                                                  : juce::MidiMessage::noteOff (k.channel, k.note),
                                   (int) (k.time - t));

            HostTransport transport;
            transport.bpm = bpm;
            transport.playing = playing;
            transport.ppq = playing ? ppqOrigin + (double) (t - tOrigin) / rate * bpm / 60.0 : -1.0;

            arp.process (midi, settings, transport, n, rate);

            for (const auto metadata : midi)
            {
                const auto m = metadata.getMessage();
                if (m.isNoteOnOrOff())
                    out.push_back ({ t + metadata.samplePosition, m.getNoteNumber(), m.isNoteOn() ? m.getVelocity() : 0,
                                     m.getChannel() });
            }

            t += n;
        }
    }

    /** The host jumps: from now on its position counts from ppq. */
    void locate (double ppq)
    {
        ppqOrigin = ppq;
        tOrigin = t;
    }

    std::vector<Note> noteOns() const
    {
        std::vector<Note> ons;
        std::copy_if (out.begin(), out.end(), std::back_inserter (ons), [] (const Note& n) { return n.velocity > 0; });
        return ons;
    }

    std::vector<int> onNotes() const
    {
        std::vector<int> notes;
        for (const auto& n : noteOns())
            notes.push_back (n.note);
        return notes;
    }

    std::vector<long> times (bool ons) const
    {
        std::vector<long> v;
        for (const auto& n : out)
            if ((n.velocity > 0) == ons)
                v.push_back (n.time);
        return v;
    }

    SkaldArpeggiator arp;
    SkaldSettings settings;
    double rate = 48000.0, bpm = 120.0;
    bool playing = false;
    double ppqOrigin = 0.0;
    long tOrigin = 0, t = 0;
    std::vector<Note> out;
};

// At 120 bpm and 48 kHz a sixteenth is 6000 samples.
constexpr long kSixteenth = 6000;

std::vector<Note> chord (long time, std::initializer_list<int> notes, int velocity = 100)
{
    std::vector<Note> keys;
    for (int n : notes)
        keys.push_back ({ time, n, velocity });
    return keys;
}
} // namespace

TEST (Skald, PatternsOverHeldKeys)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> keys;
        float mode, octaves;
        std::vector<int> expected;
        int steps = 0; ///< steps to play when not one per expected note
    };

    const Case cases[] = {
        { "UP over two octaves", { 60, 64, 67 }, 0, 1, { 60, 64, 67, 72, 76, 79, 60, 64 } },
        { "DOWN over two octaves", { 60, 64, 67 }, 1, 1, { 79, 76, 72, 67, 64, 60, 79 } },
        { "UP-DOWN never repeats its turning notes", { 60, 64, 67 }, 2, 0, { 60, 64, 67, 64, 60, 64, 67, 64 } },
        { "RANDOM follows its hash of the step number", { 60, 64, 67 }, 3, 1, { 60, 67, 64, 60, 64, 64, 79, 64, 67, 76, 72, 60 } },
        { "OVERTONE over one octave", { 36 }, 4, 0, { 36, 48, 55, 60, 36 } },
        { "OVERTONE over two octaves", { 36 }, 4, 1, { 36, 48, 55, 60, 64, 67, 70, 72, 36 } },
        { "Notes above 127 are skipped", { 120 }, 0, 1, { 120, 120, 120 }, 5 },
    };

    for (const auto& c : cases)
    {
        Rig rig;
        rig.settings.mode = c.mode;
        rig.settings.octaves = c.octaves;
        rig.run ((c.steps > 0 ? c.steps : (long) c.expected.size()) * kSixteenth - 100, chord (0, c.keys));
        EXPECT_EQ (rig.onNotes(), c.expected) << c.name;
    }
}

TEST (Skald, OvertoneHandsTheVoicesExactPartials)
{
    Rig rig;
    rig.settings.mode = 4;
    rig.settings.octaves = 1;
    rig.settings.gate = 1.0f;

    // Step 7 (index 6) plays the seventh partial of C2: MIDI 70 lowered by 31.17 cents.
    rig.run (6 * kSixteenth + 10, chord (0, { 36 }));
    ASSERT_EQ (rig.onNotes().back(), 70);
    EXPECT_EQ (rig.arp.getNoteCents().inUse[70], 1);
    EXPECT_NEAR (rig.arp.getNoteCents().cents[70], -31.174f, 0.001f);
    EXPECT_NEAR (rig.arp.getNoteCents().cents[55], 1.955f, 0.001f);

    // Once a partial's note has ended, its offset no longer applies.
    rig.run (9 * kSixteenth + 10);
    EXPECT_EQ (rig.arp.getNoteCents().inUse[55], 0);
}

TEST (Skald, DownContinuesFromItsIndexAfterTheChordShrinks)
{
    Rig rig;
    rig.settings.mode = 1;
    rig.settings.octaves = 1;
    auto keys = chord (0, { 60, 64, 67 });
    keys.push_back ({ 9000, 67, 0 });
    rig.run (7 * kSixteenth - 100, keys);
    EXPECT_EQ (rig.onNotes(), (std::vector<int> { 79, 76, 76, 72, 64, 60, 76 }));
}

TEST (Skald, SagaEmbellishesTheSameStepsEveryTime)
{
    Rig rig;
    rig.settings.saga = 1.0f;
    rig.run (12 * kSixteenth - 100, chord (0, { 60 }));

    // Step 0 would breathe, but a phrase never starts with a breath; 6 and 8 breathe; 1 and 3
    // leap an octave; 2 and 5 are ghosts at 35 % velocity.
    const std::vector<Note> expected = { { 0, 60, 100 },      { 6000, 72, 100 },  { 12000, 60, 35 },
                                         { 18000, 72, 100 },  { 24000, 60, 100 }, { 30000, 60, 35 },
                                         { 42000, 60, 100 },  { 54000, 60, 100 }, { 60000, 60, 100 },
                                         { 66000, 60, 100 } };
    EXPECT_EQ (describe (rig.noteOns()), describe (expected));
}

TEST (Skald, SagaZeroNeverEmbellishesAndFullSagaTouchesAboutFortyFivePercent)
{
    for (float saga : { 0.0f, 1.0f })
    {
        Rig rig;
        rig.settings.saga = saga;
        rig.settings.rate = 0; // 1/32: 3000 samples
        const long steps = 4000;
        rig.run (steps * 3000 - 100, chord (0, { 60 }), { 4096 });

        long plain = 0;
        for (const auto& n : rig.noteOns())
            plain += (n.note == 60 && n.velocity == 100) ? 1 : 0;

        const double embellished = 1.0 - (double) plain / (double) steps;
        if (saga == 0.0f)
            EXPECT_EQ (embellished, 0.0);
        else
            EXPECT_NEAR (embellished, 0.45, 0.02);
    }
}

TEST (Skald, HostSyncedStepsLandOnTheirSamplesAtEveryBlockSize)
{
    struct Case
    {
        const char* name;
        long pressAt;
        std::vector<long> ons, offs;
    };

    // 1/16 at 120 bpm with 40 % swing: odd steps 1200 samples late; gate 50 % = 3000 samples.
    const Case cases[] = {
        { "on the beat", 0, { 0, 7200, 12000, 19200, 24000 }, { 3000, 10200, 15000, 22200, 27000 } },
        { "between grid points the phrase starts at the key", 3000, { 3000, 7200, 12000, 19200, 24000 },
          { 6000, 10200, 15000, 22200, 27000 } },
    };

    const std::vector<std::vector<int>> blockings = { { 256 }, { 1 }, { 64 }, { 1000 }, { 4096 }, { 37, 512, 1024, 7, 300 } };

    for (const auto& c : cases)
    {
        for (const auto& sizes : blockings)
        {
            Rig rig;
            rig.playing = true;
            rig.settings.swing = 0.4f;
            rig.run (28000, chord (c.pressAt, { 60 }), sizes);
            EXPECT_EQ (rig.times (true), c.ons) << c.name << ", first block size " << sizes[0];
            EXPECT_EQ (rig.times (false), c.offs) << c.name << ", first block size " << sizes[0];
        }
    }
}

TEST (Skald, AHostLoopReseatsTheGridWithoutABurst)
{
    Rig rig;
    rig.playing = true;
    rig.run (24064, chord (0, { 60 }));
    rig.locate (0.0); // the host loops back to the start of the bar
    rig.run (24064 + 13000);
    EXPECT_EQ (rig.times (true), (std::vector<long> { 0, 6000, 12000, 18000, 24000, 24064, 30064, 36064 }));

    // A jump far ahead picks up the grid there.
    rig.locate (100.1);
    rig.run (rig.t + 6000);
    const auto ons = rig.times (true);
    EXPECT_EQ (ons.back(), 37064 + 3600); // the next sixteenth, 0.15 beats on
}

TEST (Skald, FreeRunningClockSwingsAndRestartsOnARateChange)
{
    Rig rig;
    rig.settings.swing = 0.4f;
    rig.run (30000, chord (0, { 60 }));
    EXPECT_EQ (rig.times (true), (std::vector<long> { 0, 7200, 12000, 19200, 24000 }));

    // Blocks of 256 put a boundary at 30208: a new rate fires a step there, then counts on from it.
    rig.run (30208);
    rig.settings.rate = 4; // 1/8: 12000 samples; the sixth step is odd and comes early by 20 %
    rig.run (40000);
    EXPECT_EQ (rig.times (true), (std::vector<long> { 0, 7200, 12000, 19200, 24000, 30208, 39808 }));
}

TEST (Skald, SwitchingOffEndsItsNotesAtTheTopOfTheBlock)
{
    Rig rig;
    rig.run (1024, chord (0, { 60 }));
    rig.settings.on = false;
    rig.run (8000, { { 5000, 60, 0 } });

    // The arpeggio's note ends at once; the held key is not replayed; its release passes through.
    EXPECT_EQ (describe (rig.out), describe ({ { 0, 60, 100 }, { 1024, 60, 0 }, { 5000, 60, 0 } }));
}

TEST (Skald, KeysAreTrackedWhileOffAndConsumedWhileOn)
{
    Rig rig;
    rig.settings.on = false;
    rig.run (512, chord (0, { 60, 64 }));
    EXPECT_TRUE (rig.arp.isKeyHeld (60));
    EXPECT_EQ (rig.out.size(), 2u); // passed through

    // Switched on with the keys still down, the running clock plays them.
    rig.settings.on = true;
    rig.run (2 * kSixteenth);
    EXPECT_EQ (rig.onNotes(), (std::vector<int> { 60, 64, 60, 64 }));
}

TEST (Skald, EachStepAndItsEndGoOutOnTheChannelOfItsKey)
{
    struct Case
    {
        const char* name;
        float mode, octaves;
    };

    // Every embellishment is on, so leaps (an octave above the pattern's note) are among the steps.
    const Case cases[] = {
        { "UP", 0, 1 }, { "DOWN", 1, 1 }, { "UP-DOWN", 2, 0 }, { "RANDOM", 3, 1 }, { "OVERTONE", 4, 1 },
    };

    for (const auto& c : cases)
    {
        Rig rig;
        rig.settings.mode = c.mode;
        rig.settings.octaves = c.octaves;
        rig.settings.saga = 1.0f;

        // C on channel 3 is the lowest key, E on channel 2; the octave copies and leaps of each
        // keep its pitch class. The partials of OVERTONE all come from the lowest key.
        const bool overtone = c.mode == 4;
        const auto channelOf = [overtone] (int note) { return overtone || note % 12 == 0 ? 3 : 2; };

        // Switched off in the middle of a note, so one end is flushed at the top of that block.
        rig.run (12 * kSixteenth + 1000, { { 0, 48, 100, 3 }, { 0, 64, 100, 2 } });
        rig.settings.on = false;
        rig.run (14 * kSixteenth);

        std::vector<Note> open;
        bool heardChannel2 = false, heardChannel3 = false;

        for (const auto& n : rig.out)
        {
            if (n.velocity > 0)
            {
                EXPECT_EQ (n.channel, channelOf (n.note)) << c.name << ", note " << n.note << " at " << n.time;
                heardChannel2 = heardChannel2 || n.channel == 2;
                heardChannel3 = heardChannel3 || n.channel == 3;
                open.push_back (n);
                continue;
            }

            const auto on = std::find_if (open.begin(), open.end(),
                                          [&n] (const Note& o) { return o.note == n.note && o.channel == n.channel; });
            EXPECT_TRUE (on != open.end()) << c.name << ": note-off " << describe ({ n }) << "matches no note-on";
            if (on != open.end())
                open.erase (on);
        }

        EXPECT_TRUE (open.empty()) << c.name << ": left sounding " << describe (open);
        EXPECT_TRUE (heardChannel3) << c.name;
        EXPECT_EQ (heardChannel2, ! overtone) << c.name;
    }
}

TEST (Skald, AKeyReleasedOnAnotherChannelThanItsPressStopsPlaying)
{
    Rig rig;
    rig.run (5 * kSixteenth - 100, { { 0, 60, 100, 5 }, { 0, 64, 100, 1 }, { 9000, 60, 0, 1 } });

    EXPECT_FALSE (rig.arp.isKeyHeld (60));
    EXPECT_EQ (describe (rig.noteOns()), describe ({ { 0, 60, 100, 5 }, { 6000, 64, 100 }, { 12000, 64, 100 },
                                                     { 18000, 64, 100 }, { 24000, 64, 100 } }));
}

#include "support/ProcessorHarness.h"

TEST (Skald, ThroughTheProcessorTheArpeggioIsTheSameAtEveryBlockSize)
{
    using namespace glimmra::test;

    // Voices that play a plain sine per note make the output depend on the note events alone.
    const auto render = [] (const std::vector<int>& blockSizes)
    {
        ProcessorHarness h;
        useSignalVoices (h.processor(), SignalVoice::Kind::sine, 0.2f);

        for (auto [id, value] : { std::pair ("arpon", 1.0f), std::pair ("arpswing", 0.3f), std::pair ("arpsaga", 0.8f),
                                  std::pair ("arpoct", 1.0f), std::pair ("arpmode", 2.0f), std::pair ("echofb", 0.0f),
                                  std::pair ("voicemode", 2.0f) })
            h.set (id, value);

        h.playHead().bpm = 128.0;
        h.playHead().ppq = 3.7;
        h.playHead().playing = true;
        return h.render (96000, { noteOn (1000, 48), noteOn (1000, 55), noteOn (30000, 60), noteOff (50000, 48) }, blockSizes);
    };

    const auto reference = render ({ 256 });
    ASSERT_GT (reference.getMagnitude (0, 0, reference.getNumSamples()), 0.1f);

    for (const auto& sizes : std::vector<std::vector<int>> { { 64 }, { 1024 }, { 333, 17, 4096, 1 }, { 1 }, { 2 } })
    {
        const auto other = render (sizes);
        float largestDifference = 0.0f;

        for (int i = 0; i < reference.getNumSamples(); ++i)
            largestDifference = std::max (largestDifference, std::abs (reference.getSample (0, i) - other.getSample (0, i)));

        EXPECT_EQ (largestDifference, 0.0f) << "first block size " << sizes[0];
    }
}
