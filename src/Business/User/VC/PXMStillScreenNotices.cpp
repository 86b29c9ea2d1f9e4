/*
 * Detects a still screen by comparing the touch dispatcher's serial before and after a delay,
 * without listening to touches itself. raise() queues a notice and starts a wait, showWhenStill()
 * waits again for as long as the serial has moved, and showWaiting() empties the queue.
 */
#include "Business/User/VC/PXMStillScreenNotices.h"

#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/event/TouchDispatcher.h"

#include <algorithm>

void PXMStillScreenNotices::raise(const std::string& name, Show show) {
    const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&name](const auto& notice) { return notice.first == name; });
    if (same != waiting_.end()) waiting_.erase(same);
    waiting_.emplace_back(name, std::move(show));
    showWhenStill(ui::TouchDispatcher::dispatchSerial());
}

void PXMStillScreenNotices::showWhenStill(uint64_t touchesSeen) {
    // A notice raised at 0 ms takes number 1 and another at 1000 ms takes 2: the callback at 1500
    // ms finds 2 and returns, and both come up at 2500 ms.
    const uint64_t wait = ++waits_;
    core::dispatchAfter(kStillMs, core::weakCallback(this, [touchesSeen, wait](PXMStillScreenNotices& self) {
                            if (wait != self.waits_) return;
                            const uint64_t touches = ui::TouchDispatcher::dispatchSerial();
                            if (touches != touchesSeen) {
                                self.showWhenStill(touches);
                                return;
                            }
                            self.showWaiting();
                        }));
}

void PXMStillScreenNotices::showWaiting() {
    // Emptied before anything runs, so a notice raised by one of these is queued for a wait of its
    // own, and a page no longer on top keeps nothing back.
    const auto waiting = std::exchange(waiting_, {});
    const auto page = page_.lock();
    if (!page || CommonKit::currentViewController() != page) return;
    for (const auto& notice : waiting) notice.second();
}
