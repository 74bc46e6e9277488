#pragma once

#include <juce_events/juce_events.h>

namespace glimmra
{
/** Keeps the message thread parked between two of its messages, from hold() until this object is
    destroyed, so that no timer or asynchronous callback runs meanwhile.

    The processor declares one ahead of its parameter tree and calls hold() at the top of its
    destructor: the tree's timer, which writes parameter values into the tree on the message
    thread, then cannot run while the tree and the other members are destroyed on whichever
    thread the host frees the instance from. A program change from a host thread holds one
    around its writes into the tree for the same reason. On the message thread itself, with no
    message manager, or when this thread already holds it, there is nothing to hold.

    The wait is bounded: a message thread that is itself blocked waiting for this thread would
    otherwise never let go. After the timeout hold() gives up and the caller carries on unheld. */
class MessageThreadHold
{
public:
    MessageThreadHold() = default;
    ~MessageThreadHold();

    /** True once the message thread is parked, or when nothing needs parking; false when it did
        not answer within timeoutMs. Call once, from the thread that destroys this object. */
    bool hold (int timeoutMs);

private:
    juce::MessageManager::Lock lock;
    bool held = false;

    JUCE_DECLARE_NON_COPYABLE (MessageThreadHold)
};
} // namespace glimmra
