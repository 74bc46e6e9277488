// The editor's side of MIDI learn and the PLAY card: each parameter's control opens a menu on a
// right-click that arms, cancels or forgets its controller; its tooltip names the controller; the
// control waiting for one wears an amber ring until the map changes.

#include "editor/PluginEditor.h"
#include "params/ParameterTable.h"

namespace glimmra
{
namespace
{
/** A control's tooltip with a note on its MIDI controller; a control without help shows the note alone. */
juce::String withLearnNote (const juce::String& tooltip, const juce::String& note)
{
    if (note.isEmpty())
        return tooltip;
    return tooltip.isEmpty() ? note : tooltip + " (" + note + ")";
}

int indexOfParameter (const juce::String& id)
{
    return id.isEmpty() ? MidiLearn::kNone : glimmra::indexOf (id.toStdString());
}
} // namespace

void KorvanGlimmraAudioProcessorEditor::setPlayPanelOpen (bool open)
{
    if (open == playPanel.isVisible())
        return;

    playButton.setToggleState (open, juce::dontSendNotification);

    // A mark partly under the card comes and goes with it.
    if (markedControl != nullptr)
        repaint (markArea (*markedControl));

    if (open)
    {
        playPanel.refresh();
        playPanel.toFront (false);
        playPanel.setVisible (true);
        playPanel.grabKeyboardFocus(); // Escape closes it, Tab walks into it
    }
    else
    {
        playPanel.setVisible (false);
        playButton.grabKeyboardFocus();
    }
}

//==============================================================================
void KorvanGlimmraAudioProcessorEditor::addLearnTarget (juce::Component& control, juce::SettableTooltipClient& client,
                                                        const juce::String& tooltip)
{
    learnTargets.push_back ({ &control, &client, tooltip });
}

juce::String KorvanGlimmraAudioProcessorEditor::learnParameterOf (const juce::Component& control) const
{
    return control.getProperties()[kParameterProperty].toString();
}

juce::PopupMenu KorvanGlimmraAudioProcessorEditor::learnMenu (const juce::String& parameterId) const
{
    const int index = indexOfParameter (parameterId);
    const auto& learn = processor.getMidiLearn();
    const int controller = learn.controllerFor (index);

    juce::PopupMenu menu;
    if (auto* parameter = processor.getParameterTree().getParameter (parameterId))
        menu.addSectionHeader (parameter->getName (64).toUpperCase());

    if (index >= 0 && learn.getArmedParameter() == index)
        menu.addItem (cancelItem, "Cancel MIDI learn");
    else
        menu.addItem (learnItem, "Learn MIDI CC", index >= 0);

    menu.addItem (forgetItem, controller >= 0 ? "Forget MIDI CC " + juce::String (controller) : juce::String ("Forget MIDI CC"),
                  controller >= 0);
    return menu;
}

void KorvanGlimmraAudioProcessorEditor::applyLearnChoice (const juce::String& parameterId, int itemId)
{
    const int index = indexOfParameter (parameterId);
    if (index < 0)
        return;

    auto& learn = processor.getMidiLearn();
    switch (itemId)
    {
        case learnItem:  processor.getSession().armLearn (index); break;
        case cancelItem: if (learn.getArmedParameter() == index) processor.getSession().armLearn (MidiLearn::kNone); break;
        case forgetItem: processor.getSession().forgetLearn (index); break;
        default: return;
    }

    lastLearnChanges = learn.getChangeCount();
    refreshLearnState();
}

void KorvanGlimmraAudioProcessorEditor::openLearnMenu (juce::Component& control)
{
    const auto id = learnParameterOf (control);
    if (id.isEmpty())
        return;

    auto menu = learnMenu (id);
    if (chooseFromMenu)
    {
        applyLearnChoice (id, chooseFromMenu (menu));
        return;
    }

    juce::Component::SafePointer<KorvanGlimmraAudioProcessorEditor> safeThis (this);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&control).withParentComponent (this),
                        [safeThis, id] (int result)
    {
        if (auto* self = safeThis.getComponent()) // the window may have closed with the menu open
            self->applyLearnChoice (id, result);
    });
}

juce::Component* KorvanGlimmraAudioProcessorEditor::controlShowing (int parameterIndex) const
{
    if (parameterIndex < 0 || parameterIndex >= (int) kNumParameters)
        return nullptr;

    const juce::String id (kParameterIds[(size_t) parameterIndex]);
    for (const auto& target : learnTargets)
        if (learnParameterOf (*target.control) == id)
            return target.control;
    return nullptr;
}

void KorvanGlimmraAudioProcessorEditor::refreshLearnState()
{
    const auto& learn = processor.getMidiLearn();
    const int armed = learn.getArmedParameter();

    for (const auto& target : learnTargets)
    {
        const int index = indexOfParameter (learnParameterOf (*target.control));
        const int controller = learn.controllerFor (index);
        juce::String note;
        if (index >= 0 && index == armed)
            note = "move a MIDI controller to learn it";
        else if (controller >= 0)
            note = "MIDI CC " + juce::String (controller);

        const auto text = withLearnNote (target.tooltip, note);
        if (text != target.tooltipClient->getTooltip())
            target.tooltipClient->setTooltip (text);
    }

    auto* marked = controlShowing (armed);
    if (marked != markedControl)
    {
        if (markedControl != nullptr)
            repaint (markArea (*markedControl));
        markedControl = marked;
        if (markedControl != nullptr)
            repaint (markArea (*markedControl));
    }

    playPanel.refresh(); // the soft takeover switch follows a restored map
}

juce::Rectangle<int> KorvanGlimmraAudioProcessorEditor::markArea (const juce::Component& control) const
{
    return getLocalArea (control.getParentComponent(), control.getBounds()).expanded (4);
}

bool KorvanGlimmraAudioProcessorEditor::isMarkCovered (const juce::Component& control) const
{
    if (infoPanel.isVisible() || presetBrowser.isVisible())
        return true;
    if (playPanel.isParentOf (&control))
        return ! playPanel.isVisible();
    if (! control.isVisible())
        return true;
    return playPanel.isVisible() && playPanel.getBounds().intersects (markArea (control));
}

void KorvanGlimmraAudioProcessorEditor::paintOverChildren (juce::Graphics& g)
{
    if (markedControl == nullptr || isMarkCovered (*markedControl))
        return;

    const auto bounds = getLocalArea (markedControl->getParentComponent(), markedControl->getBounds()).toFloat();
    juce::Path ring;

    if (dynamic_cast<juce::Slider*> (markedControl) != nullptr)
    {
        // Just outside the knob's track, which the look-and-feel draws in the slider's square
        // less 4 px: the ring stays inside the mark's repaint area.
        const float side = juce::jmin (bounds.getWidth(), bounds.getHeight()) + 1.0f;
        ring.addEllipse (juce::Rectangle<float> (side, side).withCentre (bounds.getCentre()));
    }
    else
    {
        const auto area = bounds.expanded (2.0f);
        ring.addRoundedRectangle (area, 0.5f * area.getHeight());
    }

    // A broken ring, so that it reads as waiting and not as one more value arc.
    g.setColour (korvan::withAlphaByte (korvan::amber, 0x38));
    g.strokePath (ring, juce::PathStrokeType (4.0f));
    juce::Path dashes;
    const float dash[] = { 5.0f, 3.5f };
    juce::PathStrokeType (1.8f).createDashedStroke (dashes, ring, dash, 2);
    g.setColour (korvan::amber);
    g.fillPath (dashes);
}
} // namespace glimmra
