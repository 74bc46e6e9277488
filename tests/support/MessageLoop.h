#pragma once

#include <functional>

namespace glimmra::test
{
/** Runs the framework's message loop on the calling thread, which must be the message thread,
    as a plug-in's message thread does inside a host: timers fire and asynchronous callbacks run
    while other threads work. Returns when done() is true (checked between messages), or false
    once timeoutMs have passed without it. */
bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs);

/** Runs fn on the message thread and waits for it; the message thread must be running its loop
    (runMessageLoopUntil). False when it did not run within timeoutMs. */
bool callOnMessageThreadAndWait (std::function<void()> fn, int timeoutMs = 10000);
} // namespace glimmra::test
