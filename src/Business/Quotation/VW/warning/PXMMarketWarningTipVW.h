#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class LayoutConstraint;
class MarqueeLabel;
}  // namespace ui

// The slim bar the alert screens open while the system refuses the app's
// notifications: a scrolling reminder, a button to the app's page of the
// system settings and a close button. The owner gives it a height
// constraint (0: closed) and opens it to viewHeight after each permission
// check; the close button shuts it until the next check.
class PXMMarketWarningTipVW : public ui::View {
    struct Key {};

public:
    static constexpr double kViewHeight = 30;

    static std::shared_ptr<PXMMarketWarningTipVW> create();
    explicit PXMMarketWarningTipVW(Key);

    // Asks the notification settings; the block gets true exactly when they
    // are denied, later, on the main thread. A missing block is not called.
    static void getShouldShowWarningTip(std::function<void(bool show)> block);

    double viewHeight() const { return viewHeight_; }
    // The constraint the owner sizes the bar with; the close button sets it to 0.
    void setHeightConstraint(std::shared_ptr<ui::LayoutConstraint> constraint) {
        heightConstraint_ = std::move(constraint);
    }
    const std::shared_ptr<ui::LayoutConstraint>& heightConstraint() const { return heightConstraint_; }
    // Opens (viewHeight) or closes (0) the bar, animating the owner's layout.
    void showOpen(bool open);

    const std::shared_ptr<ui::MarqueeLabel>& textL() const { return textL_; }
    const std::shared_ptr<ui::Button>& openB() const { return openB_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }

private:
    void build();

    double viewHeight_ = 0;
    std::shared_ptr<ui::LayoutConstraint> heightConstraint_;
    std::shared_ptr<ui::MarqueeLabel> textL_;
    std::shared_ptr<ui::Button> openB_;
    std::shared_ptr<ui::Button> closeB_;
};
