/*
 * Builds a three-column row under a thin line and fills it either with one payment or with the
 * column captions. pxm_initUI creates the line and the labels once; setModel and titleStyle then
 * only restyle and refill them, so they need it to have run first. Since a cell can change from
 * one role to the other, both methods set the text colour, the left label's font and all three
 * texts, and nothing of the previous role stays behind. model_ holds the payment and is empty for
 * the caption row.
 */
#include "Business/Other/Invite/VW/history/PXMCashHistoryRewardFlowCell.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kRewardFlowInset = 15;
constexpr double kRewardFlowGap = 10;
constexpr double kCashRewardFlowFontSize = 13;
constexpr const char* kRewardFlowBackgroundRgb = "fafafa";
constexpr const char* kRewardFlowLineRgb = "D9D9D9";
constexpr const char* kRewardFlowTimeFormat = "MM-dd HH:mm";
constexpr const char* kRewardFlowAutomatic = "AUTO";

ui::Font rewardFlowAmountFont() { return CommonKit::numberFontWithFontName("Roboto-Regular", kCashRewardFlowFontSize); }

}  // namespace

void PXMCashHistoryRewardFlowCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(*ui::Color::fromHex(kRewardFlowBackgroundRgb));

    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(*ui::Color::fromHex(kRewardFlowLineRgb));
    pxm_addChildView(content, line_);
    // The line sits on the row's top edge, so it separates this row from whatever is above it, and
    // the caption row carries one too.
    pxm_createMasonries(*line_, [&content, &theme](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(theme.separatorHeight);
    });

    leftLabel_ = createACustomStyleLabelWithText(std::nullopt, rewardFlowAmountFont(), theme.titleColor,
                                                 ui::TextAlignment::left);
    pxm_addChildView(content, leftLabel_);
    // No width or right edge is set: the label is as wide as its text, and the centre label's
    // constraint keeps the distance.
    pxm_createMasonries(*leftLabel_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRewardFlowInset);
        make.centerY().equalTo(content);
    });

    centerLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kCashRewardFlowFontSize),
                                                   theme.titleColor, ui::TextAlignment::center);
    pxm_addChildView(content, centerLabel_);
    // The middle column stays on the row's centre and keeps at least 10 points from the amount.
    // The constraint refers to leftLabel_, which therefore has to be in the content view already;
    // the right label depends on this one in the same way.
    pxm_createMasonries(*centerLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.center().equalTo(content);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*leftLabel_)).offset(kRewardFlowGap);
    });

    rightLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kCashRewardFlowFontSize),
                                                  theme.titleColor, ui::TextAlignment::right);
    pxm_addChildView(content, rightLabel_);
    pxm_createMasonries(*rightLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kRewardFlowInset);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*centerLabel_)).offset(kRewardFlowGap);
        make.centerY().equalTo(content);
    });
}

void PXMCashHistoryRewardFlowCell::setLabelsColor(const ui::Color& color) {
    leftLabel_->setTextColor(color);
    centerLabel_->setTextColor(color);
    rightLabel_->setTextColor(color);
}

void PXMCashHistoryRewardFlowCell::titleStyle() {
    // Drops the payment a reused cell showed before, so model() does not report it for a caption
    // row.
    model_.reset();
    setLabelsColor(PXMThemeManager::sharedManager().subtitleColor);
    // Captions are words, so the left column leaves the number font here; setModel puts it back.
    leftLabel_->setFont(ui::Font::system(kCashRewardFlowFontSize));
    leftLabel_->setText(BundleEx::localized("Deposit_Amount"));
    centerLabel_->setText(BundleEx::localized("Invite_Friends_Cash_History_Type"));
    rightLabel_->setText(BundleEx::localized("Home_Genius_Filter_Time"));
}

void PXMCashHistoryRewardFlowCell::setModel(const PXMEnticeCashHistoryRewardFlowDTO& model) {
    model_ = model;
    setLabelsColor(PXMThemeManager::sharedManager().titleColor);
    leftLabel_->setFont(rewardFlowAmountFont());
    // A missing amount goes in as an empty text, which is how the row comes to show "$0".
    leftLabel_->setText("$" + zt_decimalNumberStringWithText(model.money.value_or("")));
    // The comparison is exact: "AUTO" counts as automatic, while "auto" or an empty value falls to
    // the manual caption.
    centerLabel_->setText(BundleEx::localized(model.receiveWay == kRewardFlowAutomatic ? "Invite_Auto_Claim"
                                                                                     : "Invite_Manual_Claim"));
    rightLabel_->setText(PXMDateFormatter::stringFromTimeInteval(model.createTime, kRewardFlowTimeFormat, false));
}
