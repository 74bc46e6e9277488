// The player's controllers heard in rendered audio: the mod wheel's vibrato, the bend ranges, MPE
// notes that each follow their own channel's bend and pressure, a learned controller, and the
// channel messages that end or hold notes. The files are written here as MIDI files and rendered
// through the renderer's command line (or its OfflineRenderer where the test has to reach into
// the processor), on a seeded instrument.

#include "OfflineRenderer.h"
#include "plugin/PluginProcessor.h"
#include "RenderCommand.h"
#include "RenderTestFiles.h"
#include "support/Analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace glimmra;
using namespace glimmra::render;
using namespace glimmra::test;

namespace
{
constexpr double kRate = 48000.0;
constexpr double kTicksPerSecond = 1920.0; // 960 ticks a quarter at 120 bpm

/** A channel message of a test's MIDI file, at a time in seconds. */
struct At
{
    double seconds;
    juce::MidiMessage message;
};

using Events = std::vector<At>;
using Settings = std::vector<std::pair<const char*, float>>;

double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

/** The semitones a pitch wheel value bends over a range, as a share of the range: the top value
    (16383) is the whole range up, 0 the whole range down. */
double bendSemitones (int value, double range)
{
    const int offset = value - 8192;
    return range * (offset >= 0 ? offset / 8191.0 : offset / 8192.0);
}

/** A registered parameter number message (7-bit value) as its four controllers. */
void addRpn (Events& events, double seconds, int channel, int parameter, int value)
{
    for (auto [controller, byte] : { std::pair (101, parameter >> 7), std::pair (100, parameter & 0x7f), std::pair (6, value) })
        events.push_back ({ seconds, juce::MidiMessage::controllerEvent (channel, controller, byte) });
}

/** One sine per voice, the filter open and its envelope off, no colour; age 0 leaves each voice a
    drift of at most half a cent. */
const Settings kPureSine { { "o1shape", 0.0f }, { "o2on", 0.0f }, { "sub", 0.0f }, { "cutoff", 19000.0f },
                           { "fenv", 0.0f },    { "reso", 0.0f },  { "age", 0.0f }, { "bridge", 0.5f },
                           { "asus", 1.0f },    { "ar", 0.05f } };

/** A plain saw through a closed low-pass filter, for measuring how far the filter opens. */
const Settings kDarkSaw { { "o1shape", 0.6f }, { "o2on", 0.0f }, { "sub", 0.0f }, { "cutoff", 150.0f },
                          { "fenv", 0.0f },    { "reso", 0.0f },  { "age", 0.0f }, { "bridge", 0.5f },
                          { "asus", 1.0f },    { "ar", 0.05f } };

Settings with (Settings settings, const Settings& more)
{
    settings.insert (settings.end(), more.begin(), more.end());
    return settings;
}

/** What to render: the sound's parameters, whether its saved state has MPE on, the events and the
    command line options beside the state and the file. */
struct Take
{
    Settings parameters;
    Events events;
    juce::StringArray options;
    bool stateMpe = false;
    double tailSeconds = 0.3;
    std::vector<std::pair<int, const char*>> learned; ///< controllers MIDI learn maps in the state
};

/** Renders a take as a user would: its sound saved as a state file, its events as a MIDI file,
    then glimmra-render --state sound.state ... take.mid. Returns the left channel's samples. */
juce::AudioBuffer<float> renderFromCommandLine (const Take& take)
{
    ScopedTempDirectory directory;

    {
        KorvanGlimmraAudioProcessor processor;

        for (const auto& [id, value] : take.parameters)
            processor.setParameterValue (id, value);

        processor.getPlayerSettings().setMpe (take.stateMpe);

        for (const auto& [controller, id] : take.learned)
        {
            processor.getMidiLearn().arm (processor.getParameterTree().getParameter (id)->getParameterIndex());
            processor.getMidiLearn().handle (controller, 0);
        }

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        EXPECT_TRUE ((directory / "sound.state").replaceWithData (state.getData(), state.getSize()));
    }

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::tempoMetaEvent (500000), 0.0);

    for (const auto& event : take.events)
        track.addEvent (event.message, std::round (event.seconds * kTicksPerSecond));

