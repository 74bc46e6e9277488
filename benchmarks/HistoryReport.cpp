// What the window's undo history costs: the heap it holds after many edits, measured by the
// allocator, beside the history's own count of its bytes.
//   build/benchmarks/glimmra_history

#include "plugin/PluginProcessor.h"
#include "presets/FactoryBank.h"

#include <malloc.h>

#include <cstdio>

namespace
{
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

/** One knob move as the window makes it: a gesture around the new value. */
void moveKnob (juce::AudioProcessorParameter& parameter, float to)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (to);
    parameter.endChangeGesture();
}

void report (const char* what, std::size_t heapBefore, const glimmra::KorvanGlimmraAudioProcessor& processor)
{
    const auto heap = heapInUse() - heapBefore;
    const auto& history = processor.getSession().getHistory();
    std::printf ("%-44s %5zu steps kept, heap %8.1f KiB (history's own count %8.1f KiB)\n", what, history.size(),
                 (double) heap / 1024.0, (double) history.memoryBytes() / 1024.0);
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI framework; // the history is the message thread's
    {
        glimmra::KorvanGlimmraAudioProcessor processor;
        auto& list = processor.getParameters();
        const auto before = heapInUse();

        // Ten thousand moves, each of another knob than the last, so that none merge.
        for (int i = 0; i < 10'000; ++i)
            moveKnob (*list[i % 40], (float) ((i * 37) % 100) / 100.0f);

        report ("10,000 knob moves", before, processor);
    }

    {
        glimmra::KorvanGlimmraAudioProcessor processor;
        const auto before = heapInUse();

        // The heaviest steps: whole patches, as preset loads make them.
        for (int i = 0; i < 10'000; ++i)
            processor.getSession().loadFactoryPreset (i % glimmra::kNumPresets);

        report ("10,000 preset loads", before, processor);
    }

    return 0;
}
