/*
 * Builds the range section and keeps its price line and three period rows in step with the detail
 * record. A record from the page and a live quote take the same path: the quote handler writes the
 * new price into the shared record, then calls setModel(), which repaints the line and hands each
 * row its period. Instances come from create(), since setModel() needs the subviews built there as
 * soon as it has a record to show.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeView.h"

#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeItemView.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kRangeEdge = 15;
constexpr double kRangeTitleTop = 10;
constexpr double kRangeTitleHeight = 18;
constexpr double kRangeCaptionTop = 8;
constexpr double kQuotationDetailPriceRangeViewRangeCaptionHeight = 17;
constexpr double kRangeCurrentGap = 4;
constexpr double kRangeLegendTop = 8;
constexpr double kRangeLegendHeight = 16;
// The first row starts 85 below the section's top: 10 + 18 + 8 + 17 + 8 + 16 + 8.
constexpr double kRangeFirstRowTop = 8;
constexpr double kRangeRowGap = 15;
constexpr std::size_t kRangePeriods = 3;
constexpr const char* kQuotationDetailPriceRangeViewRangeNoFigure = "--";

}  // namespace

// Registration takes a shared pointer, which does not exist yet while the constructor runs, so it
// happens here. A quote arriving before the subviews are built would be dropped, as there is no
// record yet.
std::shared_ptr<PXMQuotationDetailPriceRangeView> PXMQuotationDetailPriceRangeView::create() {
    auto section = std::make_shared<PXMQuotationDetailPriceRangeView>(Key{});
    PXMMarketSocket::sharedInstance().addDelegate(section);
    section->p_setupViews();
    return section;
}

PXMQuotationDetailPriceRangeView::PXMQuotationDetailPriceRangeView(Key)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

// Unregisters by raw address: once destruction has begun, no shared pointer to this object can be
// obtained.
PXMQuotationDetailPriceRangeView::~PXMQuotationDetailPriceRangeView() {
    PXMMarketSocket::sharedInstance().removeDelegate(this);
}

void PXMQuotationDetailPriceRangeView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Detail_Price_Range"),
                                                  ui::Font::system(14, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    currentPriceTextLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Position_CurrentPrice"),
                                                             ui::Font::system(13), theme.titleColor,
                                                             ui::TextAlignment::left);
    currentPriceLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 13),
                                                         theme.subtitleColor, ui::TextAlignment::left);
    lowestLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Setting_Min"), ui::Font::system(12),
                                                   theme.lightTitleColor, ui::TextAlignment::left);
    highestLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Deal_Setting_Max"), ui::Font::system(12),
                                                    theme.lightTitleColor, ui::TextAlignment::right);
    const std::string minutes = BundleEx::localized("Minutes");
    // The rows take the theme's main colour at 0.3, 0.6 and full strength, so it deepens from 5
    // minutes to today.
    five_minutes_ = PXMQuotationDetailPriceRangeItemView::viewWithTitle(
        "5 " + minutes, ui::Image::named("icon_quotation_location_1"), theme.mainColor.withAlpha(0.3));
    sixty_minutes_ = PXMQuotationDetailPriceRangeItemView::viewWithTitle(
        "60 " + minutes, ui::Image::named("icon_quotation_location_2"), theme.mainColor.withAlpha(0.6));
    today_ = PXMQuotationDetailPriceRangeItemView::viewWithTitle(
        BundleEx::localized("Calendar_Today"), ui::Image::named("icon_quotation_location_3"), theme.mainColor);
    // The element type is spelled out because labels and rows have different pointer types, from
    // which none could be deduced.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, currentPriceTextLabel_, currentPriceLabel_, lowestLabel_, highestLabel_, five_minutes_,
             sixty_minutes_, today_}) {
        pxm_addChildView(*this, part);
    }

    pxm_createMasonries(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRangeEdge);
        make.top().equalTo(*this).offset(kRangeTitleTop);
        make.height().equalTo(kRangeTitleHeight);
    });
    pxm_createMasonries(*currentPriceTextLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRangeEdge);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kRangeCaptionTop);
        make.height().equalTo(kQuotationDetailPriceRangeViewRangeCaptionHeight);
    });
    pxm_createMasonries(*currentPriceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*currentPriceTextLabel_)).offset(kRangeCurrentGap);
        make.centerY().height().equalTo(*currentPriceTextLabel_);
    });
    pxm_createMasonries(*lowestLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kRangeEdge);
        make.top().equalTo(ui::bottomAnchor(*currentPriceTextLabel_)).offset(kRangeLegendTop);
        make.height().equalTo(kRangeLegendHeight);
    });
    pxm_createMasonries(*highestLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kRangeEdge);
        make.top().height().equalTo(*lowestLabel_);
    });
    // The size the first row was built with is used for all three. Each row hangs from the one
    // above: the first 8 below the legend, the others 15 below the previous row.
    const ui::Size rowSize = five_minutes_->frame().size;
    std::shared_ptr<ui::View> above = lowestLabel_;
    double gap = kRangeFirstRowTop;
    for (const auto& row : {five_minutes_, sixty_minutes_, today_}) {
        pxm_createMasonries(*row, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(*this);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(gap);
            make.size().equalTo(rowSize);
        });
        above = row;
        gap = kRangeRowGap;
    }
}

// Without a record the section keeps its last figures, and quotes are ignored until the next
// record arrives.
void PXMQuotationDetailPriceRangeView::setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    showCurrentPrice();
    const auto& periods = model_->priceRiseFallList;
    // Rows are matched by position: 5 minutes, 60 minutes, today. With another count the rows keep
    // what they show, though the price line has already been refreshed.
    if (periods.size() != kRangePeriods) return;
    five_minutes_->setModel(periods[0]);
    sixty_minutes_->setModel(periods[1]);
    today_->setModel(periods[2]);
}

// Expects model_ to be set, which setModel() checks before calling. The first period speaks for
// the section, since a live quote gives every period the same current price. Without periods the
// label keeps its text.
void PXMQuotationDetailPriceRangeView::showCurrentPrice() {
    const auto& periods = model_->priceRiseFallList;
    if (periods.empty()) return;
    const auto& current = periods.front().currentPrice();
    // Checked before the conversion, so a missing or broken price shows as "--" in the neutral
    // colour and not as a number.
    if (!current || !isPlainDecimalText(*current)) {
        currentPriceLabel_->setText(kQuotationDetailPriceRangeViewRangeNoFigure);
        currentPriceLabel_->setTextColor(PXMMarketUtil::colorWithRise(PXMMarketUtil::kRiseNone));
        return;
    }
    const double price = doubleValueOf(*current);
    currentPriceLabel_->setText(zt_decimalNumberString(price));
    const auto& day = model_->symbolTradeDetailsDTO;
    // A price of 1.1050 against 1.1000 here counts as a rise, equal figures as neither. With no
    // figure the comparison is with 0.
    const double close = day && day->c ? doubleValueOf(*day->c) : 0;
    const int64_t rise = price > close ? PXMMarketUtil::kRiseUp
                                       : (price < close ? PXMMarketUtil::kRiseDown : PXMMarketUtil::kRiseNone);
    currentPriceLabel_->setTextColor(PXMMarketUtil::colorWithRise(rise));
}

void PXMQuotationDetailPriceRangeView::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || !model_->symbolCode || quote.s != *model_->symbolCode) return;
    // A frame with a broken price changes nothing.
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    // Taken by reference, so that the price lands in the record and not in a copy of the period.
    for (auto& period : model_->priceRiseFallList) period.setCurrentPrice(quote.b);
    setModel(model_);
}