    track.sort();
    juce::MidiFile file;
    file.setTicksPerQuarterNote (960);
    file.addTrack (track);
    EXPECT_TRUE (writeMidiFile (directory / "take.mid", file));

    juce::StringArray args { "--state", "sound.state", "--instrument-seed", "11", "--bits", "32", "--quiet", "--tail",
                             juce::String (take.tailSeconds), "-o", "take.wav" };
    args.addArray (take.options);
    args.add ("take.mid");

    std::ostringstream out, err;
    EXPECT_EQ (runCommandLine (args, directory.get(), CommandContext { out, err }), exitSuccess) << err.str();

    const auto wav = readWav (directory / "take.wav");
    EXPECT_TRUE (wav.readable);
    return wav.samples;
}

int at (double seconds) { return (int) std::lround (seconds * kRate); }

/** The largest pitch deviation from centreHz, in cents, of the cycles between two times. */
double peakDeviationCents (const std::vector<double>& hz, const std::vector<double>& times, double from, double to,
                           double centreHz)
{
    double peak = 0.0;

    for (size_t i = 0; i < hz.size(); ++i)
        if (times[i] >= at (from) && times[i] < at (to))
            peak = std::max (peak, std::abs (centsBetween (hz[i], centreHz)));

    return peak;
}

double rmsDbBetween (const juce::AudioBuffer<float>& audio, double from, double to)
{
    const int start = std::min (at (from), audio.getNumSamples());
    const int length = std::min (at (to), audio.getNumSamples()) - start;
    const float rms = length > 0 ? audio.getRMSLevel (0, start, length) : 0.0f;
    return 20.0 * std::log10 (std::max ((double) rms, 1.0e-10));
}
} // namespace

//==============================================================================
TEST (RenderedExpression, TheModWheelWidensTheVibratoToItsDepth)
{
    // The wheel rests for a second, sweeps from 0 to 127 over three seconds and stays up. With the
    // LFO's own pitch depth at 0 the vibrato is the wheel's alone: 2 semitones x mwvib at full
    // wheel, the LFO swinging the pitch that far each way.
    for (const float depth : { 0.2f, 0.5f })
    {
        SCOPED_TRACE ("mwvib " + std::to_string (depth));

        Take take;
        take.parameters = with (kPureSine, { { "lfopitch", 0.0f }, { "mwvib", depth } });
        take.events.push_back ({ 0.0, juce::MidiMessage::noteOn (1, 81, 0.8f) });

        for (int value = 0; value <= 127; ++value)
            take.events.push_back ({ 1.0 + 3.0 * value / 127.0, juce::MidiMessage::controllerEvent (1, 1, value) });

        take.events.push_back ({ 6.0, juce::MidiMessage::noteOff (1, 81) });

        const auto audio = renderFromCommandLine (take);
        std::vector<double> times;
        const auto hz = cycleFrequencies (audio.getReadPointer (0), audio.getNumSamples(), kRate, &times);

        const double fullCents = 2.0 * depth * 100.0;
        const double before = peakDeviationCents (hz, times, 0.3, 1.0, noteHz (81));
        const double midway = peakDeviationCents (hz, times, 2.3, 2.7, noteHz (81)); // wheel 0.43 .. 0.57
        const double full = peakDeviationCents (hz, times, 4.5, 6.0, noteHz (81));

        EXPECT_LT (before, 1.0);
        EXPECT_GT (midway, 0.4 * fullCents);
        EXPECT_LT (midway, 0.6 * fullCents);
        EXPECT_NEAR (full, fullCents, 0.02 * fullCents + 1.0);
        RecordProperty ("fullWheelCents_mwvib" + std::to_string (depth), std::to_string (full));
    }
}

