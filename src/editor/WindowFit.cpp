#include "editor/WindowFit.h"
#include "state/EditorSize.h"

#include <cmath>

namespace glimmra::windowfit
{
juce::Point<int> largestSize (juce::Rectangle<int> workArea, juce::BorderSize<int> frame)
{
    int width = juce::jmin (EditorSize::kMaxWidth, workArea.getWidth() - frame.getLeftAndRight());
    int height = juce::jmin (EditorSize::kMaxHeight, workArea.getHeight() - frame.getTopAndBottom());

    if (width == EditorSize::kMaxWidth && height == EditorSize::kMaxHeight)
        return { width, height };

    // The panel keeps its picture's shape, so the tighter side decides.
    width = juce::jmin (width, (int) std::floor (height * EditorSize::kAspectRatio));
    height = juce::jmin (height, (int) std::floor (width / EditorSize::kAspectRatio));

    return { juce::jmax (width, EditorSize::kMinWidth), juce::jmax (height, EditorSize::kMinHeight) };
}

juce::BorderSize<int> frameAround (const juce::Component& panel)
{
    auto* top = panel.getTopLevelComponent();

    if (top == nullptr || top == &panel)
        return {};

    juce::BorderSize<int> frame;

    // A window of the framework knows its own title bar and borders even before it has taken the
    // panel's size; anything else is measured around the panel.
    if (auto* window = dynamic_cast<juce::ResizableWindow*> (top))
        frame = window->getContentComponentBorder();
    else
    {
        const auto inside = top->getLocalArea (&panel, panel.getLocalBounds());
        frame = { juce::jmax (0, inside.getY()), juce::jmax (0, inside.getX()),
                  juce::jmax (0, top->getHeight() - inside.getBottom()), juce::jmax (0, top->getWidth() - inside.getRight()) };
    }

    if (auto* peer = top->getPeer())
        if (const auto native = peer->getFrameSizeIfPresent())
            frame = frame.addedTo (*native);

    return frame;
}

juce::Rectangle<int> workAreaOf (const juce::Component& panel)
{
    if (panel.getPeer() == nullptr)
        return {};

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (panel.getScreenBounds()))
        return display->userArea;

    return {};
}
} // namespace glimmra::windowfit
