/*
 * Builds a rounded card with three number-over-caption columns and refills the numbers when the
 * trading-account service reports new capital. pxm_initUI creates the views, registers the row
 * with the shared service and then sends the service's current capital through the same callback
 * that later changes use, so one path leads from data to labels. layoutSubviews places the views
 * by hand from the content view's bounds and reads no account data. The destructor ends the
 * registration that pxm_initUI began.
 */
#include "Business/Other/Quel/VW/Quel/PXMTopUpCapitalTVCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kCardTopBottom = 5;
constexpr double kCardSide = 13;
constexpr double kCardRadius = 6;
constexpr double kEdge = 15;
constexpr double kTopUpCapitalTitleHeight = 20;
constexpr double kMarkHeight = 16;
constexpr double kColumnGap = 10;
constexpr double kColumnsTop = 20;
constexpr double kColumnHeight = 35;
constexpr const char* kZeroMoney = "0.00";

// The "--" stands until the capital callback first writes the number. Number and caption take the
// same alignment, so they stay lined up at the left, centre or right of their column.
std::shared_ptr<PXMTTitleValueVW> column(const std::string& captionKey, ui::TextAlignment alignment) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The number on top, its caption under it.
    return PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionVertical, "--",
                                               ui::Font::system(14, ui::FontWeight::bold), theme.titleColor, alignment,
                                               BundleEx::localized(captionKey),
                                               ui::Font::system(11, ui::FontWeight::medium),
                                               theme.titleColor.withAlpha(0.6), alignment);
}

}  // namespace

// The service is given the raw pointer because shared_from_this can no longer yield an owner once
// destruction has begun.
PXMTopUpCapitalTVCL::~PXMTopUpCapitalTVCL() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMTopUpCapitalTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The shadow has a view of its own because bgView_ clips to its bounds, which would cut off a
    // shadow drawn by its own layer. It is added first so that it lies beneath the card.
    shadowView_ = std::make_shared<ui::View>();
    shadowView_->setBackgroundColor(contentView()->backgroundColor().value_or(theme.backgroundColor));
    shadowView_->layer()->setCornerRadius(kCardRadius);
    shadowView_->layer()->setShadowColor(theme.titleColor.withAlpha(0.1));
    shadowView_->layer()->setShadowOffset(ui::Size{0, 0});
    shadowView_->layer()->setShadowOpacity(1);
    shadowView_->layer()->setShadowRadius(kCardRadius);
    contentView()->addSubview(shadowView_);
    bgView_ = std::make_shared<ui::View>();
    bgView_->setBackgroundColor(theme.backgroundColor);
    bgView_->layer()->setCornerRadius(kCardRadius);
    bgView_->setClipsToBounds(true);
    contentView()->addSubview(bgView_);

    const std::string title = BundleEx::localized("Deposit_TradingAccount");
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title);
    titleLabel_->setFont(ui::Font::system(16));
    titleLabel_->setTextColor(theme.titleColor);
    bgView_->addSubview(titleLabel_);
    markLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 5, 0, 5}, title, theme.themeTextColor, ui::Font::system(12),
                                          ui::TextAlignment::center);
    markLabel_->setBackgroundColor(theme.mainColor);
    markLabel_->layer()->setCornerRadius(kMarkHeight / 2);
    markLabel_->setClipsToBounds(true);
    bgView_->addSubview(markLabel_);
    totalProfitView_ = column("Capital_TotalProfit", ui::TextAlignment::left);
    totalEquityView_ = column("Capital_TotalEquity", ui::TextAlignment::center);
    marginLevelView_ = column("Capital_MarginLevel", ui::TextAlignment::right);
    for (const auto& view : {totalProfitView_, totalEquityView_, marginLevelView_}) bgView_->addSubview(view);

    auto& service = PXMMetaTraderACTManager::shardManager();
    // shared_from_this needs a row already owned by a shared_ptr, so pxm_initUI must not run from
    // a constructor. The columns exist by now, since the callback writes to them without checking.
    service.addDelegate(std::static_pointer_cast<PXMTopUpCapitalTVCL>(shared_from_this()));
    // Fills the columns at once instead of waiting for the next change; a null capital is accepted
    // here.
    onMTAccountManagerCapitalChanged(service.capitalModel());
}

void PXMTopUpCapitalTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    // Both views take the same frame, so the shadow follows the card's outline.
    const ui::Rect card{kCardSide, kCardTopBottom, bounds.size.width - 2 * kCardSide,
                        bounds.size.height - 2 * kCardTopBottom};
    shadowView_->setFrame(card);
    bgView_->setFrame(card);
    titleLabel_->setFrame(ui::Rect{kEdge, kEdge, card.size.width / 2, kTopUpCapitalTitleHeight});
    // The mark is as wide as its text needs and is anchored to the right edge, so a longer
    // translation grows to the left.
    const double markWidth = markLabel_->sizeThatFits(ui::Size{card.size.width, kMarkHeight}).width;
    markLabel_->setFrame(ui::Rect{card.size.width - kEdge - markWidth, kEdge + (kTopUpCapitalTitleHeight - kMarkHeight) / 2,
                                  markWidth, kMarkHeight});
    // Two edges and two gaps come off before the split: a card 349 wide gives (349 - 30 - 20) / 3,
    // about 99.7 a column, and the third column ends at 334, 15 short of the edge.
    const double columnWidth = (card.size.width - 2 * kEdge - 2 * kColumnGap) / 3;
    // The columns start at 15 + 20 + 20 = 55 and end at 90. With a row of 120 the card is 110
    // high, which leaves 20 below them; check tableViewRowHeight when changing these heights.
    const double top = kEdge + kTopUpCapitalTitleHeight + kColumnsTop;
    double x = kEdge;
    for (const auto& view : {totalProfitView_, totalEquityView_, marginLevelView_}) {
        view->setFrame(ui::Rect{x, top, columnWidth, kColumnHeight});
        x += columnWidth + kColumnGap;
    }
}

void PXMTopUpCapitalTVCL::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Taken once because both the text and its colour depend on it. A missing account and a
    // missing profit both arrive here as no value.
    const std::optional<std::string> profit = capital ? capital->floatProfitLoss : std::nullopt;
    totalProfitView_->titleLabel()->setText(PXMMarketUtil::currencyString(profit, kZeroMoney));
    totalProfitView_->titleLabel()->setTextColor(PXMMarketUtil::moneyColor(profit, theme.titleColor));
    totalEquityView_->titleLabel()->setText(
        PXMMarketUtil::currencyString(capital ? capital->equity : std::nullopt, kZeroMoney));
    marginLevelView_->titleLabel()->setText(
        PXMMarketUtil::marginLevelPercentFormmate(capital ? capital->marginLevel : std::nullopt));
}
