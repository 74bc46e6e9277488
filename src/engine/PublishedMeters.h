#pragma once

#include <atomic>

namespace glimmra
{
/** What the audio thread shows the window: the output peaks of the last block and the glow of
    the mojo medallion. The audio thread writes, the message thread reads; each value is an
    atomic of its own, so neither waits for the other. */
class PublishedMeters
{
public:
    static constexpr float kFloorDb = -60.0f; ///< a meter's reading for silence

    /** Output peaks of one block, dB, floor -60. Audio thread writes. */
    void publishPeaks (float leftDb, float rightDb) noexcept
    {
        meterLeftDb.store (leftDb);
        meterRightDb.store (rightDb);
    }

    /** Glow of the mojo medallion, 0..1. Audio thread writes (or the thread that prepares). */
    void publishHeat (float heat) noexcept { mojoHeat.store (heat); }

    /** Message thread reads. */
    float leftDb() const noexcept { return meterLeftDb.load(); }
    float rightDb() const noexcept { return meterRightDb.load(); }
    float heat() const noexcept { return mojoHeat.load(); }

private:
    std::atomic<float> meterLeftDb { kFloorDb }; ///< output peak per block, dB, floor -60
    std::atomic<float> meterRightDb { kFloorDb };
    std::atomic<float> mojoHeat { 0.0f };        ///< glow of the mojo medallion, 0..1
};
} // namespace glimmra
