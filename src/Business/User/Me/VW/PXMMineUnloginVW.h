#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The signed-out Me page as one view: the background picture, the settings
// (and, once feedback exists, feedback) icon in the top corner, the
// headline, five benefit lines, sign-in and registration buttons, and the
// customer-service help button near its foot. As tall as the screen above
// the tab bar, or its content + 95 pt when that is more. Each control opens
// its route from the screen on top. Create with create().
class PXMMineUnloginVW : public ui::View {
    struct Key {};

public:
    static constexpr int kBenefitCount = 5;
    static constexpr double kTabBarHeight = 49;

    static std::shared_ptr<PXMMineUnloginVW> create();
    explicit PXMMineUnloginVW(Key) {}

    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& feedbackButton() const { return feedbackButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
    const std::shared_ptr<ui::Button>& registerButton() const { return registerButton_; }
    const std::shared_ptr<ui::Button>& helpButton() const { return helpButton_; }

private:
    void setupView();
    void setupButtons();
    std::shared_ptr<ui::Button> routeButton(const char* path);

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::Button> feedbackButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> loginButton_;
    std::shared_ptr<ui::Button> registerButton_;
    std::shared_ptr<ui::Button> helpButton_;
};
