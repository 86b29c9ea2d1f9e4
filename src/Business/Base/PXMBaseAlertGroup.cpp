#include "Business/Base/PXMBaseAlertGroup.h"

#include "core/Log.h"

#include <algorithm>

// Never destroyed: the pop-ups still listed at exit hold views whose
// teardown would use statics that exit handlers have destroyed already.
PXMBaseAlertGroup& PXMBaseAlertGroup::shared() {
    static auto* group = new PXMBaseAlertGroup();
    return *group;
}

void PXMBaseAlertGroup::add(const std::shared_ptr<PXMAlertGroupEntry>& popup) {
    if (!popup) return;
    auto& tasks = shared().tasks_;
    if (popup->isPresented() || std::ranges::find(tasks, popup) != tasks.end()) {
        core::Log::warning("PXMBaseAlertGroup", "a pop-up on screen or waiting is not handed in again");
        return;
    }
    popup->show();
    tasks.push_back(popup);
}

void PXMBaseAlertGroup::remove(const std::shared_ptr<PXMAlertGroupEntry>& popup) {
    auto& tasks = shared().tasks_;
    std::erase(tasks, popup);
    // The waiting entries are tried in order until one comes on screen: one
    // whose screen has gone (or is not shown) cannot, and must not hold back
    // those after it. An entry already on screen (shown over another pop-up)
    // stays as it is, and the rest wait for it.
    const std::vector<std::shared_ptr<PXMAlertGroupEntry>> waiting = tasks;
    for (const auto& entry : waiting) {
        if (entry->isPresented()) return;
        entry->show();
        if (entry->isPresented()) return;
    }
}
