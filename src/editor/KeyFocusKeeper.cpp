#include "editor/KeyFocusKeeper.h"

namespace glimmra
{
namespace
{
constexpr int kIdleCheckMs = 500; ///< how soon the keys follow a window manager's activation
} // namespace

KeyFocusKeeper::KeyFocusKeeper (juce::Component& p) : panel (p)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
    panel.addMouseListener (this, true);
    startTimer (kIdleCheckMs);
}

KeyFocusKeeper::~KeyFocusKeeper()
{
    stopTimer();
    panel.removeMouseListener (this);
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void KeyFocusKeeper::globalFocusChanged (juce::Component* focused)
{
    // Called asynchronously after each change of focus, so moving it again here is safe.
    if (focused != nullptr && (focused == &panel || panel.isParentOf (focused)))
    {
        lastInside = focused;
        return;
    }

    reclaim();
}

void KeyFocusKeeper::timerCallback()
{
    // Only a pointer comparison while anything has the keys; asking the display whether the
    // window is active happens only while nothing does.
    if (juce::Component::getCurrentlyFocusedComponent() == nullptr)
        reclaim();
}

void KeyFocusKeeper::reclaim()
{
    if (! panel.isShowing())
        return;

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* peer = panel.getPeer();

    // Nothing focused is also how the framework leaves a window that has lost the keys to
    // another one: only an active window is given them back.
    const bool strayed = focused == nullptr ? (peer != nullptr && peer->isFocused())
                                            : focused->isParentOf (&panel);

    if (! strayed)
        return;

    if (auto* last = lastInside.getComponent(); last != nullptr && last->isShowing() && panel.isParentOf (last)
                                                && last->getWantsKeyboardFocus())
        last->grabKeyboardFocus();
    else
        panel.grabKeyboardFocus();
}
} // namespace glimmra
