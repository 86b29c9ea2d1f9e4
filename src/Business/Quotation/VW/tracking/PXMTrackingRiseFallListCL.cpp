/*
 * Builds a ranking row, lays it out from the right and keeps its price text current from the quote
 * socket. setModel fills the labels and the line from a shared record and asks for a layout; a
 * matching quote later writes into that same record and redraws just the price text. The change
 * column is filled through the virtual p_handleChg, so a subclass can show another figure.
 * pxm_initUI has to come first, as it creates the views and signs the row up for quotes.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"

#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMSymbolSideModel.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kRankingEdge = 20;
constexpr double kRankingSymbolTop = 8;
constexpr double kRankingSymbolHeight = 19;
constexpr double kRankingPriceGap = 6;
// Distance from the right edge to the end of the trend line. In a content view 375 wide the line
// ends at 268.5 and the change column runs from 273.5 to 355.
constexpr double kRankingLineRight = 106.5;
constexpr double kRankingTextGap = 10;
constexpr double kRankingChangeGap = 5;


}  // namespace

// Passes the raw pointer, because shared_from_this no longer works once destruction has begun.
PXMTrackingRiseFallListCL::~PXMTrackingRiseFallListCL() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMTrackingRiseFallListCL::showPrices(const std::string& bid, const std::string& ask) {
    priceLabel_->setText(bidTitle_ + ": " + bid + " / " + askTitle_ + ": " + ask);
}

void PXMTrackingRiseFallListCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    // Needs the row to be owned by a shared_ptr already, so this cannot move into a constructor.
    PXMMarketSocket::sharedInstance().addDelegate(
        std::dynamic_pointer_cast<PXMTrackingRiseFallListCL>(shared_from_this()));
    const auto weak = core::weakSelf(this);
    // Reads the record at the moment of the press, so a reused row offers the symbol it shows now.
    // The side is 0 on a rise and 1 on a fall; with no row, record or symbol left the result is
    // null.
    addLongPressToShowQuickTranscationWithBlock(contentView(), [weak]() -> std::shared_ptr<PXMSymbolSideModel> {
        const auto cell = weak.lock();
        if (!cell || !cell->model_ || !cell->model_->symbol) return nullptr;
        return PXMSymbolSideModel::modelWithSymbol(*cell->model_->symbol, cell->model_->u_direction ? 0 : 1);
    });
    const auto& theme = PXMThemeManager::sharedManager();
    bidTitle_ = BundleEx::localized("Market_Bid");
    askTitle_ = BundleEx::localized("Market_Ask");
    symbolLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::semibold),
                                        theme.titleColor, ui::TextAlignment::left);
    priceLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13),
                                        theme.subtitleColor, ui::TextAlignment::left);
    priceLabel_->setNumberOfLines(0);
    lineView_ = PXMMarketLineVW::create();
    chgLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::medium),
                                        theme.subtitleColor, ui::TextAlignment::right);
    chgLabel_->setNumberOfLines(0);
    contentView()->addSubview(symbolLabel_);
    contentView()->addSubview(priceLabel_);
    contentView()->addSubview(lineView_);
    contentView()->addSubview(chgLabel_);
}

// The view stays in place, since setModel still hands it values; layoutSubviews sees it hidden,
// gives it no width and lets the texts run further right. Call it after pxm_initUI has created the
// line.
void PXMTrackingRiseFallListCL::hideLine() {
    lineView_->setHidden(true);
    setNeedsLayout();
}

double PXMTrackingRiseFallListCL::chgLeft() const {
    const double lineRight = contentView()->bounds().size.width - kRankingLineRight;
    return lineRight + kRankingChangeGap;
}

void PXMTrackingRiseFallListCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Size size = contentView()->bounds().size;
    const double lineRight = size.width - kRankingLineRight;
    const double lineWidth = lineView_->isHidden() ? 0 : PXMMarketLineVW::kDefaultWidth;
    const double lineLeft = lineRight - lineWidth;
    lineView_->setFrame({lineLeft, (size.height - PXMMarketLineVW::kDefaultHeight) / 2, lineWidth,
                         PXMMarketLineVW::kDefaultHeight});
    // With the line hidden and a width of 375 the texts get 268.5 - 10 - 20 = 238.5; a visible
    // line takes its own width off that. The max keeps a very narrow row from a negative width.
    const double textRoom = std::max(0.0, lineLeft - kRankingTextGap - kRankingEdge);
    symbolLabel_->setFrame({kRankingEdge, kRankingSymbolTop, textRoom, kRankingSymbolHeight});
    const double priceTop = kRankingSymbolTop + kRankingSymbolHeight + kRankingPriceGap;
    const double priceHeight = priceLabel_->sizeThatFits({textRoom, size.height}).height;
    priceLabel_->setFrame({kRankingEdge, priceTop, textRoom, priceHeight});
    const double changeWidth = std::max(0.0, size.width - kRankingEdge - chgLeft());
    const double changeHeight = chgLabel_->sizeThatFits({changeWidth, size.height}).height;
    chgLabel_->setFrame({chgLeft(), (size.height - changeHeight) / 2, changeWidth, changeHeight});
}

// A null record is ignored and the row keeps what it shows. The pointer is stored, not a copy, so
// later quotes reach whoever shares the record.
void PXMTrackingRiseFallListCL::setModel(std::shared_ptr<PXMTrackingListDTO> model) {
    if (!model) return;
    model_ = std::move(model);
    symbolLabel_->setText(model_->symbol.value_or(""));
    showPrices(model_->bidPrice.value_or(""), model_->askPrice.value_or(""));
    // A record without points clears the line, so a reused row never keeps another symbol's.
    lineView_->setValues(model_->u_closes());
    p_handleChg(*model_);
    setNeedsLayout();
}

void PXMTrackingRiseFallListCL::p_handleChg(const PXMTrackingListDTO& model) {
    const auto& theme = PXMThemeManager::sharedManager();
    chgLabel_->setText(model.u_changeText());
    chgLabel_->setTextColor(model.u_direction ? theme.increasePriceColor : theme.decreasePriceColor);
}

void PXMTrackingRiseFallListCL::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || quote.s != model_->symbol) return;
    // Both prices are checked before either is written, so the record never pairs a new bid with
    // an old ask.
    if (!isPlainDecimalText(quote.b) || !isPlainDecimalText(quote.a)) return;
    model_->bidPrice = quote.b;
    model_->askPrice = quote.a;
    showPrices(quote.b, quote.a);
}
