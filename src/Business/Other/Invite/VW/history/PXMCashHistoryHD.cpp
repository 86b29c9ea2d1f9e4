/*
 * Builds the header once, measures it from its own constraints and fixes its frame to that height.
 * The views must be in place before the measuring, and the measuring before the final frame.
 * Afterwards setAmount changes only the text and leaves the frame alone.
 */
#include "Business/Other/Invite/VW/history/PXMCashHistoryHD.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCashHistoryCardInset = 12;
constexpr double kCashHistoryCardRadius = 6;
constexpr double kCashHistoryTextInset = 18;
constexpr double kCashHistoryAmountGap = 8;
constexpr double kCashHistoryWashHeight = 96;
constexpr const char* kCashHistoryBackgroundRgb = "f2f2f2";
constexpr const char* kCashHistoryWashTopRgb = "D4EDFF";
// The same grey as the background, so the wash fades out at its lower end without a visible edge;
// change the two together.
constexpr const char* kCashHistoryWashBottomRgb = "F2F2F2";
constexpr const char* kCashHistoryAmountRgb = "FF902A";

}  // namespace

// The labels are null until p_setupViews has run, and setAmount dereferences one, so a header has
// to be made here and not by make_shared alone.
std::shared_ptr<PXMCashHistoryHD> PXMCashHistoryHD::init() {
    auto header = std::make_shared<PXMCashHistoryHD>();
    header->p_setupViews();
    return header;
}

void PXMCashHistoryHD::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setBackgroundColor(*ui::Color::fromHex(kCashHistoryBackgroundRgb));
    // The height is unknown until the content has been measured, so it starts at 0 and is replaced
    // below.
    setFrame({0, 0, width, 0});

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kCashHistoryCardRadius);
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this, width](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*this).offset(kCashHistoryCardInset);
        // Agrees with the insets on both sides: at a width of 375 the card is 351, and 12 + 351 +
        // 12 makes 375 again. A change to one inset needs the same change here.
        make.width().equalTo(width - 2 * kCashHistoryCardInset);
        make.right().bottom().equalTo(*this).offset(-kCashHistoryCardInset);
    });

    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Invite_Friends_Cash_History_Total"),
                                                  ui::Font::system(13), theme.subtitleColor, ui::TextAlignment::left);
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*container_).offset(kCashHistoryTextInset);
        make.right().equalTo(*container_).offset(-kCashHistoryTextInset);
    });

    // The starting text also gives the label a line to be measured by, before any amount is known.
    amountLabel_ = createACustomStyleLabelWithText("$0", CommonKit::numberFontWithFontName("Roboto-Bold", 22),
                                                   *ui::Color::fromHex(kCashHistoryAmountRgb),
                                                   ui::TextAlignment::left);
    // The caption keeps its height; the total takes any room to spare.
    ui::setContentHuggingPriority(*titleLabel_, ui::LayoutPriority::defaultLow + 1, ui::LayoutAxis::vertical);
    pxm_addChildView(*container_, amountLabel_);
    pxm_createMasonries(*amountLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kCashHistoryAmountGap);
        // Ties the amount to the card's bottom, so that the text decides the card's height.
        make.bottom().equalTo(*container_).offset(-kCashHistoryTextInset);
    });

    // The width is required and the height yields, so the result is the least height that holds
    // the content: 68 of insets and gap (12 + 18 + 8 + 18 + 12) plus the heights of the two texts.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, width, size.height});
    createViewGradientLayerWithFrame(*this, {0, 0, width, kCashHistoryWashHeight}, PXMGradientStyle::topToBottom,
                                     *ui::Color::fromHex(kCashHistoryWashTopRgb),
                                     *ui::Color::fromHex(kCashHistoryWashBottomRgb));
}

// Formatting is left to currencyString, missing amounts included, so the starting "$0" gives way
// at the first call, whatever the amount.
void PXMCashHistoryHD::setAmount(const std::optional<std::string>& amount) {
    amount_ = amount;
    amountLabel_->setText(PXMMarketUtil::currencyString(amount_));
}
