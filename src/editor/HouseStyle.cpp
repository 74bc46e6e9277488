/*
 * Each holder installs the shared look as the default; the last one clears it.
 */
#include "editor/HouseStyle.h"

namespace glimmra
{
HouseStyle::HouseStyle()
{
    juce::LookAndFeel::setDefaultLookAndFeel (&look.get());
}

HouseStyle::~HouseStyle()
{
    // The count still includes this object's own pointer, as members are destroyed after this
    // body.
    if (look.getReferenceCount() == 1)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace glimmra
