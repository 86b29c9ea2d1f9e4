#include "Business/User/Me/VW/PXMUserCashbackTVCL.h"

#include "Business/User/Me/VW/PXMUserFundsCardView.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"

namespace {

constexpr double kCashbackSideInset = 15;
constexpr double kCashbackBottom = 15;

}  // namespace

void PXMUserCashbackTVCL::pxm_initUI() {
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    cashback_ = PXMUserFundsCardView::create("Bonus_CashBack_Title");
    pxm_addChildView(*contentView(), cashback_);
    pxm_createMasonries(*cashback_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kCashbackSideInset);
        make.right().equalTo(*contentView()).offset(-kCashbackSideInset);
        make.top().equalTo(*contentView());
        make.height().equalTo(PXMUserFundsCardView::kHeight);
        make.bottom().equalTo(*contentView()).offset(-kCashbackBottom).priority(ui::LayoutPriority::defaultHigh);
    });
}

void PXMUserCashbackTVCL::setModel(const std::optional<PXMUserBonusDTO>& model) {
    model_ = model;
    cashback_->handle(model_ ? model_->bonus : std::nullopt);
}

