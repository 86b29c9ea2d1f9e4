/*
 * Fills the trend-line row: code and day change on top, the mini line and the two price tiles
 * below. pxm_initUI creates the parts, places them through layoutParts and adds the long press; it
 * has to run before the first setSymbolModel, which writes straight into those parts.
 * setSymbolModel stores the symbol and then calls fillTile for each side, and fillTile reads the
 * market state back from symbolModel_. priceChange feeds both the text and the colour of the day
 * change, so the two agree.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kLineRowHeight = 90;
constexpr double kLineSideMargin = 15;      // on the design width
constexpr double kTileWidth = 75;   // on the design width
constexpr double kTileHeight = 38;
constexpr double kLineWidth = 150;  // on the design width

// Two lines are allowed because fillTile joins the caption and the price with a line break; a
// single line would lose the price.
std::shared_ptr<PXMLabel> tile() {
    auto label = PXMLabel::labelWithInset({0, 5, 0, 5}, "", PXMThemeManager::sharedManager().lightTitleColor,
                                          CommonKit::numberFontWithFontName("Roboto-Medium", 13),
                                          ui::TextAlignment::center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->layer()->setCornerRadius(4);
    label->setClipsToBounds(true);
    label->setNumberOfLines(2);
    return label;
}

// bid − previous close at the symbol's price decimals.
std::string priceChange(const PXMSymbolDTO& symbol) {
    // A symbol without a price scale is calculated at 0 decimals, and when the subtraction gives
    // no result the change is "0", so callers always get a text they can compare.
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, symbol.bid, ValueText(symbol.yc),
                                              static_cast<int16_t>(symbol.priceScale.value_or(0)))
        .value_or("0");
}

}  // namespace

std::string PXMSymbolListStyleLineCL::changeText(const PXMSymbolDTO& symbol) {
    const std::string change = priceChange(symbol);
    // Only a gain needs a sign added. With a bid of 1.10500, a previous close of 1.10000 and 5
    // decimals the change is 0.00500 and gets "+"; zero and losses are left as they come from the
    // subtraction.
    const std::string sign = PXMMarketUtil::compare(change, "0") > 0 ? "+" : "";
    return sign + change + " " + symbol.u_amplitude();
}

void PXMSymbolListStyleLineCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    pxm_addChildView(*contentView(), container_);
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    chgLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 13),
                                                theme.lightTitleColor, ui::TextAlignment::left);
    closeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_closed"));
    askLabel_ = tile();
    bidLabel_ = tile();
    lineView_ = PXMMarketLineVW::create(ui::Rect(0, 0, rowScaled(kLineWidth), kTileHeight));
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, chgLabel_, closeImageView_, askLabel_, bidLabel_, lineView_}) {
        pxm_addChildView(*container_, part);
    }
    // layoutParts needs every part created and added to the container, and it reads the line's
    // size from the frame given above.
    layoutParts();
    addLongPressToShowQuickTranscationWithBlock(
        contentView(), [weak = core::weakSelf(this)]() -> std::shared_ptr<PXMSymbolSideModel> {
            // The row is held weakly, as the block is attached to the row's own content view. The
            // symbol is looked up on each press, so a reused row offers the symbol it shows now.
            const auto row = weak.lock();
            if (!row || !row->symbolModel_ || !row->symbolModel_->symbolCode) return nullptr;
            return PXMSymbolSideModel::modelWithSymbol(*row->symbolModel_->symbolCode, PXMMarketUtil::kSideSell);
        });
}

void PXMSymbolListStyleLineCL::layoutParts() {
    const double margin = rowScaled(kLineSideMargin);
    // The container is pinned to the top with a fixed height and does not fill the content view.
    // In a taller row, such as the subclass with the positions panel, these parts stay within the
    // first 90 points. The value has to match tableViewRowHeight.
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*contentView());
        make.height().equalTo(kLineRowHeight);
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(margin);
        make.top().equalTo(*container_).offset(10);
        make.height().equalTo(20);
    });
    ui::ConstraintMaker::makeConstraints(*chgLabel_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleLabel_);
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(5);
    });
    ui::ConstraintMaker::makeConstraints(*closeImageView_,
                                         [&](ui::ConstraintMaker& make) { make.left().top().equalTo(*container_); });
    ui::ConstraintMaker::makeConstraints(*askLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-margin);
        make.height().equalTo(kTileHeight);
        make.bottom().equalTo(*container_).offset(-12);
        make.width().equalTo(rowScaled(kTileWidth));
    });
    // Size and bottom edge are copied from the ask tile, so a change to that tile carries over to
    // this one.
    ui::ConstraintMaker::makeConstraints(*bidLabel_, [&](ui::ConstraintMaker& make) {
        make.width().height().bottom().equalTo(*askLabel_);
        make.right().equalTo(ui::leftAnchor(*askLabel_)).offset(-margin);
    });
    ui::ConstraintMaker::makeConstraints(*lineView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*titleLabel_));
        make.centerY().equalTo(*askLabel_);
        make.size().equalTo(lineView_->frame().size);
    });
}

// The caption over the price, both in the side's colour, on the tint of that colour.
void PXMSymbolListStyleLineCL::fillTile(PXMLabel& tile, const char* captionKey,
                                        const std::optional<std::string>& price, int64_t riseType) const {
    const auto& theme = PXMThemeManager::sharedManager();
    // symbolModel_ must already be set here; setSymbolModel stores it before the first call.
    const bool trading = symbolModel_->tradeOpen;
    const ui::Color color =
        trading ? PXMMarketUtil::colorWithRise(riseType, theme.lightTitleColor) : theme.lightTitleColor;
    ui::AttributedString text(BundleEx::localized(captionKey) + "\n",
                              {.font = CommonKit::numberFontWithFontName("Roboto-Regular", 9),
                               .foregroundColor = color});
    // A missing price still leaves the caption and its line break, so the tile keeps its caption
    // with an empty second line.
    text.append(ui::AttributedString(
        price.value_or(""), {.font = CommonKit::numberFontWithFontName("Roboto-Medium", 13), .foregroundColor = color}));
    tile.setAttributedText(text);
    // When trading, the tint is derived from the side's own rise type. Otherwise the tile takes
    // the theme's background colour, so a tile reused from an open market loses its old tint.
    tile.setBackgroundColor(trading ? backgroundColorWithColor(PXMMarketUtil::colorWithRise(riseType))
                                    : theme.backgroundColor);
}

void PXMSymbolListStyleLineCL::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) {
    if (!symbolModel) return;
    symbolModel_ = std::move(symbolModel);
    const PXMSymbolDTO& symbol = *symbolModel_;
    titleLabel_->setText(symbol.symbolCode.value_or(""));
    fillTile(*bidLabel_, "Market_Bid", symbol.bid, symbol.bidRiseType);
    fillTile(*askLabel_, "Market_Ask", symbol.ask, symbol.askRiseType);
    closeImageView_->setHidden(symbol.tradeOpen);
    lineView_->setModel(symbolModel_);
    chgLabel_->setText(changeText(symbol));
    // The colour follows the sign of the price change and, unlike the tiles, does not depend on
    // whether the market is open.
    chgLabel_->setTextColor(
        PXMMarketUtil::figureColor(priceChange(symbol), PXMThemeManager::sharedManager().lightTitleColor));
}
