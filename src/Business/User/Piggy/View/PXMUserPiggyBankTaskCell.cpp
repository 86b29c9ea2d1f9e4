/*
 * Builds a task row from constraints and fills it from a task model. pxm_initUI creates the views
 * and gives the button two complete looks, so setModel can switch title, colours and background
 * through the enabled flag alone. The model is kept because a tap reads its address later, in
 * actionButtonTapped. Title and reward are chained from the card's top to its bottom, and that
 * chain gives the row its height in a table with automatic row heights.
 */
#include "Business/User/Piggy/View/PXMUserPiggyBankTaskCell.h"

#include "Business/User/Piggy/Model/PXMUserPiggyBankTaskModel.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPiggyTaskInset = 15;
constexpr double kPiggyTaskButtonPadding = 20;
constexpr double kPiggyTaskButtonHeight = 30;
constexpr double kPiggyTaskButtonRight = 8;
constexpr double kPiggyTaskTitleTop = 20;
constexpr double kPiggyTaskTitleButtonGap = 20;
constexpr double kPiggyTaskRewardGap = 5;
constexpr double kPiggyTaskRewardValueGap = 6;
constexpr uint32_t kPiggyTaskDoneRgb = 0xF8F8F8;

// Measures both titles and takes the wider one, rounded up so that no fraction of a point is lost
// before the padding goes on. Titles 50.3 and 61.2 wide give 62 + 20 = 82. The font has to be the
// one set on the button's label, or the result would not fit the drawn text.
double piggyTaskButtonWidth(const ui::Font& font) {
    const double open = zt_sizeWithFont(BundleEx::localized("Coupons_Status_Init"), font).width;
    const double done = zt_sizeWithFont(BundleEx::localized("Piggy_Completed"), font).width;
    return std::ceil(std::max(open, done)) + kPiggyTaskButtonPadding;
}

}  // namespace

void PXMUserPiggyBankTaskCell::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    backView_ = std::make_shared<ui::View>();
    backView_->setBackgroundColor(theme.backgroundColor);
    const ui::Font buttonFont = ui::Font::system(12, ui::FontWeight::medium);
    actionButton_ = std::make_shared<ui::Button>();
    actionButton_->titleLabel()->setFont(buttonFont);
    actionButton_->setTitle(BundleEx::localized("Coupons_Status_Init"), ui::ControlState::normal);
    actionButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    actionButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    actionButton_->setTitle(BundleEx::localized("Piggy_Completed"), ui::ControlState::disabled);
    actionButton_->setTitleColor(theme.titleColor, ui::ControlState::disabled);
    actionButton_->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kPiggyTaskDoneRgb)),
                                      ui::ControlState::disabled);
    actionButton_->layer()->setCornerRadius(4);
    // Clipping makes the corner radius cut the background images too; without it their square
    // corners would show.
    actionButton_->setClipsToBounds(true);
    // The cell owns the button, so the handler holds the cell weakly; a strong hold would keep
    // both alive in a cycle.
    actionButton_->addTarget(core::weakCallback(this, [](PXMUserPiggyBankTaskCell& cell, auto&&...) {
                                 cell.actionButtonTapped();
                             }),
                             ui::ControlEvents::touchUpInside);
    titleLabel_ = std::make_shared<ui::Label>();
    // Zero means no line limit: a long title wraps and makes the row taller.
    titleLabel_->setNumberOfLines(0);
    rewardTextLabel_ = std::make_shared<ui::Label>();
    rewardTextLabel_->setText(BundleEx::localized("Ranking_Bonus"));
    rewardTextLabel_->setFont(ui::Font::system(13));
    rewardTextLabel_->setTextColor(theme.subtitleColor);
    rewardLabel_ = std::make_shared<ui::Label>();
    rewardLabel_->setFont(ui::Font::system(13, ui::FontWeight::bold));
    rewardLabel_->setTextColor(theme.mainColor);
    seperator_ = std::make_shared<ui::View>();
    seperator_->setBackgroundColor(theme.separatorColor);

    const double buttonWidth = piggyTaskButtonWidth(buttonFont);
    pxm_addChildView(*contentView(), backView_);
    pxm_createMasonries(*backView_, [this](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*contentView());
        make.left().equalTo(*contentView()).offset(kPiggyTaskInset);
        make.right().equalTo(*contentView()).offset(-kPiggyTaskInset);
    });
    pxm_addChildView(*backView_, actionButton_);
    pxm_createMasonries(*actionButton_, [this, buttonWidth](ui::ConstraintMaker& make) {
        make.width().equalTo(buttonWidth);
        make.height().equalTo(kPiggyTaskButtonHeight);
        make.right().equalTo(*backView_).offset(-kPiggyTaskButtonRight);
        make.centerY().equalTo(*backView_);
    });
    pxm_addChildView(*backView_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*backView_).offset(kPiggyTaskInset);
        make.top().equalTo(*backView_).offset(kPiggyTaskTitleTop);
        // An upper bound, not an equality: a short title keeps its natural width, a long one wraps
        // 20 points before the button. The button is created and placed first because this refers
        // to its left edge.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*actionButton_)).offset(-kPiggyTaskTitleButtonGap);
    });
    pxm_addChildView(*backView_, rewardTextLabel_);
    pxm_createMasonries(*rewardTextLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*backView_).offset(kPiggyTaskInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kPiggyTaskRewardGap);
        make.bottom().equalTo(*backView_).offset(-kPiggyTaskTitleTop);
    });
    pxm_addChildView(*backView_, rewardLabel_);
    pxm_createMasonries(*rewardLabel_, [this](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*rewardTextLabel_);
        make.left().equalTo(ui::rightAnchor(*rewardTextLabel_)).offset(kPiggyTaskRewardValueGap);
    });
    pxm_addChildView(*backView_, seperator_);
    pxm_createMasonries(*seperator_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*backView_).offset(kPiggyTaskInset);
        make.right().equalTo(*backView_).offset(-kPiggyTaskInset);
        make.bottom().equalTo(*backView_);
        make.height().equalTo(PXMThemeManager::sharedManager().separatorHeight);
    });
}

// Needs the views from pxm_initUI. Title, button state and reward are all written for each task,
// so a reused row keeps nothing of its former one.
void PXMUserPiggyBankTaskCell::setModel(std::shared_ptr<PXMUserPiggyBankTaskModel> task) {
    if (!task) return;
    model_ = std::move(task);
    titleLabel_->setAttributedText(model_->u_titleAttr());
    // One flag does two jobs: it selects the normal or disabled look, and a disabled button sends
    // no taps.
    actionButton_->setEnabled(model_->isOpen());
    // An amount of "5" reads "+$5"; a missing amount leaves just "+$".
    rewardLabel_->setText("+$" + model_->rewardAmount.value_or(""));
}

void PXMUserPiggyBankTaskCell::actionButtonTapped() {
    // A row that was never given a task has no address to open.
    if (!model_) return;
    PXMRouter::openURLString(model_->url);
}
