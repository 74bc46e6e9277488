#pragma once

#include <atomic>

namespace glimmra
{
/** The protocol by which the message thread changes many parameters at once without the audio
    thread playing a half-changed patch. The message thread writes (perform), the audio thread
    reads: a block that overlaps a change is silenced, and the next block starts from a cleared
    performance state, so nothing of the old patch rings on into the new one. */
class BulkChange
{
public:
    /** Runs writeParameters as one bulk change. Message thread. */
    template <typename WriteParameters>
    void perform (WriteParameters&& writeParameters)
    {
        begin();
        writeParameters();
        finish();
    }

    /** The two halves of perform, for a change that cannot be one call. Message thread. */
    void begin() noexcept { patchGeneration.fetch_add (1, std::memory_order_acq_rel); } // odd: change under way

    void finish() noexcept
    {
        clearRequested.store (true, std::memory_order_release);
        patchGeneration.fetch_add (1, std::memory_order_acq_rel); // even again
    }

    /** The count of halves so far: odd while a change runs. A block reads it at its start and at
        its end; a difference, or an odd value, means the block overlapped a change. Any thread. */
    int generation() const noexcept { return patchGeneration.load (std::memory_order_acquire); }

    /** Whether a finished change still waits for the audio thread's clear. Any thread. */
    bool isClearRequested() const noexcept { return clearRequested.load (std::memory_order_acquire); }

    /** Takes the request to clear (audio thread, at the top of a block): true once per change. */
    bool takeClearRequest() noexcept { return clearRequested.exchange (false, std::memory_order_acq_rel); }

private:
    std::atomic<int> patchGeneration { 0 };     ///< odd while a bulk change runs
    std::atomic<bool> clearRequested { false }; ///< clear the performance state next block
};
} // namespace glimmra
