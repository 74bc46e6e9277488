// Adding MIDI events at a buffer's end in constant time must leave the buffer exactly as the
// framework's own addEvent would: the same events in the same order, byte for byte, whatever
// mix of in-order and earlier events, system exclusive and meta events, and clearing and
// swapping of buffers comes along.

#include "play/MidiAppend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#if defined (__linux__)
// The framework's own addEvent, which the link keeps reachable beside the constant-time one.
extern "C" bool __real__ZN4juce10MidiBuffer8addEventEPKvii (juce::MidiBuffer*, const void*, int, int);
#endif

namespace
{
std::vector<juce::uint8> randomEvent (std::mt19937& random)
{
    switch (random() % 6)
    {
        case 0:  return { 0xf0, 0x7e, 0x7f, 0x09, 0x01, 0xf7 };                 // system exclusive
        case 1:  return { 0xf0, 0x43, 0x10, 0xf7, 0x11, 0x22 };                 // ends early: cut at F7
        case 2:  return { 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20 };                 // meta event
        case 3:  return { 0xc5, (juce::uint8) (random() % 128), 0x55 };         // two-byte message
        case 4:  return { 0x40, 0x40, 0x40 };                                   // no status: nothing
        default: return { (juce::uint8) (0x90 | random() % 16), (juce::uint8) (random() % 128), 0x64 };
    }
}

/** Adds events mostly in time order, sometimes earlier, through add; the same through the
    reference. */
template <typename Add, typename Reference>
void playRandomSequence (unsigned seed, Add&& add, Reference&& reference)
{
    std::mt19937 random (seed);
    int position = 0;

    for (int i = 0; i < 2000; ++i)
    {
        if (random() % 10 == 0)
            position = (int) (random() % 4096);      // an earlier (or any) time
        else
            position += (int) (random() % 3);        // the same time or a little later

        const auto bytes = randomEvent (random);
        add (bytes.data(), (int) bytes.size(), position);
        reference (bytes.data(), (int) bytes.size(), position);
    }
}
} // namespace

TEST (MidiAppend, AnOrderedBufferHoldsWhatTheFrameworksAddEventMakes)
{
    for (unsigned seed = 1; seed <= 5; ++seed)
    {
        glimmra::OrderedMidiBuffer ordered;
        juce::MidiBuffer reference;

        playRandomSequence (seed, [&] (const juce::uint8* d, int n, int p) { ordered.add (d, n, p); },
                            [&] (const juce::uint8* d, int n, int p) { reference.addEvent (d, n, p); });

        EXPECT_TRUE (ordered.get().data == reference.data) << "seed " << seed;

        juce::MidiBuffer copy;
        copy.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 3);
        glimmra::copyMidiEvents (ordered.get(), copy);
        EXPECT_TRUE (copy.data == reference.data) << "seed " << seed;
    }
}

#if defined (__linux__)
TEST (MidiAppend, TheLinkedAddEventMakesWhatTheFrameworksOwnMakes)
{
    for (unsigned seed = 11; seed <= 15; ++seed)
    {
        juce::MidiBuffer fast, other, reference;
        std::mt19937 random (seed);

        playRandomSequence (seed, [&] (const juce::uint8* d, int n, int p)
        {
            // Now and then another buffer is written in between, or this one cleared or swapped,
            // so that what is remembered of the last buffer written must be checked, not trusted.
            switch (random() % 50)
            {
                case 0: other.addEvent (d, n, p); break;
                case 1: fast.swapWith (other); fast.swapWith (other); break;
                default: break;
            }

            fast.addEvent (d, n, p);
        },
        [&] (const juce::uint8* d, int n, int p) { __real__ZN4juce10MidiBuffer8addEventEPKvii (&reference, d, n, p); });

        EXPECT_TRUE (fast.data == reference.data) << "seed " << seed;
        EXPECT_EQ (fast.getNumEvents(), reference.getNumEvents());

        // The message form takes the same way.
        fast.clear();
        reference.clear();
        for (int i = 0; i < 100; ++i)
        {
            const auto message = juce::MidiMessage::pitchWheel (1 + i % 16, (i * 97) % 16384);
            fast.addEvent (message, (i * 7) % 64);
            __real__ZN4juce10MidiBuffer8addEventEPKvii (&reference, message.getRawData(), message.getRawDataSize(), (i * 7) % 64);
        }
        EXPECT_TRUE (fast.data == reference.data);
    }
}
#endif
