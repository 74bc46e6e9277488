// Geometry of the window: the proportional layout, the browser panel at several sizes, the
// fixed aspect ratio and the size limits; and what each control tells accessibility clients.

#include "EditorFixture.h"
#include "editor/ControlTable.h"

namespace glimmra::test
{
namespace
{
using Layout = EditorFixture;

// Gathers the ids from the control table, the beat-division list and the PLAY card into one list,
// then compares it with the processor's own parameters. A new parameter has to reach one of these
// three sources, and both totals here, for the test to hold.
TEST_F (Layout, OpensAtItsDefaultSizeWithEveryParameterOnAControl)
{
    EXPECT_EQ (editor->getWidth(), 980);
    EXPECT_EQ (editor->getHeight(), 651);

    // 63 controls, the seven beat-division parameters that the sync knobs switch to and the
    // seven expression knobs of the PLAY card.
    juce::StringArray attached;
    for (const auto& entry : glimmra::editor::kControls)
        attached.add (entry.id);
    for (auto* id : { "fadiv", "fddiv", "frdiv", "aadiv", "addiv", "ardiv", "lfodiv" })
        attached.add (id);
    for (const auto& row : PlayPanel::kKnobRows)
    {
        EXPECT_NE (editor->findKnob (row.id), nullptr) << row.id;
        attached.add (row.id);
    }
    // The comparison is case-sensitive. An id found in two sources would shrink the list, so 63 +
    // 7 + 7 = 77 also shows that the sources do not overlap.
    attached.removeDuplicates (false);
    EXPECT_EQ (attached.size(), 77);
    EXPECT_EQ (processor->getParameters().size(), 77);

    // Equal totals could still hide one missing id behind one stray id, so each parameter is
    // looked up as well.
    for (auto* parameter : processor->getParameters())
        EXPECT_TRUE (attached.contains (dynamic_cast<juce::RangedAudioParameter*> (parameter)->paramID));
}

TEST_F (Layout, CutoffKnobAndCaptionAtTheDefaultSize)
{
    auto& cutoff = knob ("cutoff");
    // The caption starts where the knob ends, 120 + 80 = 200, with the same left edge and width.
    EXPECT_EQ (cutoff.slider.getBounds(), juce::Rectangle<int> (627, 120, 98, 80));
    EXPECT_EQ (cutoff.label.getBounds(), juce::Rectangle<int> (627, 200, 98, 20));
    EXPECT_FLOAT_EQ (cutoff.label.getFont().getHeight(), 14.4f);
}

TEST_F (Layout, MedallionSitsOnTheMojoKnob)
{
    const auto& mojo = knob ("mojo").slider;
    const auto area = editor->getMedallionArea();
    EXPECT_FLOAT_EQ (area.getWidth(), 98.0f);
    EXPECT_FLOAT_EQ (area.getHeight(), 98.0f);
    EXPECT_EQ (area.getCentre(), mojo.getBounds().toFloat().getCentre());

    // The repaint region grows by 0.18 of the width on every side.
    const auto region = editor->medallionRepaintArea();
    // 0.18 on both sides makes 1 + 2 * 0.18 = 1.36, so 98 grows to 133.28; the tolerance of one
    // pixel leaves room for rounding to whole pixels.
    EXPECT_NEAR ((float) region.getWidth(), 98.0f * 1.36f, 1.0f);
}

TEST (Medallion, GlowsWithMojoAndHeat)
{
    struct Case { float mojo, heat; int rimAlpha; bool glows; int glowAlpha; float opacity; };
    const Case cases[] = {
        { 0.0f, 0.0f, 36, false, 26, 0.15f },
        { 1.0f, 1.0f, 61, true, 102, 0.85f },
        { 0.0f, 0.005f, 36, false, 26, 0.1511f },
        { 0.0f, 0.006f, 36, true, 26, 0.15132f },
        { 0.5f, -0.4f, 48, false, 26, 0.39f },
    };

    for (const auto& c : cases)
    {
        const auto look = KorvanGlimmraAudioProcessorEditor::medallionLook (c.mojo, c.heat);
        EXPECT_EQ (look.rimAlpha, c.rimAlpha) << c.mojo << " " << c.heat;
        EXPECT_EQ (look.glows, c.glows) << c.mojo << " " << c.heat;
        // The glow's alpha is compared only where there is a glow; the 26 in the other rows is
        // never checked.
        if (c.glows)
        {
            EXPECT_EQ (look.glowAlpha, c.glowAlpha) << c.mojo << " " << c.heat;
        }
        EXPECT_NEAR (look.opacity, c.opacity, 1.0e-4f) << c.mojo << " " << c.heat;
    }
}

TEST_F (Layout, BrowserPanelFollowsTheWindowWithinItsLimits)
{
    struct Case { int w, h; juce::Rectangle<int> panel; };
    // The panel is centred, about 82% of the window wide and 86% high. At 1470 the share would be
    // 1205 px, but the width stops at 1100, which leaves (1470 - 1100) / 2 = 185 on each side.
    const Case cases[] = {
        { 980, 651, { 89, 46, 803, 559 } },
        { 760, 505, { 69, 35, 623, 434 } },
        { 1470, 976, { 185, 69, 1100, 839 } },
    };

    for (const auto& c : cases)
    {
        editor->setSize (c.w, c.h);
        EXPECT_EQ (editor->getPresetBrowser().getPanelArea(), c.panel) << c.w << " x " << c.h;
    }
}

TEST_F (Layout, ResizingKeepsTheAspectRatioWithinTheLimits)
{
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The height limits follow from the width limits through this ratio: 760 * 85 / 128 is 504.7,
    // rounded to 505, and 1470 * 85 / 128 is 976.2, rounded to 976.
    EXPECT_NEAR (constrainer->getFixedAspectRatio(), 128.0 / 85.0, 1.0e-12);
    EXPECT_EQ (constrainer->getMinimumWidth(), 760);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1470);
    EXPECT_EQ (constrainer->getMinimumHeight(), 505);
    EXPECT_EQ (constrainer->getMaximumHeight(), 976);

