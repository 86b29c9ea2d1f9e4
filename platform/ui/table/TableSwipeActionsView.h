#pragma once

#include "ui/table/ContextualAction.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

// The buttons that a swipe across a table row uncovers at its trailing
// edge, the first action nearest the edge. The table places the view beside
// the swiped row and widens it as the row slides: the buttons share the
// uncovered width in proportion to their own, and when a full swipe is under
// way the first action takes it all.
class TableSwipeActionsView : public View {
public:
    // Room around a button's title.
    static constexpr double kButtonPadding = 15;
    static constexpr double kMinimumButtonWidth = 74;

    explicit TableSwipeActionsView(std::vector<std::shared_ptr<ContextualAction>> actions);

    const std::vector<std::shared_ptr<ContextualAction>>& actions() const { return actions_; }
    // The buttons, in the order of the actions.
    const std::vector<std::shared_ptr<View>>& buttons() const { return buttons_; }
    // The width at which every button shows at its own width.
    double preferredWidth() const;
    bool isFirstActionExpanded() const { return firstActionExpanded_; }
    void setFirstActionExpanded(bool expanded);
    // The action whose button lies under point (in this view's coordinates).
    std::shared_ptr<ContextualAction> actionAtPoint(Point point, std::shared_ptr<View>* button = nullptr) const;

    void layoutSubviews() override;

private:
    std::shared_ptr<View> makeButton(const ContextualAction& action) const;
    double buttonWidth(std::size_t index) const;

    std::vector<std::shared_ptr<ContextualAction>> actions_;
    std::vector<std::shared_ptr<View>> buttons_;
    std::vector<double> naturalWidths_;
    bool firstActionExpanded_ = false;
};

}  // namespace ui
