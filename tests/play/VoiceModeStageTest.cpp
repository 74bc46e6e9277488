// The MONO and LEGATO rewrites of a block's MIDI, event by event, and what they sound like.

#include "play/VoiceModeStage.h"
#include "support/Analysis.h"
#include "support/ProcessorHarness.h"
#include "voice/GlimmraSynthesiser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmra;
using glimmra::VoiceModeStage;
using namespace glimmra::test;

namespace
{
/** One MIDI event in a compact form: 'n' note-on, 'f' note-off, 'c' controller. */
struct Ev
{
    // Sample offset inside the block. Offsets start again at 0 with each block, though the table's
    // later block goes on counting at 20 for readability.
    int pos;
    char kind;
    int channel;
    // Key number for 'n' and 'f', controller number for 'c'. The table uses two controllers that
    // MIDI defines: 64, the sustain pedal, and 123, all notes off.
    int number;
    // Velocity or controller value. An 'n' needs a value above 0, because JUCE treats a note-on
    // with velocity 0 as a note-off and fromBuffer would list it as 'f'.
    int value;

    bool operator== (const Ev& o) const
    {
        return pos == o.pos && kind == o.kind && channel == o.channel && number == o.number && value == o.value;
    }
};

// Turns a sequence into one string such as "0n1:60/90 10f1:60/0 ", so that a failed comparison
// prints both whole sequences and not just the first event that differs.
std::string describe (const std::vector<Ev>& events)
{
    std::string s;
    for (const auto& e : events)
        s += std::to_string (e.pos) + e.kind + std::to_string (e.channel) + ":" + std::to_string (e.number) + "/"
           + std::to_string (e.value) + " ";
    return s;
}

// The order of the list matters: JUCE places an event after those already in the buffer at the
// same position. The uint8 casts pick the overloads that take a velocity of 0 to 127 and not the
// ones that take a float from 0 to 1.
juce::MidiBuffer toBuffer (const std::vector<Ev>& events)
{
    juce::MidiBuffer buffer;
    for (const auto& e : events)
    {
        const auto message = e.kind == 'n' ? juce::MidiMessage::noteOn (e.channel, e.number, (juce::uint8) e.value)
                           : e.kind == 'f' ? juce::MidiMessage::noteOff (e.channel, e.number, (juce::uint8) e.value)
                                           : juce::MidiMessage::controllerEvent (e.channel, e.number, e.value);
        buffer.addEvent (message, e.pos);
    }
    return buffer;
}

// The inverse of toBuffer for the three kinds in the table. Other message types are dropped
// without a trace, so a test that expects one has to extend this function first.
std::vector<Ev> fromBuffer (const juce::MidiBuffer& buffer)
{
    std::vector<Ev> events;
    for (const auto metadata : buffer)
    {
        const auto m = metadata.getMessage();
        if (m.isNoteOn())
            events.push_back ({ metadata.samplePosition, 'n', m.getChannel(), m.getNoteNumber(), m.getVelocity() });
        else if (m.isNoteOff())
            events.push_back ({ metadata.samplePosition, 'f', m.getChannel(), m.getNoteNumber(), m.getVelocity() });
        else if (m.isController())
            events.push_back ({ metadata.samplePosition, 'c', m.getChannel(), m.getControllerNumber(), m.getControllerValue() });
    }
    return events;
}

struct Block
{
    std::vector<Ev> in;
    // The exact events expected after the rewrite, including the order of those that share a
    // position.
    std::vector<Ev> out;
    std::string legatoFlags; ///< one letter per listed note-on: 'L' legato, 'r' retrigger
};

struct Case
{
    const char* name;
    int mode;
    // Run in order through one stage, so held keys and the pedal carry over from each block to the
    // next.
    std::vector<Block> blocks;
};

constexpr int C = 60, D = 62, E = 64, G = 67;

// Modes are 0 POLY, 1 MONO and 2 LEGATO. In the first row E at 10 replaces C, so MONO sends C's
// note-off and then E's note-on, both at 10; the release at 20 ends E and starts C again with its
// old velocity 90. That makes three note-ons, all flagged 'r'. LEGATO sends no note-off between
// keys: the release of E becomes a note-on for C, flagged 'L', and only the last release goes out
// as a note-off. POLY lists no flags at all.
const std::vector<Case> cases = {
    { "MONO: a second key replaces the first, releasing it returns to the first with its own velocity", 1,
      { { { { 0, 'n', 1, C, 90 }, { 10, 'n', 1, E, 70 }, { 20, 'f', 1, E, 0 } },
          { { 0, 'n', 1, C, 90 }, { 10, 'f', 1, C, 0 }, { 10, 'n', 1, E, 70 }, { 20, 'f', 1, E, 0 }, { 20, 'n', 1, C, 90 } },
          "rrr" } } },
    { "LEGATO: later keys are legato, the last release passes", 2,
      { { { { 0, 'n', 1, C, 90 }, { 10, 'n', 1, E, 70 }, { 20, 'f', 1, E, 0 }, { 30, 'f', 1, C, 0 } },
          { { 0, 'n', 1, C, 90 }, { 10, 'n', 1, E, 70 }, { 20, 'n', 1, C, 90 }, { 30, 'f', 1, C, 0 } },
          "rLL" } } },
    { "LEGATO: pressing the sounding key again sends nothing", 2,
      { { { { 0, 'n', 1, C, 90 }, { 5, 'n', 1, C, 100 } }, { { 0, 'n', 1, C, 90 } }, "r" } } },
    { "The pedal holds the sounding note; its release ends it at the pedal's position", 1,
      { { { { 0, 'n', 1, C, 90 }, { 5, 'c', 1, 64, 127 }, { 10, 'f', 1, C, 0 } },
          { { 0, 'n', 1, C, 90 }, { 5, 'c', 1, 64, 127 } },
          "r" },
        { { { 20, 'c', 1, 64, 0 } }, { { 20, 'c', 1, 64, 0 }, { 20, 'f', 1, C, 0 } }, "" } } },
    { "Pedal release with a key still held returns to that key", 2,
      { { { { 0, 'n', 1, C, 90 }, { 1, 'c', 1, 64, 100 }, { 2, 'n', 1, E, 80 }, { 3, 'f', 1, E, 0 }, { 4, 'c', 1, 64, 0 } },
          { { 0, 'n', 1, C, 90 }, { 1, 'c', 1, 64, 100 }, { 2, 'n', 1, E, 80 }, { 4, 'c', 1, 64, 0 }, { 4, 'n', 1, C, 90 } },
          "rLL" } } },
    { "A note-off for a key that is not sounding is removed", 1,
      { { { { 0, 'n', 1, C, 90 }, { 5, 'f', 1, D, 0 }, { 6, 'f', 2, C, 0 } }, { { 0, 'n', 1, C, 90 } }, "r" } } },
    { "All notes off forgets the held keys", 1,
      { { { { 0, 'n', 1, C, 90 }, { 1, 'n', 1, E, 90 }, { 2, 'c', 1, 123, 0 }, { 3, 'f', 1, E, 0 }, { 4, 'f', 1, C, 0 } },
          { { 0, 'n', 1, C, 90 }, { 1, 'f', 1, C, 0 }, { 1, 'n', 1, E, 90 }, { 2, 'c', 1, 123, 0 } },
          "rr" } } },
    { "Last-note priority skips keys released meanwhile", 1,
      { { { { 0, 'n', 1, C, 90 }, { 1, 'n', 1, E, 91 }, { 2, 'n', 1, G, 92 }, { 3, 'f', 1, E, 0 }, { 4, 'f', 1, G, 0 } },
          { { 0, 'n', 1, C, 90 }, { 1, 'f', 1, C, 0 }, { 1, 'n', 1, E, 91 }, { 2, 'f', 1, E, 0 }, { 2, 'n', 1, G, 92 },
            { 4, 'f', 1, G, 0 }, { 4, 'n', 1, C, 90 } },
          "rrrr" } } },
    { "POLY passes everything", 0,
      { { { { 0, 'n', 1, C, 90 }, { 1, 'n', 1, E, 91 }, { 3, 'f', 1, D, 0 } },
          { { 0, 'n', 1, C, 90 }, { 1, 'n', 1, E, 91 }, { 3, 'f', 1, D, 0 } },
          "" } } },
};
} // namespace

