/*
 * Draws one closed deal in three steps: pxm_initUI creates the views, setClosePositionModel writes
 * the deal into them, and layoutSubviews measures the texts and places them. The model is kept
 * because the symbol-list notification and the long press read it again later. Frames depend on
 * measured text, so both a new deal and a changed symbol list ask for a new layout. Subclasses
 * shift the title through titleLeft and titleTop, and the other views follow from there.
 */
#include "Business/Trade/VW/Close/PXMClosePositionTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/PXMSymbolSideModel.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kClosedRowInset = 15;
constexpr double kClosedRowTitleHeight = 24;
constexpr double kClosedRowSideGap = 10;
constexpr double kClosedRowSideHeight = 18;
constexpr double kClosedRowPriceHeight = 17;
constexpr double kClosedRowDescGap = 8;

std::shared_ptr<ui::Label> closedRowLabel(const ui::Font& font, const ui::Color& color,
                                          ui::TextAlignment alignment = ui::TextAlignment::left) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

// Only an empty string becomes "--"; a "0" is a real figure and passes unchanged.
std::string closedRowFigure(const std::string& value) { return value.empty() ? std::string("--") : value; }

}  // namespace

void PXMClosePositionTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The tag line is filled again when the symbol list changes, even if the deal stays the same.
    // A new layout has to follow, because the tag line may appear or vanish and the price and time
    // move with it.
    symbolListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMClosePositionTVCL& self, const core::Notification&) {
            self.p_updateTagLeverageAndDesc();
            self.setNeedsLayout();
        }));
    // The block is handed to a view the cell owns, so it holds the cell weakly and locks it for
    // the length of the call.
    addLongPressToShowQuickTranscationWithBlock(
        contentView(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            const auto self = weak.lock();
            // The deal is read at the moment of the press, so a reused cell answers for the deal
            // it shows now. The conditional yields a shared_ptr of its own, which keeps the deal
            // alive until the block returns.
            const auto& deal = self ? self->closePositionModel_ : nullptr;
            if (!deal || deal->symbol.empty()) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(
                deal->symbol, static_cast<int>(PXMMarketUtil::sideWithDirection(deal->openDirection)));
        });
    titleLabel_ = closedRowLabel(ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor);
    sideLabel_ = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    sideLabel_->layer()->setCornerRadius(2);
    profitLabel_ = closedRowLabel(CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.increasePriceColor,
                                  ui::TextAlignment::right);
    priceLabel_ = closedRowLabel(CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.subtitleColor);
    timeLabel_ = closedRowLabel(CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.lightTitleColor);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{titleLabel_, sideLabel_, profitLabel_,
                                                                             priceLabel_, timeLabel_}) {
        contentView()->addSubview(view);
    }
    // The name and the side are no taps of their own: a tap anywhere on the
    // row opens the closed deal, as the list's selection does.
    tagLine_.addTo(*contentView());
    // No deal is set yet at this point, so this puts the tag line in its empty state.
    p_updateTagLeverageAndDesc();
}

void PXMClosePositionTVCL::setClosePositionModel(
    const std::shared_ptr<const PXMMetaTraderClosePositionDTO>& closePositionModel) {
    // A null model changes nothing: the row goes on showing the deal it had.
    if (!closePositionModel) return;
    closePositionModel_ = closePositionModel;
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& deal = *closePositionModel;
    // A symbol "EURUSD" with volume "0.10" gives "EURUSD 0.10" and then the localized lot word;
    // with an empty volume it gives "EURUSD --" and the word.
    titleLabel_->setText(closedRowFigure(deal.symbol) + " " + closedRowFigure(deal.volume) + " " +
                         BundleEx::localized("Deal_Lot"));
    p_updateTagLeverageAndDesc();
    ui::AttributedString price(closedRowFigure(deal.openPrice) + " ");
    // The arrow is part of the text, so it follows the opening price whatever its width and needs
    // no frame of its own.
    price.append(CommonKit::imageToAttributedStringWithImage(ui::Image::named("icon_trade_arrow_right"), {0, -2, 15, 15}));
    price.append(ui::AttributedString(" " + closedRowFigure(deal.closePrice)));
    priceLabel_->setAttributedText(price);
    timeLabel_->setText(PXMDateFormatter::stringFromTimeInteval(deal.closeTime));
    // One colour, chosen by the opening direction, serves the badge's text and border and, at a
    // tenth of its strength, its fill.
    const ui::Color side = PXMMarketUtil::colorWithDirection(deal.openDirection);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(deal.openDirection));
    sideLabel_->setTextColor(side);
    sideLabel_->layer()->setBorderColor(side);
    sideLabel_->setBackgroundColor(side.withAlpha(0.1));
    // Text and colour come from different figures and can disagree: a profit of 2 with a swap of
    // -5 reads as -3 but keeps the colour of 2.
    profitLabel_->setText(PXMMarketUtil::currencyString(deal.u_profit()));
    // The colour tells the deal's own result, before swap; no profit counts as 0.
    profitLabel_->setTextColor(PXMMarketUtil::moneyColor(deal.profit, theme.increasePriceColor));
    setNeedsLayout();
}

