// Fuzz target: the bytes are a session of a host with the processor, decoded into operations:
// MIDI events of any bytes (short, malformed and system exclusive ones included), parameter
// changes through the host's parameter interface with any float (NaN, infinities and huge
// values included), blocks of 0 to 4096 samples, sample rate changes, transport changes, resets
// and factory preset loads. Every sample of every block must be finite and within the bound.
//
// Layout: one byte picks the starting sample rate, two the largest block; then each operation
// is a byte that picks it followed by its arguments (ProcessorOpsFuzz decodes them in order).
// Past the end of the input every byte reads as zero, and the session stops there.

#include "FuzzSupport.h"

#include <limits>

namespace
{
using namespace glimmra;

constexpr double kSampleRates[] = { 48000.0, 44100.0, 96000.0, 22050.0, 192000.0, 88200.0, 8000.0, 32000.0 };
constexpr int kLargestBlock = 4096;

/** Samples one input may render in all, so that each run stays quick. */
constexpr int kSampleBudget = 48000;

constexpr float kSpecialValues[] = {
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(),
    std::numeric_limits<float>::denorm_min(),
    1.0e30f, -1.0e30f, -1.0f, 0.0f, 1.0f, 0.5f, 1.0000001f, -0.0f,
};

/** A host's transport as the fuzzer sets it. */
class FuzzPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;

        if (hasBpm)
            info.setBpm (bpm);

        if (hasPpq)
            info.setPpqPosition (ppq);

        info.setIsPlaying (playing);
        return info;
    }

    bool hasPosition = false, hasBpm = false, hasPpq = false, playing = false;
    double bpm = 120.0, ppq = 0.0;
};

float decodeValue (fuzz::ByteReader& reader)
{
    switch (reader.byte() % 4)
    {
        case 0:  return reader.anyFloat();
        case 1:  return kSpecialValues[reader.byte() % std::size (kSpecialValues)];
        case 2:  return static_cast<float> (reader.byte()) / 255.0f;
        default: return static_cast<float> (reader.u16()) / 65535.0f;
    }
}

double decodeTransportValue (fuzz::ByteReader& reader)
{
    return reader.byte() % 2 == 0 ? static_cast<double> (reader.u16()) * 0.25 : static_cast<double> (decodeValue (reader));
}

class Session
{
public:
    explicit Session (fuzz::ByteReader& input) : reader (input)
    {
        sampleRate = kSampleRates[reader.byte() % std::size (kSampleRates)];
        largestBlock = reader.u16() % kLargestBlock + 1;
        processor = fuzz::makeProcessor();
        fuzz::prepare (*processor, sampleRate, largestBlock);
        processor->setPlayHead (&playHead);
        buffer.setSize (processor->getTotalNumOutputChannels(), kLargestBlock);
    }

    ~Session() { processor->setPlayHead (nullptr); }

    void run()
    {
        while (! reader.empty() && samplesLeft > 0)
        {
            switch (reader.byte() % 11)
            {
                case 0: addMidi(); break;
                case 1: addMidi(); break;
                case 2: changeParameter(); break;
                case 3: processBlock (reader.u16() % (largestBlock + 1)); break;
                case 4: for (int n = reader.byte() % 8 + 1; n > 0 && samplesLeft > 0; --n) processBlock (largestBlock); break;
                case 5: prepare(); break;
                case 6: changeTransport(); break;
                case 7: processor->reset(); break;
                case 8: processor->loadPreset (static_cast<int> (reader.u16() % 400) - 20); break;
                case 9: changePlayerSetup(); break;
                default: changeMidiLearn(); break;
            }
        }
    }

private:
    /** A message of 0 to 15 bytes, or a system exclusive one of up to 64, for the next block. */
    void addMidi()
    {
        const auto position = reader.u16();
        const bool sysex = reader.byte() % 8 == 0;
        size_t length = sysex ? reader.byte() % 64 : reader.byte() % 16;
        uint8_t bytes[64] {};
        const auto* taken = reader.take (length);
        std::copy (taken, taken + length, bytes);

        if (sysex && length > 0)
            bytes[0] = 0xf0;

        pendingMidi.push_back ({ position, juce::MidiMessage() });

        if (length > 0)
        {
            juce::MidiBuffer parsed;
            parsed.addEvent (bytes, static_cast<int> (length), 0);

            for (const auto metadata : parsed)
                pendingMidi.back().message = metadata.getMessage();
        }
    }