TEST (VoiceModeStage, RewritesEventSequences)
{
    for (const auto& c : cases)
    {
        // A new stage and synth for each case keep held keys, the pedal and the flag list from
        // leaking into the next one. Inside a case both live on across its blocks, which the pedal
        // case needs: its key is released in the first block and the note ends in the second.
        VoiceModeStage stage;
        stage.prepare();
        GlimmraSynthesiser synth;

        for (const auto& block : c.blocks)
        {
            auto midi = toBuffer (block.in);
            // Rewrites the buffer in place and hands the legato flags to the synth, so the MIDI
            // and the list are checked separately below.
            stage.process (midi, c.mode, synth);
            EXPECT_EQ (describe (fromBuffer (midi)), describe (block.out)) << c.name;

            std::string flags;
            // The list covers this block alone. In the pedal case the second block expects no
            // flags, although the first one listed a note-on.
            for (int i = 0; i < synth.getNumLegatoNoteOns(); ++i)
                flags += synth.getLegatoNoteOn (i).legato ? 'L' : 'r';
            EXPECT_EQ (flags, block.legatoFlags) << c.name;
        }
    }
}

// The cap applies to the list and not to the MIDI. Of 600 note-ons the first 512 fill the list,
// and the others must still reach the buffer.
TEST (VoiceModeStage, ListsAtMost512NoteOnsButPassesThemAll)
{
    VoiceModeStage stage;
    stage.prepare();
    GlimmraSynthesiser synth;

    // Keys run from 40 to 79 and repeat after 40 events, so a new key is never the one already
    // sounding. That matters because a repeat of the sounding key may send nothing, as the LEGATO
    // row in the table shows.
    juce::MidiBuffer midi;
    for (int i = 0; i < 600; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 40 + i % 40, (juce::uint8) 100), i);

    stage.process (midi, VoiceModeStage::mono, synth);

    // Counts note-ons only, since MONO also inserts a note-off whenever a key replaces another.
    int noteOns = 0;
    for (const auto metadata : midi)
        noteOns += metadata.getMessage().isNoteOn() ? 1 : 0;

    EXPECT_EQ (noteOns, 600);
    EXPECT_EQ (synth.getNumLegatoNoteOns(), GlimmraSynthesiser::kMaxLegatoNoteOns);

    // The next block starts with an empty list, whatever the mode.
    juce::MidiBuffer empty;
    stage.process (empty, VoiceModeStage::poly, synth);
    EXPECT_EQ (synth.getNumLegatoNoteOns(), 0);
}

