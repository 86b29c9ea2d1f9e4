#include "Util/PXMDispatchGroup.h"

#include "core/Log.h"
#include "core/RunLoop.h"

void PXMDispatchGroup::enter() { ++pending_; }

void PXMDispatchGroup::leave() {
    if (pending_ == 0) {
        core::Log::warning("dispatch-group", "leave without a matching enter ignored");
        return;
    }
    --pending_;
    flushWhenEmpty();
}

void PXMDispatchGroup::notify(std::function<void()> block) {
    waiting_.push_back(std::move(block));
    flushWhenEmpty();
}

void PXMDispatchGroup::flushWhenEmpty() {
    if (pending_ > 0) return;
    auto ready = std::move(waiting_);
    waiting_.clear();
    for (auto& block : ready) {
        if (block) core::dispatchMain(std::move(block));
    }
}
