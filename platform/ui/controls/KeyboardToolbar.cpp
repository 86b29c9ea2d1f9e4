#include "ui/controls/KeyboardToolbar.h"

#include "ui/controls/Button.h"
#include "ui/text/Font.h"

namespace ui {

namespace {

constexpr double kDoneWidth = 64;
constexpr double kHairline = 0.5;
constexpr double kDoneFontSize = 16;

}  // namespace

KeyboardToolbar::KeyboardToolbar()
    : doneButton_(std::make_shared<Button>(ButtonType::system)), hairline_(std::make_shared<View>()) {
    setBackgroundColor(Color::rgb255(247, 247, 247));
    hairline_->setBackgroundColor(Color::rgb255(204, 204, 204));
    doneButton_->setTitle("Done", ControlState::normal);
    doneButton_->titleLabel()->setFont(Font::system(kDoneFontSize, FontWeight::semibold));
    doneButton_->addTarget(
        [this](Control&) {
            if (doneAction_) doneAction_();
        },
        ControlEvents::touchUpInside);
    addSubview(hairline_);
    addSubview(doneButton_);
}

void KeyboardToolbar::setTintColor(const Color& color) { doneButton_->setTintColor(color); }

void KeyboardToolbar::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    hairline_->setFrame(Rect(0, 0, area.width(), kHairline));
    doneButton_->setFrame(Rect(area.width() - kDoneWidth, 0, kDoneWidth, area.height()));
}

}  // namespace ui
