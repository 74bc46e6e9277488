#pragma once

#include <atomic>

namespace glimmra
{
/** Which preset the sound counts as: a factory preset's index (-1 for none) and whether the
    randomiser made it. Written by the message thread (preset loads, the randomiser, the history)
    and by whichever thread a host restores a state or changes the program on; read by any
    thread. Each value is an atomic of its own. */
class PresetInForce
{
public:
    int index() const noexcept { return currentPresetIndex.load(); }
    bool isRandom() const noexcept { return isRandomPatch.load(); }

    void setIndex (int factoryIndex) noexcept { currentPresetIndex.exchange (factoryIndex); }
    void setRandom (bool random) noexcept { isRandomPatch.exchange (random); }

    /** Both at once, the index first (as every change of sound has set them). */
    void set (int factoryIndex, bool random) noexcept
    {
        setIndex (factoryIndex);
        setRandom (random);
    }

private:
    std::atomic<int> currentPresetIndex { -1 }; ///< factory preset in force, -1 for none
    std::atomic<bool> isRandomPatch { false };  ///< the sound came from the randomiser
};
} // namespace glimmra
