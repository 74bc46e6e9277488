#include "support/MessageLoop.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace juce
{
// Hands one message of the system queue to its receiver (juce_events, Linux). The framework's
// own plug-in message thread runs its loop with it; the public loop can be entered only once.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace glimmra::test
{
bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs)
{
    jassert (juce::MessageManager::getInstance()->isThisTheMessageThread());
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

bool callOnMessageThreadAndWait (std::function<void()> fn, int timeoutMs)
{
    // Shared, so that a call that runs after the wait gave up still finds its event.
    auto ran = std::make_shared<juce::WaitableEvent>();

    if (! juce::MessageManager::callAsync ([fn = std::move (fn), ran]
        {
            fn();
            ran->signal();
        }))
        return false;

    return ran->wait (timeoutMs);
}
} // namespace glimmra::test