    void changeParameter()
    {
        const auto& parameters = processor->getParameters();
        auto* parameter = parameters[reader.byte() % parameters.size()];
        parameter->setValueNotifyingHost (decodeValue (reader));
    }

    /** MPE on or off, any zones and bend range (the setters and the audio thread must cope). */
    void changePlayerSetup()
    {
        auto& player = processor->getPlayerSettings();
        const auto flags = reader.byte();

        if ((flags & 1) != 0)
            player.setMpe ((flags & 2) != 0);

        if ((flags & 4) != 0)
            player.setBendRange (static_cast<int> (reader.u16()) - 1000);

        if ((flags & 8) != 0)
            player.lowerZoneMembers.store (reader.byte() % 20 - 2);

        if ((flags & 16) != 0)
            player.upperZoneMembers.store (reader.byte() % 20 - 2);

        if ((flags & 32) != 0)
            player.setPressureToLevel (decodeValue (reader));

        if ((flags & 64) != 0)
            player.setTimbreToCutoff (decodeValue (reader));
    }

    /** Arms, forgets or restores mappings, with soft takeover on or off; the controllers that
        arrive then move parameters from the audio thread. */
    void changeMidiLearn()
    {
        auto& learn = processor->getMidiLearn();
        const auto choice = reader.byte();
        const int parameter = static_cast<int> (reader.byte()) - 8; // some indices are out of range

        switch (choice % 4)
        {
            case 0:  learn.arm (parameter); break;
            case 1:  learn.forget (parameter); break;
            case 2:  learn.setSoftTakeover ((choice & 4) != 0); break;
            default: learn.forgetAll(); break;
        }
    }

    void prepare()
    {
        sampleRate = kSampleRates[reader.byte() % std::size (kSampleRates)];
        largestBlock = reader.u16() % kLargestBlock + 1;
        processor->releaseResources();
        fuzz::prepare (*processor, sampleRate, largestBlock);
    }

    void changeTransport()
    {
        const auto flags = reader.byte();
        playHead.hasPosition = (flags & 1) != 0;
        playHead.hasBpm = (flags & 2) != 0;
        playHead.hasPpq = (flags & 4) != 0;
        playHead.playing = (flags & 8) != 0;

        if (playHead.hasBpm)
            playHead.bpm = decodeTransportValue (reader);

        if (playHead.hasPpq)
            playHead.ppq = decodeTransportValue (reader);
    }

    void processBlock (int numSamples)
    {
        numSamples = juce::jmin (numSamples, juce::jmax (samplesLeft, 0));
        samplesLeft -= juce::jmax (numSamples, 1); // empty blocks count too, so sessions end

        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), numSamples);
        block.clear();

        // Events land within the block, as hosts place them; an empty block takes them at 0.
        midi.clear();

        for (const auto& event : pendingMidi)
            if (event.message.getRawDataSize() > 0)
                midi.addEvent (event.message, numSamples > 0 ? event.position % numSamples : 0);

        pendingMidi.clear();

        processor->processBlock (block, midi);
        fuzz::checkOutput (block, numSamples, "processor session");

        // Keep the playing position moving as a host's would.
        if (playHead.hasPpq && std::isfinite (playHead.ppq) && std::isfinite (playHead.bpm))
            playHead.ppq += numSamples / sampleRate * playHead.bpm / 60.0;
    }

    struct PendingMidi
    {
        int position;
        juce::MidiMessage message;
    };

    fuzz::ByteReader& reader;
    std::unique_ptr<KorvanGlimmraAudioProcessor> processor;
    FuzzPlayHead playHead;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    std::vector<PendingMidi> pendingMidi;
    double sampleRate = 48000.0;
    int largestBlock = 512;
    int samplesLeft = kSampleBudget;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzz::initialiseFramework();

    fuzz::ByteReader reader (data, size);
    Session session (reader);
    session.run();
    return 0;
}