    struct Case { int w, h; };
    // One request above the limits, one below, and two within them whose shape is wrong: 1200 x
    // 700 is too wide and 1000 x 900 too tall.
    for (const auto& request : { Case { 2000, 1400 }, Case { 400, 300 }, Case { 1200, 700 }, Case { 1000, 900 } })
    {
        juce::Rectangle<int> bounds (0, 0, request.w, request.h);
        // Corrects bounds in place. The flags stand for top, left, bottom and right, so this is a
        // drag of the bottom right corner.
        constrainer->checkBounds (bounds, editor->getBounds(), {}, false, false, true, true);
        EXPECT_GE (bounds.getWidth(), 760);
        EXPECT_LE (bounds.getWidth(), 1470);
        EXPECT_GE (bounds.getHeight(), 505);
        EXPECT_LE (bounds.getHeight(), 976);
        // Whole pixels cannot hit the ratio exactly: 760 / 505 is 1.50495 against 1.50588.
        EXPECT_NEAR ((double) bounds.getWidth() / bounds.getHeight(), 128.0 / 85.0, 0.004) << request.w << " x " << request.h;
    }
}

TEST_F (Layout, EveryControlNamesItsParameterExplainsItselfAndTakesTheKeyboard)
{
    for (const auto& entry : glimmra::editor::kControls)
    {
        auto* control = editor->findControl (entry.id);
        ASSERT_NE (control, nullptr) << entry.id;
        EXPECT_EQ (control->getTitle(), processor->getParameterTree().getParameter (entry.id)->getName (64)) << entry.id;
        // The tooltip is decoded as UTF-8 because a juce::String made straight from a char pointer
        // expects plain ASCII.
        EXPECT_EQ (control->getHelpText(), juce::String::fromUTF8 (entry.tooltip)) << entry.id;
        EXPECT_TRUE (control->getWantsKeyboardFocus()) << entry.id;
        EXPECT_TRUE (control->isAccessible()) << entry.id;
    }

    for (const auto& row : PlayPanel::kKnobRows)
    {
        auto* control = editor->findControl (row.id);
        ASSERT_NE (control, nullptr) << row.id;
        EXPECT_EQ (control->getTitle(), processor->getParameterTree().getParameter (row.id)->getName (64)) << row.id;
        EXPECT_EQ (control->getHelpText(), juce::String (row.tooltip)) << row.id;
        EXPECT_TRUE (control->getWantsKeyboardFocus()) << row.id;
        EXPECT_TRUE (control->isAccessible()) << row.id;
    }

    // These four are not in the control table, so the loops above do not reach them. The casts
    // give the braced list one common element type.
    for (juce::Component* other : { (juce::Component*) &editor->getPresetBar(), (juce::Component*) &editor->getRandomiseButton(),
                                    (juce::Component*) &editor->getPlayButton(), (juce::Component*) &editor->getInfoButton() })
        EXPECT_TRUE (other->getWantsKeyboardFocus());
}

TEST_F (Layout, TabWalksFromThePresetBarRandomiseAndPlayIntoTheControlsInTableOrder)
{
    auto traverser = editor->createKeyboardFocusTraverser();
    auto* first = traverser->getDefaultComponent (editor.get());
    EXPECT_EQ (first, &editor->getPresetBar());
    auto* second = traverser->getNextComponent (first);
    EXPECT_EQ (second, &editor->getRandomiseButton());
    auto* third = traverser->getNextComponent (second);
    EXPECT_EQ (third, &editor->getPlayButton());
    auto* current = traverser->getNextComponent (third);

    for (const auto& entry : glimmra::editor::kControls)
    {
        EXPECT_EQ (current, editor->findControl (entry.id)) << entry.id;
        // The walk goes on from where the traverser is, not from the table's entry, so one skipped
        // control makes the entries after it fail too.
        current = traverser->getNextComponent (current);
    }
    EXPECT_EQ (current, &editor->getInfoButton());
}

// The keys go straight to each slider's keyPressed, so neither a desktop window nor keyboard focus
// is needed. Results are measured against the starting value, which must leave room for one step
// up for reso and one down for o1oct.
TEST_F (Layout, ArrowKeysMoveAKnob)
{
    auto& reso = knob ("reso").slider;
    const float before = parameter ("reso");
    reso.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    EXPECT_NEAR (parameter ("reso"), before + 0.01f, 0.0011f);

    auto& range = knob ("o1oct").slider; // five positions: one per key press
    const float octave = parameter ("o1oct");
    range.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (parameter ("o1oct"), octave - 1.0f);
}
} // namespace
} // namespace glimmra::test