TEST (RenderedExpression, TheLearnedWheelMovesOnlyItsParameterButAMemberChannelsWheelStaysWithItsNote)
{
    // The mod wheel learned to a parameter that leaves the pitch alone: swept to the top, it no
    // longer reaches the vibrato. Under MPE the wheel of a member channel belongs to that
    // channel's note, learned or not, and widens its vibrato as ever.
    struct Case
    {
        const char* name;
        bool mpe;
        int channel;
        double fullCents;
    };

    for (const auto& c : { Case { "learned wheel", false, 1, 0.0 }, Case { "member channel's wheel under MPE", true, 2, 100.0 } })
    {
        SCOPED_TRACE (c.name);

        Take take;
        take.parameters = with (kPureSine, { { "lfopitch", 0.0f }, { "mwvib", 0.5f } });
        take.learned = { { 1, "arpswing" } };
        take.stateMpe = c.mpe;
        take.events.push_back ({ 0.0, juce::MidiMessage::noteOn (c.channel, 81, 0.8f) });

        for (int value = 0; value <= 127; ++value)
            take.events.push_back ({ 0.5 + 1.0 * value / 127.0, juce::MidiMessage::controllerEvent (c.channel, 1, value) });

        take.events.push_back ({ 3.0, juce::MidiMessage::noteOff (c.channel, 81) });

        const auto audio = renderFromCommandLine (take);
        std::vector<double> times;
        const auto hz = cycleFrequencies (audio.getReadPointer (0), audio.getNumSamples(), kRate, &times);
        EXPECT_NEAR (peakDeviationCents (hz, times, 1.7, 3.0, noteHz (81)), c.fullCents, 0.02 * c.fullCents + 1.0);
    }
}

TEST (RenderedExpression, AFullBendMovesTheNoteByItsRange)
{
    struct Case
    {
        int up, down, wheel;
        double semitones;
    };

    const Case cases[] = {
        { 12, 2, 16383, 12.0 },                       // an octave up
        { 2, 12, 0, -12.0 },                          // an octave down
        { 7, 2, 12288, bendSemitones (12288, 7.0) },  // half way up a fifth
        { 2, 0, 0, 0.0 },                             // no range down: the wheel does nothing
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("bendup " + std::to_string (c.up) + ", benddown " + std::to_string (c.down) + ", wheel "
                      + std::to_string (c.wheel));

        Take take;
        take.parameters = with (kPureSine, { { "bendup", (float) c.up }, { "benddown", (float) c.down } });
        take.events = { { 0.0, juce::MidiMessage::noteOn (1, 69, 0.8f) },
                        { 0.2, juce::MidiMessage::pitchWheel (1, c.wheel) },
                        { 1.5, juce::MidiMessage::noteOff (1, 69) } };

        const auto audio = renderFromCommandLine (take);
        const double hz = frequencyByZeroCrossings (audio.getReadPointer (0, at (0.5)), at (0.9), kRate);
        EXPECT_NEAR (centsBetween (hz, noteHz (69)), 100.0 * c.semitones, 1.0);
    }
}

