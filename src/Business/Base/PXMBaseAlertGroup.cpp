#include "Business/Base/PXMBaseAlertGroup.h"

#include "core/Log.h"

#include <algorithm>

PXMBaseAlertGroup& PXMBaseAlertGroup::shared() {
    static PXMBaseAlertGroup group;
    return group;
}

void PXMBaseAlertGroup::add(const std::shared_ptr<PXMAlertGroupEntry>& popup) {
    if (!popup) return;
    auto& tasks = shared().tasks_;
    if (popup->hasBeenPresented() || std::ranges::find(tasks, popup) != tasks.end()) {
        core::Log::warning("PXMBaseAlertGroup", "a pop-up is shown once; make a new one to show it again");
        return;
    }
    popup->show();
    tasks.push_back(popup);
}

void PXMBaseAlertGroup::remove(const std::shared_ptr<PXMAlertGroupEntry>& popup) {
    auto& tasks = shared().tasks_;
    std::erase(tasks, popup);
    // A first entry that is already on screen (shown over another pop-up)
    // stays as it is: presenting it again would pull it out of its presenter.
    if (!tasks.empty() && !tasks.front()->hasBeenPresented()) tasks.front()->show();
}