// Runs with or without a deal, since the symbol-list notification can come before the first model
// is set.
void PXMClosePositionTVCL::p_updateTagLeverageAndDesc() {
    if (!closePositionModel_) {
        tagLine_.update(std::nullopt, "");
        return;
    }
    tagLine_.update(closePositionModel_->symbol, closePositionModel_->symbolDesc);
}

// The order matters: the profit is measured before the title, whose width it limits, and the time
// before the tag line and the price, which both end short of it.
void PXMClosePositionTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const double left = titleLeft();
    const double top = titleTop();
    // A limit of 1e6 is in effect no limit, so the label reports the size its text wants.
    const ui::Size profit = profitLabel_->sizeThatFits({1e6, 1e6});
    const double titleCentre = top + kClosedRowTitleHeight / 2;
    profitLabel_->setFrame(
        {width - kClosedRowInset - profit.width, titleCentre - profit.height / 2, profit.width, profit.height});
    const ui::Size title = titleLabel_->sizeThatFits({1e6, 1e6});
    // A long title is cut so that the profit keeps its full width. In a row 375 wide with a profit
    // of 80 it gets at most 375 - 15 - 80 - 30 - 10 = 240. The outer max keeps a very narrow row
    // from giving a negative width.
    const double titleWidth =
        std::max(0.0, std::min(title.width, width - left - profit.width - 2 * kClosedRowInset - kClosedRowSideGap));
    titleLabel_->setFrame({left, top, titleWidth, kClosedRowTitleHeight});
    const ui::Size side = sideLabel_->sizeThatFits({1e6, 1e6});
    // The badge follows the title's actual width: a title of 120 starting at 15 puts it at 145.
    // Its centre is the title's, 15 + 12 = 27, so it starts at 18.
    sideLabel_->setFrame({left + titleWidth + kClosedRowSideGap, titleCentre - kClosedRowSideHeight / 2, side.width,
                          kClosedRowSideHeight});

    const double titleBottom = top + kClosedRowTitleHeight;
    const ui::Size time = timeLabel_->sizeThatFits({1e6, 1e6});
    // The last argument keeps the tags off the time's column: with a width of 375 and a time of
    // 120 it is 232, 8 points before the time starts at 240. The result tells whether a tag line
    // takes up room.
    const bool tags = tagLine_.layout(left, titleBottom + PXMTradeSymbolTagLine::kCentreBelowTitle,
                                      width - kClosedRowInset - time.width - kClosedRowDescGap);
    // The price and time row has two possible heights, so the tag line must be laid out before
    // either label is placed.
    const double priceTop =
        titleBottom + (tags ? PXMTradeSymbolTagLine::kBelowTitleWithLine : PXMTradeSymbolTagLine::kBelowTitleWithout);
    const double priceCentre = priceTop + kClosedRowPriceHeight / 2;
    timeLabel_->setFrame({width - kClosedRowInset - time.width, priceCentre - time.height / 2, time.width, time.height});
    // Starts at the row's inset and not at titleLeft, so a title moved right leaves the price
    // where it was. With the same numbers it is 375 - 30 - 120 - 8 = 217 wide and ends at 232.
    priceLabel_->setFrame({kClosedRowInset, priceTop,
                           std::max(0.0, width - 2 * kClosedRowInset - time.width - kClosedRowDescGap),
                           kClosedRowPriceHeight});
}
