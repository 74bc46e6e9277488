/*
 * Keeps a window size as one packed atomic word and converts it to and from XML. Live changes and
 * restored elements both pass the same limits check before a size is written, so a non-zero word
 * holds a usable size and zero can mean that none is stored. Readers fall back to the default
 * dimensions on zero.
 */
#include "state/EditorSize.h"

#include <cmath>

namespace glimmra
{
namespace
{
/** A stored attribute as a whole number of pixels; false when it is missing, not a number, not
    finite or not whole. */
bool readPixels (const juce::XmlElement& element, const char* name, int& pixels)
{
    const auto text = element.getStringAttribute (name).trim();

    // Digits alone rule out signs, fractions and exponents, and sixteen of them fit a 64-bit
    // integer without overflow.
    if (text.isEmpty() || text.length() > 16 || ! text.containsOnly ("0123456789"))
        return false;

    const auto value = text.getLargeIntValue();

    if (value > 100000)
        return false;

    pixels = (int) value;
    return true;
}
} // namespace

bool EditorSize::isValid (int width, int height) noexcept
{
    return width >= kMinWidth && width <= kMaxWidth && height >= kMinHeight && height <= kMaxHeight;
}

int EditorSize::getWidth() const noexcept
{
    const auto stored = packed.load (std::memory_order_acquire);
    return stored != 0 ? (int) (stored >> 16) : kDefaultWidth;
}

int EditorSize::getHeight() const noexcept
{
    const auto stored = packed.load (std::memory_order_acquire);
    return stored != 0 ? (int) (stored & 0xffffu) : kDefaultHeight;
}

void EditorSize::set (int width, int height) noexcept
{
    // Both maxima fit in 16 bits, and one store publishes the pair: 1238 by 822 becomes 1238 *
    // 65536 + 822 = 81134390.
    if (isValid (width, height))
        packed.store (((juce::uint32) width << 16) | (juce::uint32) height, std::memory_order_release);
}

std::unique_ptr<juce::XmlElement> EditorSize::toXml() const
{
    if (! isStored())
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (kElementName);
    element->setAttribute ("width", getWidth());
    element->setAttribute ("height", getHeight());
    return element;
}

void EditorSize::restore (const juce::XmlElement* element)
{
    int width = 0, height = 0;

    // A rejected element also clears a size held before.
    if (element != nullptr && readPixels (*element, "width", width) && readPixels (*element, "height", height)
        && isValid (width, height))
        set (width, height);
    else
        packed.store (0, std::memory_order_release);
}
} // namespace glimmra
