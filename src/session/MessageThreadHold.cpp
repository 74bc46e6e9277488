#include "session/MessageThreadHold.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace glimmra
{
MessageThreadHold::~MessageThreadHold()
{
    if (held)
        lock.exit();
}

bool MessageThreadHold::hold (int timeoutMs)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (messageManager == nullptr || messageManager->isThisTheMessageThread()
        || messageManager->currentThreadHasLockedMessageManager())
        return true;

    // Once the loop has been told to stop, no new message can be posted: neither the lock's nor
    // a timer's, so there is nothing to wait for.
    if (messageManager->hasStopMessageBeenSent())
        return true;

    // tryEnter waits until the message thread picks up the lock's message, or until abort() is
    // called; a watchdog calls it when the time is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;

    std::thread watchdog ([&]
    {
        std::unique_lock<std::mutex> guard (mutex);

        if (! finishedChanged.wait_until (guard, deadline, [&] { return finished; }))
            lock.abort();
    });

    // tryEnter can also return early without the lock; it is simply asked again, unless the
    // loop was told to stop meanwhile (the lock's message can then no longer be posted).
    while (! held && std::chrono::steady_clock::now() < deadline && ! messageManager->hasStopMessageBeenSent())
        held = lock.tryEnter();

    {
        const std::lock_guard<std::mutex> guard (mutex);
        finished = true;
    }

    finishedChanged.notify_one();
    watchdog.join();
    return held;
}
} // namespace glimmra
