#pragma once

#include "ui/table/ContextualAction.h"

#include <memory>
#include <vector>

namespace ui {

// The actions a swipe across a table row reveals, the first one nearest the
// row's edge. An empty configuration offers no swipe.
class SwipeActionsConfiguration {
public:
    static SwipeActionsConfiguration configurationWithActions(std::vector<std::shared_ptr<ContextualAction>> actions) {
        SwipeActionsConfiguration configuration;
        configuration.actions_ = std::move(actions);
        return configuration;
    }

    const std::vector<std::shared_ptr<ContextualAction>>& actions() const { return actions_; }
    // A swipe across most of the row performs the first action at once.
    bool performsFirstActionWithFullSwipe() const { return performsFirstActionWithFullSwipe_; }
    void setPerformsFirstActionWithFullSwipe(bool performs) { performsFirstActionWithFullSwipe_ = performs; }

private:
    std::vector<std::shared_ptr<ContextualAction>> actions_;
    bool performsFirstActionWithFullSwipe_ = true;
};

}  // namespace ui
