#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class Label;
}

// The picture of the signed-out trade page: the hero image with the
// invitation, and a panel with the buttons that open a live account, a demo
// account (signed out, or while the user may open one) and help. Signed out,
// both account buttons lead to sign-in. The view takes its final frame when
// built: at least as tall as the screen above the tab bar.
class PXMMetaTraderUnloginView : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMMetaTraderUnloginView> create();
    // Whether the page offers a demo account: signed out, before the user
    // record is known, or while the user's demo switch allows it.
    static bool offersDemo();
    explicit PXMMetaTraderUnloginView(Key) {}

    void layoutSubviews() override;

    const std::shared_ptr<ui::View>& bottomView() const { return bottomView_; }
    const std::shared_ptr<ui::Button>& liveButton() const { return liveButton_; }
    // Nothing when the signed-in user may not open a demo account.
    const std::shared_ptr<ui::Button>& demoButton() const { return demoButton_; }
    const std::shared_ptr<ui::Button>& helpButton() const { return helpButton_; }

private:
    void setupViews();

    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<ui::Label> descriptionLabel_;
    std::shared_ptr<ui::Button> liveButton_;
    std::shared_ptr<ui::Button> demoButton_;
    std::shared_ptr<ui::Button> helpButton_;
};
