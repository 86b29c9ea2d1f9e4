#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class MarqueeLabel;
}  // namespace ui

// The thin bar at the top of the push switches while the system refuses the
// app's notifications: a reminder scrolling without end, a button to the
// app's page of the system settings and a close button. It is as wide as the
// screen's shorter side and viewHeight high; the owner shows it as the
// table's header and removes it through block when the bar is closed.
class PXMNotifyPreferencesTipVW : public ui::View {
    struct Key {};

public:
    using CloseBlock = std::function<void()>;
    static constexpr double kViewHeight = 30;

    static std::shared_ptr<PXMNotifyPreferencesTipVW> create();
    explicit PXMNotifyPreferencesTipVW(Key);

    // Asks the notification settings; the block gets true exactly when they
    // are denied, later, on the main thread. A missing block is not called.
    static void getShouldShowWarningTip(std::function<void(bool show)> block);

    double viewHeight() const { return kViewHeight; }
    void setBlock(CloseBlock block) { block_ = std::move(block); }

    const std::shared_ptr<ui::MarqueeLabel>& textL() const { return textL_; }
    const std::shared_ptr<ui::Button>& openB() const { return openB_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }

private:
    void build();
    static void openSettingsIfStillDenied();

    std::shared_ptr<ui::MarqueeLabel> textL_;
    std::shared_ptr<ui::Button> openB_;
    std::shared_ptr<ui::Button> closeB_;
    CloseBlock block_;
};
