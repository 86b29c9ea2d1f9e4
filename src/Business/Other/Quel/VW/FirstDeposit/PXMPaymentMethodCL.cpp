/*
 * Shows one pay method as a table row. pxm_initUI builds the views and their constraints once, and
 * setModel can then fill the same row again and again, with rewardText and limitText turning the
 * record into texts. The row keeps a copy of the record and no selection state of its own, so a
 * change of the chosen method shows only after setModel is called with the updated record.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMPaymentMethodCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kPayMethodLogoSide = 34;
constexpr double kPayMethodInset = 15;
constexpr double kPayMethodNameGap = 10;
constexpr double kPayMethodNameHeight = 19;
// The name starts slightly above the logo so that both text lines sit around its middle. In a row
// of 72 points the logo spans 19 to 53, the name 17 to 36 and the limits 40 to 57.
constexpr double kPayMethodNameRaise = 2;
constexpr double kPayMethodLimitGap = 4;
constexpr double kPayMethodLimitHeight = 17;
constexpr double kPayMethodTagGap = 4;
constexpr double kPayMethodCheckSide = 20;
constexpr double kPayMethodCheckRight = 24;
// The name starts at 15 + 34 + 10 = 59 points, so the line begins roughly below it and leaves the
// logo's column free.
constexpr double kPayMethodSeparatorLeft = 60;
constexpr uint32_t kPayMethodSeparatorRgb = 0xDEE1EF;

}  // namespace

// The order of the two tests sets the priority: with both rewards above zero only the cash bonus
// is shown. An absent, zero or negative reward falls through to the next test and finally to "". A
// cash bonus of "5.0" starts the tag with "+5% ".
std::string PXMPaymentMethodCL::rewardText(const PXMChannelDTO& method) {
    const auto tag = [](const std::optional<std::string>& percent, const char* key) {
        return "+" + zt_decimalNumberStringWithText(percent.value_or("")) + "% " + BundleEx::localized(key);
    };
    if (isAboveZeroDecimalText(method.rewardCashbonus.value_or(""))) return tag(method.rewardCashbonus, "Bonus_Cash_Bonus");
    if (isAboveZeroDecimalText(method.rewardCashback.value_or(""))) return tag(method.rewardCashback, "Bonus_CashBack");
    return "";
}

std::string PXMPaymentMethodCL::limitText(const PXMChannelDTO& method) {
    // The limits are not reformatted, so "10.00" stays "10.00"; an absent one leaves nothing after
    // its "$".
    return BundleEx::localized("WithDraw_Limit") + " $" + method.limitMinMoney.value_or("") + "-$" +
           method.limitMaxMoney.value_or("");
}

void PXMPaymentMethodCL::pxm_initUI() {
    // The base class sets up its part first; the row's own colours and views go on top of that.
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.darkBackgroundColor);
    logoImageV_ = std::make_shared<ui::ImageView>();
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(15, ui::FontWeight::medium));
    titleL_->setTextColor(theme.titleColor);
    createACompressionLowLayout(*titleL_);
    limitL_ = std::make_shared<ui::Label>();
    limitL_->setFont(ui::Font::system(13));
    limitL_->setTextColor(theme.subtitleColor);
    cashBonusL_ = PXMLabel::labelWithInset({2, 5, 2, 5}, "", theme.themeTextColor, ui::Font::system(10),
                                           ui::TextAlignment::center);
    createAHuggingLowLayout(*cashBonusL_);
    // Hidden until a record with a reward arrives, as an empty tag would still take up room for
    // its insets.
    cashBonusL_->setHidden(true);
    selectedImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkbox_normal"));
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(ui::Color::fromRgbValue(kPayMethodSeparatorRgb));

    pxm_addChildView(content, logoImageV_);
    pxm_createMasonries(*logoImageV_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kPayMethodInset);
        make.centerY().equalTo(content);
        make.width().height().equalTo(kPayMethodLogoSide);
    });
    // Placed before the labels although it stands to their right: their right limits refer to it,
    // and a constraint needs both views in the same hierarchy.
    pxm_addChildView(content, selectedImageV_);
    pxm_createMasonries(*selectedImageV_, [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kPayMethodCheckRight);
        make.centerY().equalTo(content);
        make.width().height().equalTo(kPayMethodCheckSide);
    });
    pxm_addChildView(content, titleL_);
    pxm_createMasonries(*titleL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logoImageV_)).offset(kPayMethodNameGap);
        make.top().equalTo(*logoImageV_).offset(-kPayMethodNameRaise);
        make.height().equalTo(kPayMethodNameHeight);
        // An upper limit, not a fixed edge: a short name keeps its natural width, so the tag can
        // follow directly behind it, and a long one ends 15 points before the check box.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*selectedImageV_)).offset(-kPayMethodInset);
    });
    pxm_addChildView(content, limitL_);
    pxm_createMasonries(*limitL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleL_);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kPayMethodLimitGap);
        make.height().equalTo(kPayMethodLimitHeight);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*selectedImageV_)).offset(-kPayMethodInset);
    });
    pxm_addChildView(content, cashBonusL_);
    pxm_createMasonries(*cashBonusL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleL_)).offset(kPayMethodTagGap);
        // Tied to the name on both axes, so the tag moves with each new name; its size comes from
        // its text and insets.
        make.centerY().equalTo(*titleL_);
    });
    pxm_addChildView(content, separator);
    pxm_createMasonries(*separator, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kPayMethodSeparatorLeft);
        make.right().equalTo(content).offset(-kPayMethodInset);
        make.bottom().equalTo(content);
        // One physical pixel: at a scale of 3 this is a third of a point.
        make.height().equalTo(1 / ui::Screen::main().scale());
    });
}

void PXMPaymentMethodCL::setModel(const std::optional<PXMChannelDTO>& model) {
    // Stored even when empty; model() then returns nothing while the views go on showing the
    // record before.
    model_ = model;
    if (!model) return;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::setRemoteImage(logoImageV_, model->icon);
    // From here on every view is set for every record, also when a value is absent. A row that is
    // used again would otherwise keep the name, check mark or tag of the method it showed before.
    titleL_->setText(model->name.value_or(""));
    limitL_->setText(limitText(*model));
    selectedImageV_->setImage(ui::Image::named(model->isSelected ? "icon_checkbox_select" : "icon_checkbox_normal"));
    const std::string reward = rewardText(*model);
    cashBonusL_->setText(reward);
    cashBonusL_->setBackgroundColor(reward.empty() ? ui::Color::clear() : theme.mainColor);
    // The same empty text that clears the background also hides the tag, and the next method with
    // a reward brings both back.
    cashBonusL_->setHidden(reward.empty());
    // The name's new width moves the tag, so the row is asked to lay itself out again.
    setNeedsLayout();
}