namespace
{
// A 2 ms attack and a 50 ms decay let a held note reach its sustain level long before the second
// key. The sustain of 0.25 lies well below full level, which gives the MONO and LEGATO comparison
// its margin.
void setPlainPatch (ProcessorHarness& h)
{
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2on", 0.0f), std::pair ("sub", 0.0f),
                              std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f),
                              std::pair ("age", 0.0f), std::pair ("aa", 0.002f), std::pair ("ad", 0.05f),
                              std::pair ("asus", 0.25f), std::pair ("ar", 0.05f) })
        h.set (id, value);
}

// Counts voices that are busy, whether or not they can be heard, so a voice still in its release
// is included for as long as it reports itself active.
int soundingVoices (KorvanGlimmraAudioProcessor& p)
{
    int n = 0;
    for (int i = 0; i < p.getSynthesiser().getNumVoices(); ++i)
        n += p.getSynthesiser().getVoice (i)->isVoiceActive() ? 1 : 0;
    return n;
}
} // namespace

TEST (VoiceModes, MonoRetriggersTheEnvelopeAndLegatoCarriesOn)
{
    // After the second key, MONO attacks again up to full level; LEGATO stays at the sustain level.
    float rmsAfterSecondKey[3] {};

    // The mode number is also the index into the result array, which is why that has three slots
    // and slot 0 stays unused.
    for (int mode : { 1, 2 })
    {
        ProcessorHarness h;
        setPlainPatch (h);
        h.set ("voicemode", (float) mode);
        // The first key is never released, so the second one overlaps it. It comes half a second
        // in, when the first note's decay is long over.
        const auto out = h.render (48000, { noteOn (0, 57), noteOn (24000, 64) });
        // Measures from 2 ms to 12 ms after the second key: 96 samples at 48 kHz skip the attack,
        // and the 480 that follow end well before a new 50 ms decay could reach the sustain level.
        rmsAfterSecondKey[mode] = rmsDb (out, 0, 24000 + 96, 480);
        EXPECT_EQ (soundingVoices (h.processor()), 1);

        // The second note sounds at its own pitch once any glide is over.
        EXPECT_NEAR (centsBetween (frequencyByZeroCrossings (out.getReadPointer (0, 36000), 12000, 48000.0),
                                   440.0 * std::pow (2.0, (64 - 69) / 12.0)),
                     0.0, 1.5);
    }

    // Both values are in decibels, so the 6 added here asks for about twice the amplitude in MONO.
    EXPECT_GT (rmsAfterSecondKey[1], rmsAfterSecondKey[2] + 6.0f);
}

TEST (VoiceModes, AModeChangeStopsEveryVoiceAndOnlyOneSoundsInMono)
{
    ProcessorHarness h;
    setPlainPatch (h);
    // Four keys pressed and not released, in the default POLY mode, so nothing but the mode change
    // can end them.
    h.render (4800, { noteOn (0, 48), noteOn (0, 55), noteOn (0, 60), noteOn (0, 64) });
    EXPECT_EQ (soundingVoices (h.processor()), 4);

    h.set ("voicemode", 1.0f);
    // Passes no events: the change of mode has to silence the voices by itself.
    const auto afterChange = h.render (4800);
    EXPECT_EQ (soundingVoices (h.processor()), 0);
    // Silent once the few samples that the output stages hold back have gone out, but for the
    // output's DC blocker settling after the chord's sudden end (a 4 Hz decay from -40 dB).
    EXPECT_LT (afterChange.getMagnitude (16, afterChange.getNumSamples() - 16), 0.01f);
    // The last 1000 of the block's 4800 samples must lie below -60 dB, where the check above
    // allows -40 dB from sample 16 on.
    EXPECT_LT (afterChange.getMagnitude (3800, 1000), 1.0e-3f);

    // The keys were forgotten; new keys in MONO take one voice, and POLY frees all eight again.
    h.render (4800, { noteOn (0, 48), noteOn (10, 52), noteOn (20, 55) });
    EXPECT_EQ (soundingVoices (h.processor()), 1);

    h.set ("voicemode", 0.0f);
    h.render (4800, { noteOn (0, 48), noteOn (10, 52), noteOn (20, 55) });
    // Three and not four: the note held in MONO was stopped by the change back to POLY and takes
    // up no voice.
    EXPECT_EQ (soundingVoices (h.processor()), 3);
}
