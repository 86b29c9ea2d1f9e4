/*
 * Fills the row with a single card and hands amounts on to it unchanged, an absent one included.
 * The card is made in pxm_initUI(), which therefore has to run before setPiggyBankAmount().
 */
#include "Business/User/Me/VW/PXMUserPiggyBankTVCL.h"

#include "Business/User/Me/VW/PXMUserFundsCardView.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"

namespace {

constexpr double kPiggySideInset = 15;
constexpr double kPiggyBottom = 15;

}  // namespace

void PXMUserPiggyBankTVCL::pxm_initUI() {
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    piggybank_ = PXMUserFundsCardView::create("Piggy_Bank");
    pxm_addChildView(*contentView(), piggybank_);
    pxm_createMasonries(*piggybank_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kPiggySideInset);
        make.right().equalTo(*contentView()).offset(-kPiggySideInset);
        make.top().equalTo(*contentView());
        make.height().equalTo(PXMUserFundsCardView::kHeight);
        // This pin gives the row its height, 36 + 15 = 51 pt. Below required priority, it yields
        // when the row briefly has another height.
        make.bottom().equalTo(*contentView()).offset(-kPiggyBottom).priority(ui::LayoutPriority::defaultHigh);
    });
}

void PXMUserPiggyBankTVCL::setPiggyBankAmount(const std::optional<std::string>& amount) { piggybank_->handle(amount); }
