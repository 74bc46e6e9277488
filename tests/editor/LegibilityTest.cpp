// Text that reads at 1x: a lower-case i never turns into an l in the names, and the captions of
// one row of knobs share one font and keep apart, at the smallest window and at the default.

#include "EditorFixture.h"
#include "editor/KorvanLookAndFeel.h"

#include <map>

namespace glimmra::test
{
namespace
{
/** One letter drawn white at 1x on a whole pixel row, as the renderer draws text. */
juce::Image glyphImage (const juce::Font& font, juce::juce_wchar letter)
{
    const int size = (int) std::ceil (font.getHeight() * 2.0f) + 4;
    juce::Image image (juce::Image::SingleChannel, size, size, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    g.setFont (font);
    g.drawSingleLineText (juce::String::charToString (letter), 2, (int) std::ceil (font.getAscent()) + 2);
    return image;
}

/** How far apart two letters look: the largest difference of alpha over the rows above the
    lower-case letters' top, where an i has its dot and gap and an l its ascender. */
float topDifference (const juce::Image& a, const juce::Image& b)
{
    float largest = 0.0f;
    for (int y = 0; y < a.getHeight(); ++y)
    {
        float rowA = 0.0f, rowB = 0.0f;
        for (int x = 0; x < a.getWidth(); ++x)
        {
            rowA = juce::jmax (rowA, a.getPixelAt (x, y).getFloatAlpha());
            rowB = juce::jmax (rowB, b.getPixelAt (x, y).getFloatAlpha());
        }
        largest = juce::jmax (largest, std::abs (rowA - rowB));
    }
    return largest;
}

TEST (Legibility, ALowerCaseINeverReadsAsAnLInTheNames)
{
    struct Case
    {
        const char* where;
        float height;
    };

    // The browser's rows are 26 px at any window size; the bar's name follows the window.
    const Case cases[] = {
        { "the browser's list", 0.46f * 26.0f },
        { "the preset bar at the smallest window", 0.4f * ((int) (0.052f * 505.0f) - 2.0f) },
        { "the preset bar at the default window", 0.4f * ((int) (0.052f * 651.0f) - 2.0f) },
        { "the preset bar at the largest window", 0.4f * ((int) (0.052f * 976.0f) - 2.0f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        const auto font = korvan::nameFont (c.height);
        EXPECT_NEAR (font.getHeight(), c.height, 1.0f);
        EXPECT_LT (korvan::dotGapOf (font), 0.4f) << "the i's dot closes onto its stem at " << font.getHeight() << " px";
        EXPECT_GT (topDifference (glyphImage (font, 'i'), glyphImage (font, 'l')), 0.3f);
    }

    // The measure itself: an l has no gap, and the letter-spaced face the captions use loses the
    // i's dot at the list's former height, which is why names have a face of their own.
    EXPECT_FLOAT_EQ (korvan::dotGapOf (korvan::labelFont (12.0f).withExtraKerningFactor (0.0f)), korvan::dotGapOf (korvan::labelFont (12.0f)));
    EXPECT_GE (korvan::dotGapOf (korvan::labelFont (0.46f * 26.0f)), 0.4f);
}

TEST (Legibility, TheCaptionsOfARowShareOneFontAndKeepApart)
{
    ScopedHome home;
    KorvanGlimmraAudioProcessor processor;
    KorvanGlimmraAudioProcessorEditor editor (processor);

    for (const auto size : { juce::Point<int> (760, 505), juce::Point<int> (980, 651), juce::Point<int> (1470, 976) })
    {
        SCOPED_TRACE (size.toString());
        editor.setSize (size.x, size.y);

        std::map<std::pair<int, int>, std::vector<const juce::Label*>> rows;
        for (auto* child : editor.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText().isNotEmpty()
                                                                    && label->getParentComponent() == &editor)
                rows[{ label->getY(), label->getHeight() }].push_back (label);

        for (auto& [key, labels] : rows)
        {
            std::sort (labels.begin(), labels.end(), [] (auto* a, auto* b) { return a->getX() < b->getX(); });
            const auto font = labels.front()->getFont();
            EXPECT_GE (font.getHeight(), 7.0f) << labels.front()->getText();

            float previousRight = -1.0e6f;
            for (auto* label : labels)
            {
                EXPECT_EQ (label->getFont(), font) << label->getText() << " beside " << labels.front()->getText();

                // Where the text is drawn: centred in the label, inside its border.
                const float width = font.getStringWidthFloat (label->getText());
                const auto room = label->getBorderSize().subtractedFrom (label->getBounds()).toFloat();
                EXPECT_LE (width, room.getWidth() + 0.5f) << label->getText() << " is squeezed";
                const float left = room.getCentreX() - 0.5f * width;
                EXPECT_GE (left - previousRight, 2.0f) << label->getText() << " touches its neighbour";
                previousRight = left + width;
            }
        }
    }
}
} // namespace
} // namespace glimmra::test
