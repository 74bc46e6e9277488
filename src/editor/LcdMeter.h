#pragma once

#include "engine/PublishedMeters.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** The stereo output level display: two bars of 24 segments with peak-hold markers, a clip lamp
    over each bar, a dB scale between them and a caption. It reads the processor's published
    levels every 33 ms and applies its own ballistics. */
class LcdMeter final : public juce::Component,
                       private juce::Timer
{
public:
    /** Reads the levels the audio thread publishes (source must outlive the meter). */
    LcdMeter (const PublishedMeters& source, juce::String title);
    ~LcdMeter() override;

    /** What one bar shows. */
    struct Channel
    {
        float displayedDb = -60.0f; ///< level lit by the segments
        float peakDb = -60.0f;      ///< level of the peak-hold marker
        int holdTicks = 0;          ///< ticks before the peak starts to fall
        int clipTicks = 0;          ///< ticks the clip lamp stays lit

        /** One 33 ms step of the ballistics with the newly published level. */
        void advance (float levelDb) noexcept;
        bool operator== (const Channel& other) const noexcept;
    };

    /** One timer step: both channels advance; the meter repaints only when what it shows changed. */
    void tick();

    const Channel& getLeft() const noexcept { return left; }
    const Channel& getRight() const noexcept { return right; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    static constexpr int kNumSegments = 24;
    static constexpr int kHoldTicks = 45;
    static constexpr int kClipTicks = 90;

private:
    void timerCallback() override { tick(); }

    const PublishedMeters& levels;
    juce::String title;
    Channel left, right;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LcdMeter)
};
} // namespace glimmra
