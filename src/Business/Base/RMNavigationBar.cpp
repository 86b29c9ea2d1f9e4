/*
 * Builds a bar with a centred title, a back button on the left and either one button on the right
 * or a row of them spread across the width. The title and back button are made on first request
 * and then kept, so setupViews and later callers work on the same objects. Layout is by
 * constraints against the bar, so positions follow its width.
 */
#include "Business/Base/RMNavigationBar.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kBarTitleFontSize = 16;

}  // namespace

std::shared_ptr<RMNavigationBar> RMNavigationBar::initWithFrame(const ui::Rect& frame) {
    auto bar = std::make_shared<RMNavigationBar>(Key{}, frame);
    // Runs after make_shared because the back button's handler takes a weak reference to the bar,
    // which needs a shared owner.
    bar->setupViews();
    keepAbovePageStates(*bar);
    return bar;
}

RMNavigationBar::RMNavigationBar(Key, const ui::Rect& frame) : ui::View(frame) {}

const std::shared_ptr<ui::Label>& RMNavigationBar::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<ui::Label>();
        titleLabel_->setTextAlignment(ui::TextAlignment::center);
        titleLabel_->setFont(ui::Font::system(kBarTitleFontSize, ui::FontWeight::bold));
        titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    }
    return titleLabel_;
}

const std::shared_ptr<ui::Button>& RMNavigationBar::backButton() {
    if (!backButton_) {
        backButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
        backButton_->setImage(ui::Image::named("icon_back"), ui::ControlState::normal);
        backButton_->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::left);
        // The bar owns the button and the button owns this handler, so a strong reference here
        // would form a cycle and keep the bar alive.
        const auto weakSelf = core::weakSelf(this);
        backButton_->addTarget(
            [weakSelf](ui::Control&) {
                const auto self = weakSelf.lock();
                // The block is looked up at each tap, so it can be set or replaced after the bar
                // is built; while it is empty a tap does nothing.
                if (self && self->onBackActionBlock) self->onBackActionBlock();
            },
            ui::ControlEvents::touchUpInside);
    }
    return backButton_;
}

void RMNavigationBar::setupViews() {
    // Both views join the bar before their constraints are made, since a constraint needs its two
    // views in one hierarchy.
    addSubview(titleLabel());
    addSubview(backButton());
    ui::ConstraintMaker::makeConstraints(*backButton(), [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.centerY().equalTo(*this);
        make.size().equalTo(ui::Size{kBackButtonSide, kBackButtonSide});
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        make.center().equalTo(*this);
    });
}

void RMNavigationBar::setRightButton(std::shared_ptr<ui::Button> button) {
    rightButton_ = std::move(button);
    if (!rightButton_) return;
    addSubview(rightButton_);
    ui::ConstraintMaker::makeConstraints(*rightButton_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*this);
        make.right().equalTo(*this).offset(-kRightInset);
        make.size().equalTo(ui::Size{kRightButtonSide, kRightButtonSide});
    });
}

void RMNavigationBar::setRightButtons(std::vector<std::shared_ptr<ui::Button>> buttons) {
    // The row replaces the single button, which leaves the bar first. An empty list therefore just
    // removes that button.
    if (rightButton_) rightButton_->removeFromSuperview();
    rightButton_.reset();
    rightButtons_ = std::move(buttons);
    const std::size_t count = rightButtons_.size();
    // The centres step evenly from the first's, 20 points from the left edge,
    // to the last's, 28 points from the right edge: button i of n sits at the
    // share f = i / (n - 1) of the way, f * right + (1 - f) * 20 - f * 28.
    const double firstCentre = kRowLeadInset + kRowButtonSide / 2;
    const double lastInset = kRightInset + kRowButtonSide / 2;
    for (std::size_t index = 0; index < count; ++index) {
        // Entries must not be null, as each is dereferenced here.
        ui::Button& button = *rightButtons_[index];
        addSubview(rightButtons_[index]);
        ui::ConstraintMaker::makeConstraints(button, [&](ui::ConstraintMaker& make) {
            make.size().equalTo(ui::Size{kRowButtonSide, kRowButtonSide});
            make.centerY().equalTo(*this);
            // Handled apart because the share below would divide by count - 1, which is zero for
            // one button.
            if (count == 1) {
                make.right().equalTo(*this).offset(-kRightInset);
            } else if (index == 0) {
                make.left().equalTo(*this).offset(kRowLeadInset);
            } else {
                // For three buttons on a bar 300 wide, the middle one has share 0.5 and its centre
                // at 150 + 10 - 14 = 146, halfway between the first at 20 and the last at 272.
                const double share = static_cast<double>(index) / static_cast<double>(count - 1);
                make.centerX()
                    .equalTo(rightAnchor(*this))
                    .multipliedBy(share)
                    .offset((1 - share) * firstCentre - share * lastInset);
            }
        });
    }
}
