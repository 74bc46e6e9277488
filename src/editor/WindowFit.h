#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra::windowfit
{
/** The largest size of the panel that fits a screen's work area (logical pixels) with its
    window's frame around it, within the panel's own limits and at its aspect. A work area too
    small for the panel's smallest size gives that smallest size. */
juce::Point<int> largestSize (juce::Rectangle<int> workArea, juce::BorderSize<int> frame);

/** What the panel's window adds around it: the app's title bar and borders, or a native frame
    drawn by the window manager, or, in a host's window, whatever surrounds the panel there.
    Message thread only. */
juce::BorderSize<int> frameAround (const juce::Component& panel);

/** The work area (the screen without task bars and docks) of the display the panel is on, or
    an empty rectangle while it is in no window on the desktop. Message thread only. */
juce::Rectangle<int> workAreaOf (const juce::Component& panel);
} // namespace glimmra::windowfit
