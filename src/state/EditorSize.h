#pragma once

#include "presets/PresetSchema.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

namespace glimmra
{
/** The size the instance's window was last given, in logical pixels, kept with the instance's
    state so that a host, or the app on its next start, opens the window at the player's size.
    It belongs to the instance, not to a sound: presets neither carry nor change it. The message
    thread sets it; any thread may read it (a host saves the state from any thread). */
class EditorSize
{
public:
    /** The window's own limits: its picture's aspect, and the sizes it can take. */
    static constexpr int kDefaultWidth = 980, kDefaultHeight = 651;
    static constexpr int kMinWidth = 760, kMinHeight = 505;
    static constexpr int kMaxWidth = 1470, kMaxHeight = 976;
    static constexpr double kAspectRatio = 128.0 / 85.0;

    /** True for a size within the limits above. */
    static bool isValid (int width, int height) noexcept;

    /** The size to open at: the stored one, or the default when none is stored. */
    int getWidth() const noexcept;
    int getHeight() const noexcept;
    bool isStored() const noexcept { return packed.load (std::memory_order_acquire) != 0; }

    /** Stores a size; one outside the limits is ignored. */
    void set (int width, int height) noexcept;

    /** The size for the instance's state, <EDITOR width="1238" height="822"/>, or null while
        none is stored. */
    std::unique_ptr<juce::XmlElement> toXml() const;

    /** Takes the size from a stored element. None, or one that is not two whole numbers within
        the limits, leaves no size stored, so the window opens at its default. */
    void restore (const juce::XmlElement* element);

    static constexpr const char* kElementName = schema::kEditorElement;

private:
    std::atomic<juce::uint32> packed { 0 }; ///< width in the high half, height in the low; 0 for none
};
} // namespace glimmra
