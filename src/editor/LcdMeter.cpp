/*
 * Turns two published decibel levels into a moving stereo meter. A timer calls tick, which feeds
 * each level into its channel's ballistics and asks for a repaint if the visible state differs
 * from the copy taken before. Painting reads that state and derives the layout from the
 * component's size, so resizing needs no further step. A click clears the clip counters that the
 * ballistics otherwise run down.
 */
#include "editor/LcdMeter.h"
#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
namespace
{
constexpr float kFloorDb = -60.0f;
// At one tick every 33 ms this is about 42 dB a second, and the peak marker's 2 dB about 60.
constexpr float kFallDbPerTick = 1.4f;
constexpr float kPeakFallDbPerTick = 2.0f;
constexpr float kClipThresholdDb = -0.15f;
// 24 segments of 2.5 dB fill the 60 dB above the floor; change these three values together.
constexpr float kSegmentDb = 2.5f;

juce::Colour segmentColour (float segmentTopDb)
{
    // Segment tops lie at 0, -2.5, -5 dB and so on down, so two segments are red, the next three
    // yellow and the other 19 amber.
    if (segmentTopDb > -4.0f)
        return juce::Colour (0xffe2543a);
    if (segmentTopDb > -12.0f)
        return juce::Colour (0xffffd27a);
    return korvan::amber;
}
} // namespace

void LcdMeter::Channel::advance (float x) noexcept
{
    // Rises at once but falls by steps: from -10 dB, a new level of -30 shows -11.4, then -12.8.
    displayedDb = x >= displayedDb ? x : juce::jmax (displayedDb - kFallDbPerTick, x);

    if (x >= peakDb)
    {
        peakDb = x;
        holdTicks = kHoldTicks;
    }
    else
    {
        // The count may run below zero while the marker falls, until a level reaches the marker
        // and reloads it. After a reload to 45, the 45th lower level is the first to move the
        // marker.
        const int before = holdTicks--;
        if (before <= 1)
            peakDb = juce::jmax (peakDb - kPeakFallDbPerTick, x);
    }

    if (x > kClipThresholdDb)
        clipTicks = kClipTicks;
    else if (clipTicks > 0)
        --clipTicks;
}

bool LcdMeter::Channel::operator== (const Channel& o) const noexcept
{
    // The hold count is invisible while it runs; only what is drawn matters.
    return displayedDb == o.displayedDb && peakDb == o.peakDb && (clipTicks > 0) == (o.clipTicks > 0);
}

LcdMeter::LcdMeter (const PublishedMeters& source, juce::String meterTitle)
    : levels (source), title (std::move (meterTitle))
{
    setInterceptsMouseClicks (true, false);
    setTitle (title);
    setDescription ("Output level meter; click to reset the clip lamps");
    startTimer (33);
}

LcdMeter::~LcdMeter()
{
    stopTimer();
}

void LcdMeter::tick()
{
    const auto before = std::make_pair (left, right);

    left.advance (levels.leftDb());
    right.advance (levels.rightDb());

    // A silent or steady meter costs nothing: it repaints only when its picture changes.
    if (! (before.first == left && before.second == right))
        repaint();
}

void LcdMeter::mouseDown (const juce::MouseEvent&)
{
    // If the level is still above the threshold, the next tick lights the lamp again.
    left.clipTicks = 0;
    right.clipTicks = 0;
    repaint();
}

void LcdMeter::paint (juce::Graphics& g)
{
    using namespace korvan;
    const float W = (float) getWidth(), H = (float) getHeight();

    const float t = juce::jmax (0.07f * H, 10.0f);
    g.setColour (textDim);
    g.setFont (labelFont (0.82f * t));
    g.drawText (title, juce::Rectangle<float> (0.0f, H - juce::jmin (H, t), W, juce::jmin (H, t)),
                juce::Justification::centred, false);

    const float b = juce::jmax (H - (t + 2.0f), 0.0f);
    g.setColour (juce::Colour (0xf0070708));
    g.fillRoundedRectangle (0.0f, 0.0f, W, b, 0.1f * W);
    g.setColour (withAlphaByte (gold, 0x59));
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (W - 1.0f, 0.0f), juce::jmax (b - 1.0f, 0.0f), 0.1f * W, 1.0f);

    // The inner width splits into 0.3 for each bar and 0.4 for the scale between: W = 50 gives
    // bars of 11.4 px and a 15.2 px gap. The strip g0 above the bars makes room for the lamps.
    const float x0 = 0.12f * W, iw = juce::jmax (0.76f * W, 0.0f), ih = juce::jmax (0.9f * b, 0.0f);
    const float g0 = juce::jmin (ih, 0.075f * b);
    const float y0 = 0.05f * b + g0, hb = ih - g0, yb = y0 + hb;
    const float bw = 0.3f * iw, mid = 0.4f * iw;

    auto drawBar = [&] (const Channel& channel, float barX)
    {
        const float s = hb / (float) kNumSegments;
        const float gap = juce::jmax (0.16f * s, 0.5f);

        for (int i = 1; i <= kNumSegments; ++i)
        {
            // A segment lights from its lower edge, the first at -60 dB and the last at -2.5, but
            // takes its colour from its upper edge.
            const float threshold = kFloorDb + kSegmentDb * (float) (i - 1);
            const auto colour = segmentColour (threshold + kSegmentDb);
            g.setColour (channel.displayedDb >= threshold ? colour : colour.withAlpha ((juce::uint8) 0x1a));
            g.fillRect (juce::Rectangle<float> (barX, yb - (float) i * s + gap, bw, juce::jmax (s - 2.0f * gap, 0.0f)));
        }

        if (channel.peakDb > -59.0f)
        {
            const float v = channel.peakDb < kFloorDb ? 0.0f : juce::jmin (channel.peakDb, 0.0f) + 60.0f;
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xd9));
            g.fillRect (juce::Rectangle<float> (barX, yb - hb * v / 60.0f - 1.0f, bw, 1.6f));
        }

        g.setColour (juce::Colour (channel.clipTicks > 0 ? 0xffff3b26 : 0xff351812));
        const float lampW = 0.6f * bw, lampH = 0.28f * bw;
        g.fillRoundedRectangle (barX + 0.5f * bw - 0.5f * lampW, 0.5f * y0 - 0.5f * lampH, lampW, lampH, 0.14f * bw);
    };

    drawBar (left, x0);
    drawBar (right, x0 + iw - bw);

    g.setColour (withAlphaByte (textDim, 0xd9));
    g.setFont (labelFont (juce::jmax (0.42f * mid, 5.5f)));

    // k is the mark's height above the floor, so -12 dB is 48 and sits at 80 percent of the bar,
    // level with a peak marker at -12.
    for (auto [text, k] : { std::pair<const char*, float> { "0", 60.0f }, { "12", 48.0f }, { "24", 36.0f }, { "48", 12.0f } })
        g.drawText (text, juce::Rectangle<float> (x0 + bw, yb - hb * k / 60.0f - 4.5f, mid, 9.0f),
                    juce::Justification::centred, false);
}
} // namespace glimmra
