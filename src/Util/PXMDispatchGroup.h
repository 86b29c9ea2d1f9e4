#pragma once

#include <functional>
#include <vector>

// Joins several requests: enter before each, leave in each completion, and
// notify with the step that runs once all have answered. The step always
// runs later on the main queue, never inside the leave or the notify call.
// Main thread only. Capture the group (in a std::shared_ptr) in the
// completions, so that it lives until the last one has left.
class PXMDispatchGroup {
public:
    PXMDispatchGroup() = default;
    PXMDispatchGroup(const PXMDispatchGroup&) = delete;
    PXMDispatchGroup& operator=(const PXMDispatchGroup&) = delete;

    void enter();
    // Each enter is matched by exactly one leave. A leave without an enter
    // is a caller's mistake; it is logged and ignored rather than letting
    // the count go below zero.
    void leave();
    // Queues block for the moment every enter made so far has been left; on
    // the next turn of the main queue when none is pending.
    void notify(std::function<void()> block);

private:
    void flushWhenEmpty();

    int pending_ = 0;
    std::vector<std::function<void()>> waiting_;
};
