#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// The floating bar of pages that scroll under it: back, a title and a
// history button, on a background that turns white as the page's content
// scrolls up (fully white once it has moved the bar's height). In the
// default style the icons and texts turn from white to black at half that
// distance; in the black style they are black throughout. The history
// button pushes the bonus history; pages that have none hide it.
class PXMUserBonusNavigationVW : public ui::View {
public:
    static std::shared_ptr<PXMUserBonusNavigationVW> create();
    PXMUserBonusNavigationVW() = default;

    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC_ = screen; }
    void setTitle(const std::string& title);
    void hiddenRightButton();
    void setBlackStyle(bool blackStyle);
    bool blackStyle() const { return blackStyle_; }
    // Fades the bar for the page's vertical content offset.
    void handle(double offsetY);

    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& historyB() const { return historyB_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_backAction();
    void p_historyAction();
    void showDark(bool dark);

    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> historyB_;
    bool blackStyle_ = false;
};
