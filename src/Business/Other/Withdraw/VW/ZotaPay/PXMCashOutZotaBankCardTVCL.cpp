/*
 * Shows a bank's name and masked account number on a card, with a badge at the right. pxm_initUI
 * must run before setModel, which writes into the labels it creates. The badge is built first
 * because the name label ends at its left edge, and the number label in turn follows the name
 * label. The badge's vertical constraints are the ones that set the card's height.
 */
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaBankCardTVCL.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankCardDTO.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBankCardBadgeHeight = 25;
constexpr double kBankCardBadgeRight = 14;
// Split over both sides of the centred badge text, 13.5 points each.
constexpr double kBankCardBadgeExtraWidth = 27;
// Together with the badge and its bottom margin this makes the card 36 + 25 + 20 = 81 points high.
constexpr double kBankCardBadgeTop = 36;
constexpr double kBankCardBadgeBottom = 20;
constexpr double kBankCardLabelLeft = 15;
constexpr double kBankCardLabelTop = 15;
constexpr double kBankCardLabelHeight = 20;
constexpr double kBankCardLabelGap = 10;

}  // namespace

void PXMCashOutZotaBankCardTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    modifyLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Withdrawal_Modify"), ui::Font::system(14),
                                                   ui::Color::white(), theme.mainColor, ui::TextAlignment::center);
    modifyLabel_->layer()->setCornerRadius(kBankCardBadgeHeight / 2);
    modifyLabel_->setClipsToBounds(true);
    modifyLabel_->sizeToFit();
    // The frame has a usable width only after sizeToFit. A 45-point text gives a badge 72 points
    // wide. The width is taken once, so a later change of the text would need a new constraint.
    const double badgeWidth = modifyLabel_->frame().width() + kBankCardBadgeExtraWidth;
    pxm_addChildView(card, modifyLabel_);
    pxm_createMasonries(*modifyLabel_, [&card, badgeWidth](ui::ConstraintMaker& make) {
        make.height().equalTo(kBankCardBadgeHeight);
        make.right().equalTo(card).offset(-kBankCardBadgeRight);
        make.width().equalTo(badgeWidth);
        make.top().equalTo(card).offset(kBankCardBadgeTop);
        make.bottom().equalTo(card).offset(-kBankCardBadgeBottom);
    });
    nameLabel_ = createACustomStyleLabelWithText("Bank name", ui::Font::system(14), theme.titleColor,
                                                 ui::TextAlignment::left);
    pxm_addChildView(card, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kBankCardLabelLeft);
        make.top().equalTo(card).offset(kBankCardLabelTop);
        make.height().equalTo(kBankCardLabelHeight);
        // A long bank name stops 10 points before the badge instead of running under it.
        make.right().equalTo(ui::leftAnchor(*modifyLabel_)).offset(-kBankCardLabelGap);
    });
    // The placeholder goes through the same masking as real numbers, so it has the same form.
    bankAccountNumberLabel_ = createACustomStyleLabelWithText(
        PXMCashOutZotaBankCardDTO::maskedAccountNumber("0000"), ui::Font::system(14), theme.titleColor,
        ui::TextAlignment::left);
    pxm_addChildView(card, bankAccountNumberLabel_);
    pxm_createMasonries(*bankAccountNumberLabel_, [this](ui::ConstraintMaker& make) {
        // Sharing the name label's edges and height keeps the two lines aligned. The second ends
        // at 15 + 20 + 10 + 20 = 65, inside the 81-point card.
        make.left().right().height().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kBankCardLabelGap);
    });
}

void PXMCashOutZotaBankCardTVCL::setModel(std::shared_ptr<const PXMCashOutZotaBankCardDTO> model) {
    model_ = std::move(model);
    // A null model is stored, but the labels keep their former texts.
    if (!model_) return;
    // A missing bank name empties the label, so a reused cell does not show the previous bank.
    nameLabel_->setText(model_->bankName.value_or(""));
    bankAccountNumberLabel_->setText(PXMCashOutZotaBankCardDTO::maskedAccountNumber(model_->bankAccountNumber));
}
