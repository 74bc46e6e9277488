#pragma once

#include "voice/Expression.h"
#include "voice/StealMode.h"
#include "voice/VoiceParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <utility>

namespace glimmra
{
class GlimmraVoice;

/** The instrument's synthesiser: eight GlimmraVoices sharing one GlimmraSound. It tells a voice
    that it takes over how to hand over (a polyphonic steal, a mono retrigger or a legato
    transfer), from the voice mode and the legato list that the voice-mode stage fills. */
class GlimmraSynthesiser final : public juce::Synthesiser
{
public:
    explicit GlimmraSynthesiser (const VoiceParams* voiceParams = nullptr) : params (voiceParams) {}

    /** Where the player's controllers are kept (read by the voices); may be null. */
    void setExpression (Expression* expressionState) noexcept { expression = expressionState; }

    /** True once after an MPE configuration message changed the zones or the per-note bend
        range, so the instance's settings can follow. */
    bool takeMpeSetupChange() noexcept { return std::exchange (mpeSetupChanged, false); }

    /** Prepares every voice for the sample rate and largest block. */
    void prepareVoices (double sampleRate, int maxBlockSize);

    /** Renders numSamples from startSample, taking each MIDI event of that range at its own
        sample; events outside the range are left for the call that covers them. (The
        framework's own render assumes one call per buffer and takes every later event at the
        end of the range.) next is where the search for the range's first event starts, and is
        left at the first event after the range: the calls of one block walk its events once,
        however many ranges it is cut into. Start it at midi.findNextSamplePosition (0). */
    void renderRange (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi, juce::MidiBufferIterator& next,
                      int startSample, int numSamples);

    /** Takes the events at or after position (those past the end of the block), as the
        framework's render does at the end of a buffer, searching from next. */
    void takeEventsFrom (const juce::MidiBuffer& midi, juce::MidiBufferIterator next, int position);

    /** Takes the legato flag of the note-on from the list, then plays it. */
    void noteOn (int midiChannel, int midiNoteNumber, float velocity) override;

    /** Empties the legato list; called once per block before the voice-mode stage fills it. */
    void clearLegatoNoteOns() noexcept
    {
        numLegatoNoteOns = 0;
        currentNoteIsLegato = false;
    }

    /** Appends a note-on sent this block (at most kMaxLegatoNoteOns per block). */
    void addLegatoNoteOn (int midiChannel, int note, bool legato) noexcept
    {
        if (numLegatoNoteOns < kMaxLegatoNoteOns)
            legatoNoteOns[(size_t) numLegatoNoteOns++] = { midiChannel, note, legato, false };
    }

    /** The note-ons listed so far this block, in the order they were sent. */
    int getNumLegatoNoteOns() const noexcept { return numLegatoNoteOns; }
    const LegatoNoteOn& getLegatoNoteOn (int index) const noexcept { return legatoNoteOns[(size_t) index]; }

    static constexpr int kMaxLegatoNoteOns = 512;

protected:
    /** Renders the voices span by span (the spans end at the control ticks, which all voices
        share): the voices make their sources side by side in vector lanes where they can (those
        that draw their oscillators from cursors together, the others' subs together, and the
        others' mix and filter together), the rest on their own; then each adds its sound to the
        output, in voice order, as the framework's render does. */
    void renderVoices (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::Synthesiser::renderVoices;

    /** Reads the MPE configuration messages (RPN 6 sets a zone, RPN 0 on a member channel its
        per-note bend range) and, with MPE on, lets all-notes-off and all-sound-off on a zone's
        master channel end every note of the zone. Everything else as the framework does. */
    void handleMidiEvent (const juce::MidiMessage&) override;

    /** Keeps each channel's wheel, timbre and reset of controllers; a controller of the MIDI
        learn map is the map's alone. */
    void handleController (int midiChannel, int controllerNumber, int controllerValue) override;
    void handlePitchWheel (int midiChannel, int wheelValue) override;
    void handleChannelPressure (int midiChannel, int channelPressureValue) override;

    /** With MPE on, the pedal on a zone's master channel holds the notes of all its channels. */
    void handleSustainPedal (int midiChannel, bool isDown) override;

    /** Chooses the voice that a new note takes over when all are busy: the oldest voice already
        playing the same note, else the oldest released one, else the oldest without a key down,
        else the oldest one; the lowest and the highest held notes are protected as long as
        possible. The framework makes the same choice but rebuilds its candidate list on the
        heap for every steal, which the audio thread must not do; this one works on the stack.
        The chosen voice is told how to hand over. */
    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound* soundToPlay, int midiChannel,
                                              int midiNoteNumber) const override;

private:
    juce::SynthesiserVoice* chooseVoiceToSteal (juce::SynthesiserSound* soundToPlay, int midiNoteNumber) const;

    void applyRpn (const juce::MidiRPNMessage&) noexcept;

    const VoiceParams* params;
    Expression* expression = nullptr;
    juce::MidiRPNDetector rpnDetector;
    bool mpeSetupChanged = false;
    std::array<LegatoNoteOn, kMaxLegatoNoteOns> legatoNoteOns {};

    /** The voices as this instrument's own, looked up once (and again only when the framework's
        list changes), instead of at every span. */
    static constexpr int kMaxOwnVoices = 16;
    std::array<juce::SynthesiserVoice*, kMaxOwnVoices> ownVoicesSeen {};
    std::array<GlimmraVoice*, kMaxOwnVoices> ownVoices {};
    int ownVoiceCount = -1; ///< -1 until looked up; 0 when some voice is not one of ours
    int numLegatoNoteOns = 0;
    bool currentNoteIsLegato = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraSynthesiser)
};
} // namespace glimmra
