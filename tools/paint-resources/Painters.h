#pragma once

#include <juce_graphics/juce_graphics.h>

namespace glimmra
{
/** The window's background: dark brushed metal lit warmly from the top, a thin copper frame,
    four screws and the copper name plaque. */
juce::Image paintBackground (int width, int height);

/** The mojo medallion: a carved, interlaced knotwork disc in gold and bronze relief on black. */
juce::Image paintMedallion (int size);
} // namespace glimmra
