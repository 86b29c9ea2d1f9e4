/*
 * Carries one queue step from start() through a deferred block to done(), the single place where
 * the state turns to finished and the completion fires.
 */
#include "Business/Home/Manager/PXMPreLoadWaitOperation.h"

#include "core/RunLoop.h"

std::shared_ptr<PXMPreLoadWaitOperation> PXMPreLoadWaitOperation::create(Block block) {
    return std::make_shared<PXMPreLoadWaitOperation>(std::move(block));
}

void PXMPreLoadWaitOperation::start() {
    if (executing_ || finished_) return;
    if (cancelled_) {
        done();
        return;
    }
    executing_ = true;
    const std::weak_ptr<PXMPreLoadWaitOperation> weak = weak_from_this();
    core::dispatchMain([weak] {
        const auto step = weak.lock();
        if (!step) return;
        if (step->cancelled_) {
            step->done();
            return;
        }
        step->block_([weak] {
            if (const auto running = weak.lock()) running->done();
        });
    });
}

void PXMPreLoadWaitOperation::done() {
    if (finished_) return;
    executing_ = false;
    finished_ = true;
    // The completion is moved out of the member first because running it may release the last
    // reference to this step; nothing here touches the object afterwards.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}
