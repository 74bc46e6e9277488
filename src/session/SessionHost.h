#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace glimmra
{
class BulkChange;
class MidiLearn;
class ParameterReader;
class PresetInForce;
class RandomLocks;

/** What the patch session needs of the plug-in it works for, and nothing more: the parameters
    and their tree, the channels by which a change of sound reaches the audio thread and the
    host, and the instance's learn map and randomiser locks. The plug-in adapter implements it;
    the session never sees the adapter itself. */
class SessionHost
{
public:
    virtual ~SessionHost() = default;

    /** The parameter tree, whose root also carries the preset bookkeeping. Message thread. */
    virtual juce::AudioProcessorValueTreeState& getParameterTree() noexcept = 0;

    /** Every parameter in host index order (the table's, then any appended since). */
    virtual const juce::Array<juce::AudioProcessorParameter*>& getParameterList() const noexcept = 0;

    /** The parameters' real values as the engine reads them. */
    virtual const ParameterReader& getParameterReader() const noexcept = 0;

    /** The protocol by which many parameters change at once without a half-changed block. */
    virtual BulkChange& getBulkChange() noexcept = 0;

    /** Which preset the sound counts as. */
    virtual PresetInForce& getPresetInForce() noexcept = 0;

    /** The instance's MIDI learn map. */
    virtual MidiLearn& getMidiLearn() noexcept = 0;

    /** The sections the randomiser leaves alone. */
    virtual RandomLocks& getRandomLocks() noexcept = 0;

    /** Tells the host that the program or the parameters' values changed. */
    virtual void refreshHostDisplay() = 0;

    /** Whether the calling thread is the one that renders blocks: nothing there may wait for the
        message thread. Any thread. */
    virtual bool isAudioThread() const noexcept = 0;

    /** Replaces the parameter tree with a restored one: a parameter without a usable value
        returns to its default. Message thread. */
    virtual void replaceParameterTree (juce::ValueTree tree) = 0;

    /** Writes one parameter by its real value, so that the host and every listener hear it.
        Message thread. */
    virtual void setParameterValue (const juce::String& parameterId, float realValue) = 0;
};
} // namespace glimmra
