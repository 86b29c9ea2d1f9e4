/*
 * Draws one symbol's code over a single line of bid and ask, with a grey strip along the bottom
 * edge. build() makes the labels empty, and each setModel() call rewrites both from the record.
 * Nothing here watches the record, so a new quote shows only after another setModel().
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningHD.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningBand.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"

namespace {

// The title ends at 10 + 20 = 30 and the prices run from 35 to 51. The strip starts at 60 - 5 =
// 55, so 4 stay free above it.
constexpr double kHeaderSide = 15;
constexpr double kHeaderTitleTop = 10;
constexpr double kHeaderTitleHeight = 20;
constexpr double kHeaderPriceGap = 5;
constexpr double kHeaderPriceHeight = 16;
constexpr double kHeaderStrip = 5;
constexpr double kHeaderTitleFont = 15;
constexpr double kHeaderPriceFont = 13;

// One label shows captions and prices in different colours, so each piece carries its own font and
// colour.
ui::AttributedString headerPiece(const std::string& text, const ui::Color& color) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(kHeaderPriceFont);
    attributes.foregroundColor = color;
    return ui::AttributedString(text, attributes);
}

}  // namespace

std::shared_ptr<PXMMarketWarningHD> PXMMarketWarningHD::create() {
    auto header = std::make_shared<PXMMarketWarningHD>(Key{});
    header->build();
    return header;
}

PXMMarketWarningHD::PXMMarketWarningHD(Key) {}

void PXMMarketWarningHD::build() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(ui::Color::white());
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(kHeaderTitleFont, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::left);
    titleL_->setFrame({kHeaderSide, kHeaderTitleTop, width - 2 * kHeaderSide, kHeaderTitleHeight});
    addSubview(titleL_);
    // No text colour is passed, as the pieces made in setModel() bring theirs.
    priceL_ = createACustomStyleLabelWithText("", ui::Font::system(kHeaderPriceFont), ui::TextAlignment::left);
    priceL_->setFrame({kHeaderSide, kHeaderTitleTop + kHeaderTitleHeight + kHeaderPriceGap, width - 2 * kHeaderSide,
                       kHeaderPriceHeight});
    addSubview(priceL_);
    auto strip = std::make_shared<ui::View>(ui::Rect{0, kHeight - kHeaderStrip, width, kHeaderStrip});
    strip->setBackgroundColor(pxm_warningBandColor());
    addSubview(strip);
}

void PXMMarketWarningHD::setModel(std::shared_ptr<PXMSymbolDTO> model) {
    model_ = std::move(model);
    // The null is already stored by now: model() then returns none while the labels still show the
    // previous symbol.
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    titleL_->setText(model_->symbolCode.value_or(""));
    // A bid of 1.0850 and no ask give the bid caption, "1.0850", the ask caption and "--". The
    // space added after the bid parts the two sides, and a "--" is still coloured by its side's
    // rise type.
    ui::AttributedString line = headerPiece(BundleEx::localized("Market_Bid") + ": ", theme.subtitleColor);
    line.append(headerPiece(model_->bid.value_or("--") + " ", PXMMarketUtil::colorWithRise(model_->bidRiseType)));
    line.append(headerPiece(BundleEx::localized("Market_Ask") + ": ", theme.subtitleColor));
    line.append(headerPiece(model_->ask.value_or("--"), PXMMarketUtil::colorWithRise(model_->askRiseType)));
    priceL_->setAttributedText(line);
}
