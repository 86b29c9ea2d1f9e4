/*
 * Stacks an icon over a localized text on the card that the base cell provides, and lets the
 * constraints decide the card's height. The content is fixed once built, so there is nothing to
 * fill in per row. The base setup runs first because the card is used right after it.
 */
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaAddBankCardTVCL.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kAddCardImageSide = 25;
constexpr double kAddCardImageTop = 18;
constexpr double kAddCardLabelHeight = 25;
constexpr double kAddCardLabelGap = 4;
// The card's height adds up from top to bottom: 18 + 25 + 4 + 25 + 14.5 = 86.5 points.
constexpr double kAddCardBottom = 14.5;
// Just below the required priority of 1000, so this one constraint gives way, without a conflict,
// while the table holds the cell at another height.
constexpr double kAddCardBottomPriority = 900;
constexpr uint32_t kAddCardTextRgb = 0x333333;

}  // namespace

void PXMCashOutZotaAddBankCardTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    ui::View& card = *bgView();
    addImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_add"));
    pxm_addChildView(card, addImageView_);
    pxm_createMasonries(*addImageView_, [&card](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kAddCardImageSide);
        make.centerX().equalTo(card);
        make.top().equalTo(card).offset(kAddCardImageTop);
    });
    addLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Withdrawal_Add_Bank_Card"),
                                                ui::Font::system(16, ui::FontWeight::medium),
                                                ui::Color::fromRgbValue(kAddCardTextRgb), ui::TextAlignment::center);
    addLabel_->sizeToFit();
    pxm_addChildView(card, addLabel_);
    pxm_createMasonries(*addLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.height().equalTo(kAddCardLabelHeight);
        make.centerX().equalTo(card);
        make.top().equalTo(ui::bottomAnchor(*addImageView_)).offset(kAddCardLabelGap);
        make.bottom().equalTo(card).offset(-kAddCardBottom).priority(kAddCardBottomPriority);
    });
}
