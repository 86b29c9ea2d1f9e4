/*
 * Draws one price range as a horizontal bar with the low and high prices below it, a caption
 * between them and a marker above showing where the current price lies. setModel turns a period
 * into label texts and a marker offset, and placeMarker turns that offset into a frame. The other
 * parts are held by constraints, so the marker alone has to be put back after each layout pass.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeItemView.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/Model/PXMSymbolPriceRiseFallDTO.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

// The bar's top is derived from this height: 9 plus a gap of 1 puts it at 10, and its 6 points of
// height end at 16.
constexpr ui::Size kRangeMarkerSize{11.3, 9};
constexpr double kRangeBarTop = 1;
constexpr double kRangeBarHeight = 6;
constexpr double kRangeBarRadius = 1;
constexpr double kRangePriceTop = 6;
constexpr double kRangeCaptionHeight = 16;
constexpr double kRangeCaptionRadius = 3;
constexpr const char* kRangeCaptionBackground = "EBEFFF";
constexpr const char* kRangeNoFigure = "--";

// The price as a plain decimal text, or none when the server gave no number.
std::optional<double> rangePrice(const std::optional<std::string>& price) {
    // Parsing happens only after the text check, so a malformed price becomes none and is not
    // mistaken for a real price of zero.
    if (!price || !isPlainDecimalText(*price)) return std::nullopt;
    return doubleValueOf(*price);
}

std::string rangePriceText(const std::optional<std::string>& price) {
    const auto value = rangePrice(price);
    return value ? zt_decimalNumberString(*value) : kRangeNoFigure;
}

}  // namespace

// The child views are built after construction, so callers receive a row that is ready for
// setModel.
std::shared_ptr<PXMQuotationDetailPriceRangeItemView> PXMQuotationDetailPriceRangeItemView::viewWithTitle(
    const std::string& title, ui::ImagePtr locationImage, const ui::Color& indicatorColor) {
    auto row = std::make_shared<PXMQuotationDetailPriceRangeItemView>(Key{}, title, std::move(locationImage),
                                                                      indicatorColor);
    row->p_setupViews();
    return row;
}

PXMQuotationDetailPriceRangeItemView::PXMQuotationDetailPriceRangeItemView(Key, std::string title,
                                                                           ui::ImagePtr locationImage,
                                                                           const ui::Color& indicatorColor)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)),
      title_(std::move(title)),
      indicatorImage_(std::move(locationImage)),
      indicatorColor_(indicatorColor) {}

// The length comes from the screen and not from the laid-out bar, so an offset can be computed
// before any layout has run. It matches the bar as long as the row is as wide as the screen's
// shorter side, which is the width the constructor gives it.
double PXMQuotationDetailPriceRangeItemView::barLength() { return zt_shorterSide() - 2 * kEdge; }

// Maps the current price linearly onto the bar: with low 100, high 120, current 105 and length 300
// the offset is 5 / 20 * 300 = 75. None means that no position can be given, and setModel then
// leaves the marker alone.
std::optional<double> PXMQuotationDetailPriceRangeItemView::markerOffset(const PXMSymbolPriceRiseFallDTO& period,
                                                                         double length) {
    const auto low = rangePrice(period.minPrice());
    const auto high = rangePrice(period.maxPrice());
    const auto current = rangePrice(period.currentPrice());
    if (!low || !high || !current) return std::nullopt;
    const double span = *high - *low;
    // Equal low and high would divide by zero, and a range without width has no position to show.
    if (span == 0) return std::nullopt;
    const double offset = (*current - *low) / span * length;
    // A current price below the low, such as 95 in a range from 100 to 120, gives a negative
    // offset and so no position.
    if (offset < 0) return std::nullopt;
    return offset;
}

void PXMQuotationDetailPriceRangeItemView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    indicatorImageView_ = std::make_shared<ui::ImageView>(indicatorImage_);
    indicatorView_ = std::make_shared<ui::View>();
    indicatorView_->setBackgroundColor(indicatorColor_);
    setCorner(*indicatorView_, kRangeBarRadius);
    minLabel_ = createACustomStyleLabelWithText("0", CommonKit::numberFontWithFontName("Roboto-Regular", 12),
                                                theme.titleColor, ui::TextAlignment::left);
    maxLabel_ = createACustomStyleLabelWithText("0", CommonKit::numberFontWithFontName("Roboto-Regular", 12),
                                                theme.titleColor, ui::TextAlignment::right);
    titleLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 5, 0, 5}, title_, theme.mainColor, ui::Font::system(10),
                                           ui::TextAlignment::center);
    // fromHex returns an optional, so white stands in if the text cannot be read as a colour.
    titleLabel_->setBackgroundColor(ui::Color::fromHex(kRangeCaptionBackground).value_or(ui::Color::white()));
    setCorner(*titleLabel_, kRangeCaptionRadius);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{indicatorImageView_, indicatorView_,
                                                                            minLabel_, maxLabel_, titleLabel_}) {
        pxm_addChildView(*this, part);
    }

    pxm_createMasonries(*indicatorView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEdge);
        make.right().equalTo(*this).offset(-kEdge);
        make.height().equalTo(kRangeBarHeight);
        make.top().equalTo(*this).offset(kRangeMarkerSize.height + kRangeBarTop);
    });
    // Gives the marker its first frame from the initial offset, before any period has been set.
    placeMarker();
    pxm_createMasonries(*minLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*indicatorView_);
        make.top().equalTo(ui::bottomAnchor(*indicatorView_)).offset(kRangePriceTop);
    });
    pxm_createMasonries(*maxLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*indicatorView_);
        make.top().equalTo(*minLabel_);
    });
    pxm_createMasonries(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.height().equalTo(kRangeCaptionHeight);
        make.centerX().equalTo(*this);
        make.centerY().equalTo(*maxLabel_);
    });
}

void PXMQuotationDetailPriceRangeItemView::setModel(const PXMSymbolPriceRiseFallDTO& period) {
    // The raw price is compared with the one last shown, so an unchanged price costs no formatting
    // or label update. Low and high are checked separately because either can move alone.
    if (shownMin_ != period.minPrice()) {
        shownMin_ = period.minPrice();
        minLabel_->setText(rangePriceText(period.minPrice()));
    }
    if (shownMax_ != period.maxPrice()) {
        shownMax_ = period.maxPrice();
        maxLabel_->setText(rangePriceText(period.maxPrice()));
    }
    const auto offset = markerOffset(period, barLength());
    // With no new offset the marker stays at its last place, even if the labels have just changed.
    if (!offset || *offset == markerOffset_) return;
    markerOffset_ = *offset;
    placeMarker();
}

// The base pass runs first so that the marker's frame is the last one written.
void PXMQuotationDetailPriceRangeItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    placeMarker();
}

// The offset marks the marker's centre, hence half its width, 5.65, is taken off: an offset of 0
// centres it on the bar's left end.
void PXMQuotationDetailPriceRangeItemView::placeMarker() {
    // The bar's left end is fixed at the edge inset, whatever the layout.
    indicatorImageView_->setFrame(ui::Rect(kEdge + markerOffset_ - kRangeMarkerSize.width / 2, 0,
                                           kRangeMarkerSize.width, kRangeMarkerSize.height));
}
