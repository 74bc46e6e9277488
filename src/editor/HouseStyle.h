#pragma once

#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
/** Makes the house look the framework's default look while any window of the instrument is
    open, so that what the framework opens on its own wears it too: the file dialog and its
    "File already exists" question, message boxes, menus opened on the desktop, the app's own
    window and its settings. The framework's code is linked into the plug-in itself, so this
    default is the instrument's alone, never another plug-in's in the same host. The last window
    to close gives the framework its own default back before the shared look goes. Message
    thread only. */
class HouseStyle final
{
public:
    HouseStyle();
    ~HouseStyle();

private:
    juce::SharedResourcePointer<KorvanLookAndFeel> look;

    JUCE_DECLARE_NON_COPYABLE (HouseStyle)
};
} // namespace glimmra