TEST (RenderedExpression, MpeNotesFollowTheirOwnChannelsBend)
{
    // Two notes far apart on member channels 2 and 3 bend opposite ways; the master channel's bend
    // moves both over the instrument's own range. Each partial's frequency is measured in the mix.
    constexpr int noteA = 57, noteB = 76;            // 220 Hz and 659 Hz
    constexpr int wheelA = 8192 + 1194, wheelB = 8192 - 853; // +7 and -5 semitones of 48

    struct Case
    {
        const char* name;
        juce::StringArray options;
        bool stateMpe;
        std::vector<std::pair<int, int>> rpns; // (channel, parameter number) sent at the start
        int rpnValue;                          // the value each of them sends
        double rangeA, rangeB; // the bend ranges notes A and B are heard over
        int masterWheel;
        double masterSemitones;
    };

    const Case cases[] = {
        { "--mpe", { "--mpe" }, false, {}, 0, 48.0, 48.0, 8192, 0.0 },
        { "MPE on in the state", {}, true, {}, 0, 48.0, 48.0, 8192, 0.0 },
        { "--mpe-bend-range 24", { "--mpe", "--mpe-bend-range", "24" }, false, {}, 0, 24.0, 24.0, 8192, 0.0 },
        { "RPN 0 of 12 on a member channel", { "--mpe" }, false, { { 2, 0 } }, 12, 12.0, 12.0, 8192, 0.0 },
        // A configuration message gives the lower zone one member channel: channel 3 becomes a
        // plain channel that bends over the instrument's two semitones down.
        { "RPN 6 of 1 on the master channel", { "--mpe" }, false, { { 1, 6 } }, 1, 48.0, 2.0, 8192, 0.0 },
        { "the master channel bends both", { "--mpe" }, false, {}, 0, 48.0, 48.0, 16383, 2.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        Take take;
        take.parameters = kPureSine;
        take.options = c.options;
        take.stateMpe = c.stateMpe;

        for (auto [channel, parameter] : c.rpns)
            addRpn (take.events, 0.0, channel, parameter, c.rpnValue);

        take.events.insert (take.events.end(), { { 0.1, juce::MidiMessage::noteOn (2, noteA, 0.8f) },
                                                 { 0.1, juce::MidiMessage::noteOn (3, noteB, 0.8f) },
                                                 { 0.3, juce::MidiMessage::pitchWheel (2, wheelA) },
                                                 { 0.3, juce::MidiMessage::pitchWheel (3, wheelB) },
                                                 { 0.3, juce::MidiMessage::pitchWheel (1, c.masterWheel) },
                                                 { 2.2, juce::MidiMessage::noteOff (2, noteA) },
                                                 { 2.2, juce::MidiMessage::noteOff (3, noteB) } });

        const auto audio = renderFromCommandLine (take);

        for (auto [note, wheel, range, label] : { std::tuple (noteA, wheelA, c.rangeA, "A"), std::tuple (noteB, wheelB, c.rangeB, "B") })
        {
            const double expectedHz = noteHz (note) * std::exp2 ((bendSemitones (wheel, range) + c.masterSemitones) / 12.0);
            const double hz = peakFrequencyNear (audio.getReadPointer (0, at (1.0)), at (1.0), kRate, expectedHz,
                                                 0.03 * expectedHz);
            const double cents = centsBetween (hz, expectedHz);
            EXPECT_NEAR (cents, 0.0, 1.0) << "note " << label << " at " << hz << " Hz, expected " << expectedHz;
            RecordProperty (std::string (c.name) + " note " + label,
                            juce::String (hz, 3).toStdString() + " Hz, " + juce::String (cents, 3).toStdString()
                                + " cents from " + juce::String (expectedHz, 3).toStdString());
        }
    }
}

TEST (RenderedExpression, MpePressureOpensThePressedNotesFilterOnly)
{
    // Two sines well above a filter at 150 Hz, on member channels 2 and 3; pressure reaches the
    // note on channel 2 only, and with atcut at 1 full pressure opens its filter four octaves, past
    // the note, on top of MPE's own two. Each note's level is measured at its own frequency before and after the pressure.
    // (Sines, because a saw's aliases would rise with the pressed note and cover the other note's
    // harmonics, which the closed filter leaves some 100 dB down.)
    constexpr int pressedNote = 84, otherNote = 90; // 1047 Hz and 1480 Hz, a tritone apart

    struct Case
    {
        const char* name;
        Events pressure;
        double lowestRise, highestRise; // of the pressed note, in dB
        float atcut = 1.0f;
    };

    const Case cases[] = {
        { "channel pressure", { { 1.0, juce::MidiMessage::channelPressureChange (2, 127) } }, 30.0, 100.0 },
        { "poly key pressure", { { 1.0, juce::MidiMessage::aftertouchChange (2, pressedNote, 127) } }, 30.0, 100.0 },
        // MPE's own route opens the filter two octaves at full pressure, with atcut at 0.
        { "channel pressure through MPE alone", { { 1.0, juce::MidiMessage::channelPressureChange (2, 127) } }, 20.0, 100.0, 0.0f },
        { "poly key pressure on another channel", { { 1.0, juce::MidiMessage::aftertouchChange (3, pressedNote, 127) } },
          -0.5, 0.5 },
        // Reset all controllers takes the channel's pressure back to none: the filter closes again.
        { "pressure, then reset all controllers",
          { { 0.15, juce::MidiMessage::channelPressureChange (2, 127) },
            { 1.0, juce::MidiMessage::controllerEvent (2, 121, 0) } }, -100.0, -30.0 },
    };

    const auto levelOfNoteDb = [] (const juce::AudioBuffer<float>& audio, double from, int note)
    {
        const auto* samples = audio.getReadPointer (0, at (from));
        const double hz = peakFrequencyNear (samples, at (0.5), kRate, noteHz (note), 2.0);
        return levelAtDb (samples, at (0.5), kRate, hz);
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        Take take;
        // The output 18 dB down keeps the output ceiling's gentle curve out of the comparison.
        take.parameters = with (kPureSine, { { "cutoff", 150.0f }, { "atcut", c.atcut }, { "out", -18.0f } });
        take.options = { "--mpe" };
        take.events = { { 0.1, juce::MidiMessage::noteOn (2, pressedNote, 0.8f) },
                        { 0.1, juce::MidiMessage::noteOn (3, otherNote, 0.8f) },
                        { 2.0, juce::MidiMessage::noteOff (2, pressedNote) },
                        { 2.0, juce::MidiMessage::noteOff (3, otherNote) } };
        take.events.insert (take.events.end(), c.pressure.begin(), c.pressure.end());

        const auto audio = renderFromCommandLine (take);
        const double pressedRise = levelOfNoteDb (audio, 1.4, pressedNote) - levelOfNoteDb (audio, 0.3, pressedNote);
        const double otherRise = levelOfNoteDb (audio, 1.4, otherNote) - levelOfNoteDb (audio, 0.3, otherNote);

        EXPECT_GT (pressedRise, c.lowestRise);
        EXPECT_LT (pressedRise, c.highestRise);
        EXPECT_NEAR (otherRise, 0.0, 0.5);
        RecordProperty (std::string (c.name) + " rise dB", juce::String (pressedRise, 2).toStdString() + " / "
                                                               + juce::String (otherRise, 2).toStdString());
    }
}

TEST (RenderedExpression, ChannelMessagesEndOrHoldNotes)
{
    // Release at 50 ms: a note that has been let go is silent a few tenths of a second later.
    struct Case
    {
        const char* name;
        bool mpe;
        int voiceMode; // 0 POLY, 1 MONO, 2 LEGATO
        Events events;
        std::vector<double> soundingAt, silentAt; // 0.1 s windows starting there
    };

    const auto note = [] (int channel, double on, double off)
    {
        return Events { { on, juce::MidiMessage::noteOn (channel, 60, 0.8f) }, { off, juce::MidiMessage::noteOff (channel, 60) } };
    };

    const auto joined = [] (Events a, const Events& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    };

    const auto pedal = [] (int channel, double down, double up)
    {
        return Events { { down, juce::MidiMessage::controllerEvent (channel, 64, 127) },
                        { up, juce::MidiMessage::controllerEvent (channel, 64, 0) } };
    };

    const auto cc = [] (int channel, int controller, double seconds)
    {
        return Events { { seconds, juce::MidiMessage::controllerEvent (channel, controller, 0) } };
    };

    const Case cases[] = {
        { "all notes off", false, 0, joined (note (1, 0.1, 2.0), cc (1, 123, 0.5)), { 0.2 }, { 0.8 } },
        { "all sound off", false, 0, joined (note (1, 0.1, 2.0), cc (1, 120, 0.5)), { 0.2 }, { 0.6 } },
        { "all notes off in MONO", false, 1, joined (note (1, 0.1, 2.0), cc (1, 123, 0.5)), { 0.2 }, { 0.8 } },
        { "MPE: all notes off on the master channel", true, 0,
          joined (joined (note (2, 0.1, 2.0), note (5, 0.1, 2.0)), cc (1, 123, 0.5)), { 0.2 }, { 0.8 } },
        { "MPE: all sound off on the master channel", true, 0,
          joined (note (9, 0.1, 2.0), cc (1, 120, 0.5)), { 0.2 }, { 0.6 } },
        { "without MPE the pedal holds its own channel only", false, 0,
          joined (note (2, 0.1, 0.3), pedal (1, 0.0, 1.2)), { 0.15 }, { 0.8 } },
        { "MPE POLY: the master channel's pedal holds a member note", true, 0,
          joined (note (2, 0.1, 0.3), pedal (1, 0.0, 1.2)), { 0.8, 1.0 }, { 1.5 } },
        { "MPE MONO: the master channel's pedal holds a member note", true, 1,
          joined (note (2, 0.1, 0.3), pedal (1, 0.0, 1.2)), { 0.8, 1.0 }, { 1.5 } },
        { "MPE LEGATO: the master channel's pedal holds a member note", true, 2,
          joined (note (2, 0.1, 0.3), pedal (1, 0.0, 1.2)), { 0.8, 1.0 }, { 1.5 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        Take take;
        take.parameters = with (kPureSine, { { "voicemode", (float) c.voiceMode } });
        take.options = c.mpe ? juce::StringArray { "--mpe" } : juce::StringArray {};
        take.events = c.events;
        take.tailSeconds = 1.0;

        const auto audio = renderFromCommandLine (take);

        for (const double start : c.soundingAt)
            EXPECT_GT (rmsDbBetween (audio, start, start + 0.1), -40.0) << "at " << start << " s";

        for (const double start : c.silentAt)
            EXPECT_LT (rmsDbBetween (audio, start, start + 0.1), -90.0) << "at " << start << " s";
    }
}

//==============================================================================
namespace
{
/** Level of everything between two frequencies, in dB, over half a second from a time. */
double bandDb (const juce::AudioBuffer<float>& audio, double from, double lowHz, double highHz)
{
    constexpr int order = 14;
    const auto spectrum = magnitudeSpectrum (audio.getReadPointer (0, at (from)), order);
    const double binHz = kRate / (1 << order);
    double power = 0.0;

    for (size_t bin = 0; bin < spectrum.size(); ++bin)
        if (bin * binHz >= lowHz && bin * binHz < highHz)
            power += (double) spectrum[bin] * spectrum[bin];

    return 10.0 * std::log10 (std::max (power, 1.0e-20));
}

/** Renders a held saw with one controller message at 1 s through the processor as it stands. */
juce::AudioBuffer<float> renderWithController (KorvanGlimmraAudioProcessor& processor, int controller, int value)
{
    RenderSequence sequence;
    sequence.events = { { 0.05, juce::MidiMessage::noteOn (1, 48, 0.8f) },
                        { 1.0, juce::MidiMessage::controllerEvent (1, controller, value) },
                        { 2.0, juce::MidiMessage::noteOff (1, 48) } };
    sequence.lengthSeconds = 2.0;

    RenderSettings settings;
    settings.tailSeconds = 0.1;
    settings.bitsPerSample = 32;

    ScopedTempDirectory directory;
    OfflineRenderer renderer (processor, settings);
    RenderReport report;
    EXPECT_TRUE (renderer.render (sequence, directory / "learn.wav", report).wasOk());
    return readWav (directory / "learn.wav").samples;
}
} // namespace

TEST (RenderedExpression, ALearnedControllerMovesItsParameterAndAgainAfterAStateRoundTrip)
{
    constexpr int controller = 21;
    juce::MemoryBlock state;

    {
        KorvanGlimmraAudioProcessor processor;
        processor.seedRandomness (3);

        for (const auto& [id, value] : with (kDarkSaw, { { "cutoff", 300.0f } }))
            processor.setParameterValue (id, value);

        auto* cutoff = processor.getParameterTree().getParameter ("cutoff");
        processor.getMidiLearn().arm (cutoff->getParameterIndex());

        const auto audio = renderWithController (processor, controller, 127);
        EXPECT_EQ (processor.getMidiLearn().controllerFor (cutoff->getParameterIndex()), controller);
        EXPECT_FLOAT_EQ (cutoff->getValue(), 1.0f);
        EXPECT_GT (bandDb (audio, 1.4, 2000.0, 8000.0) - bandDb (audio, 0.4, 2000.0, 8000.0), 30.0) << "brighter";

        processor.getStateInformation (state);
    }

    KorvanGlimmraAudioProcessor restored;
    restored.seedRandomness (3);
    restored.setStateInformation (state.getData(), (int) state.getSize());

    auto* cutoff = restored.getParameterTree().getParameter ("cutoff");
    ASSERT_EQ (restored.getMidiLearn().controllerFor (cutoff->getParameterIndex()), controller);
    EXPECT_FLOAT_EQ (cutoff->getValue(), 1.0f);

    const auto audio = renderWithController (restored, controller, 0);
    EXPECT_FLOAT_EQ (cutoff->getValue(), 0.0f);
    EXPECT_LT (bandDb (audio, 1.4, 2000.0, 8000.0) - bandDb (audio, 0.4, 2000.0, 8000.0), -30.0) << "darker";
}
