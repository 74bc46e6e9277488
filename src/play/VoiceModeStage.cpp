/*
 * Reduces a block's notes to one sounding voice by rewriting the MIDI into a second buffer and
 * copying it back. process() keeps a table of held keys, each stamped with its press order, and
 * hands the key that should sound to playNote(), on a press, on a release or when the pedal lifts.
 * soundingNote, soundingChannel and keyDown carry the state between events and blocks; keyDown is
 * false while only the pedal keeps the note alive.
 */
#include "play/VoiceModeStage.h"

#include "voice/GlimmraSynthesiser.h"

namespace glimmra
{
namespace
{
constexpr int kSustainController = 64;
constexpr int kAllSoundOffController = 120;
constexpr int kAllNotesOffController = 123;

// Channels are 1..16 here, while the status byte holds 0..15.
void addNoteEvent (OrderedMidiBuffer& buffer, int statusBase, int channel, int note, int velocity, int position) noexcept
{
    const auto status = (juce::uint8) (statusBase + juce::jlimit (0, 15, channel - 1));
    const juce::uint8 bytes[3] = { status, (juce::uint8) (note & 0x7f), (juce::uint8) juce::jlimit (0, 127, velocity) };
    buffer.add (bytes, 3, position);
}
} // namespace

void VoiceModeStage::prepare (int maxEventBytes)
{
    rewritten.ensureSize ((size_t) juce::jmax (maxEventBytes, 1024));
}

// Leaves the pedals as they are, because an All Notes Off or All Sound Off message also comes
// through here and does not lift a pedal.
void VoiceModeStage::forgetHeldKeys() noexcept
{
    held.fill (MonoHeldNote {});
    soundingNote = -1;
    keyDown = false;
}

void VoiceModeStage::reset() noexcept
{
    forgetHeldKeys();
    sustain.fill (false);
    soundingChannel = 1;
    orderCounter = 0;
}

// Returns null when no key is held. Each press takes a new stamp, so two held keys never tie.
const MonoHeldNote* VoiceModeStage::mostRecentHeld() const noexcept
{
    const MonoHeldNote* best = nullptr;

    for (const auto& entry : held)
        if (entry.note >= 0 && (best == nullptr || entry.order > best->order))
            best = &entry;

    return best;
}

void VoiceModeStage::process (juce::MidiBuffer& midi, int voiceMode, GlimmraSynthesiser& synth,
                              const Expression* expression) noexcept
{
    // Under MPE the pedal on a zone's master channel holds the notes of its member channels.
    const auto pedalOf = [expression] (int channel)
    {
        return expression != nullptr ? expression->pedalChannelOf (channel) : channel;
    };

    synth.clearLegatoNoteOns();

    const int mode = juce::jlimit ((int) poly, (int) legato, voiceMode);

    if (mode != previousMode)
    {
        // A new mode starts from silence with nothing held: no note of the old mode hangs on.
        synth.allNotesOff (0, false);
        reset();
        previousMode = mode;
    }

    if (mode == poly)
        return;

    rewritten.clear();

    for (const auto metadata : midi)
    {
        const auto* data = metadata.data;
        const int position = metadata.samplePosition;

        if (metadata.numBytes < 3)
        {
            rewritten.add (data, metadata.numBytes, position);
            continue;
        }

        const int type = data[0] & 0xf0;
        const int channel = (data[0] & 0x0f) + 1;
        const int number = data[1] & 0x7f;
        const int value = data[2] & 0x7f;

        if (type == 0x90 && value > 0)
        {
            // The table has one place per note number, so pressing the same note on another
            // channel replaces the earlier entry.
            auto& entry = held[(size_t) number];
            entry = { number, channel, (std::uint8_t) value, ++orderCounter };
            playNote (entry, position, mode, synth);
        }
        else if (type == 0x80 || type == 0x90)
        {
            held[(size_t) number] = MonoHeldNote {};

            if (number != soundingNote || channel != soundingChannel)
                continue; // a key that is not sounding has nothing to stop

            // Cleared before the pedal is looked at, so that a later pedal lift knows the note has
            // no key under it.
            keyDown = false;

            if (sustain[(size_t) pedalOf (channel)])
                continue; // the pedal holds the note

            // With 60 held, pressing and releasing 64 brings 60 back at its own velocity. The
            // release itself is not passed on; playNote() sends what the change needs.
            if (const auto* previous = mostRecentHeld())
            {
                playNote (*previous, position, mode, synth);
            }
            else
            {
                rewritten.add (data, metadata.numBytes, position);
                soundingNote = -1;
            }
        }
        else if (type == 0xb0 && number == kSustainController)
        {
            // Read before the new value is stored, since only a change from down to up may end the
            // note.
            const bool wasDown = sustain[(size_t) channel];
            sustain[(size_t) channel] = value >= 64;
            rewritten.add (data, metadata.numBytes, position);

            // If 64 rings on the pedal while 60 is still held, lifting the pedal returns to 60.
            if (wasDown && ! sustain[(size_t) channel] && channel == pedalOf (soundingChannel) && ! keyDown)
            {
                if (const auto* previous = mostRecentHeld())
                {
                    playNote (*previous, position, mode, synth);
                }
                else if (soundingNote >= 0)
                {
                    // The note sounds on its own channel, which under MPE is not the pedal's.
                    addNoteEvent (rewritten, 0x80, soundingChannel, soundingNote, 0, position);
                    soundingNote = -1;
                }
            }
        }
        else if (type == 0xb0 && (number == kAllNotesOffController || number == kAllSoundOffController))
        {
            forgetHeldKeys();
            rewritten.add (data, metadata.numBytes, position);
        }
        else
        {
            rewritten.add (data, metadata.numBytes, position);
        }
    }

    // Copy back rather than swap, so the host's buffer and ours each keep their own storage.
    copyMidiEvents (rewritten.get(), midi);
}

// Makes entry the sounding note. MONO ends the old note first, on the same sample. LEGATO sends no
// note-off and marks the note-on as a continuation if something was sounding.
void VoiceModeStage::playNote (const MonoHeldNote& entry, int samplePosition, int mode, GlimmraSynthesiser& synth) noexcept
{
    if (entry.note < 0)
        return;

    bool isLegato = false;

    if (mode == mono)
    {
        if (soundingNote >= 0)
            addNoteEvent (rewritten, 0x80, soundingChannel, soundingNote, 0, samplePosition);
    }
    else
    {
        // The same key pressed again while the pedal holds its note only takes the note over; no
        // event goes out.
        if (entry.note == soundingNote && entry.channel == soundingChannel)
        {
            keyDown = true;
            return;
        }

        isLegato = soundingNote >= 0;
    }

    addNoteEvent (rewritten, 0x90, entry.channel, entry.note, juce::jmin ((int) entry.velocity, 127), samplePosition);
    synth.addLegatoNoteOn (entry.channel, entry.note, isLegato);

    // Updated last, because the note-off and the legato test above need the previous note.
    soundingNote = entry.note;
    soundingChannel = entry.channel;
    keyDown = true;
}
} // namespace glimmra
