/*
 * Shows three percentage changes of a symbol, fed from two sources. setModel stores the record,
 * shows its list and starts a repeating timer, whose callback requests a fresh list; answers go
 * through setRiseFallList into the cells. Live quotes bypass the list and rewrite just the day
 * cell, so that cell shows whichever source came last. Both paths check the symbol code against
 * model_ first, which keeps figures of another symbol out.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "net/HttpTask.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kChgEdge = 15;
constexpr double kChgTitleTop = 10;
constexpr double kChgTitleHeight = 18;
constexpr double kChgInfoSize = 14;
constexpr double kChgInfoGap = 5;
constexpr double kChgContainerTop = 10;
constexpr double kChgContainerHeight = 66;
constexpr double kChgCellInset = 8;
constexpr double kChgCellSpacing = 4;
// The list carries its periods by position: index 0 is the 5-minute figure, 1 the 60-minute figure
// and 2 the day.
constexpr std::size_t kChgPeriods = 3;

// The sign alone decides the kind: 0.01 is a rise, -0.01 a fall, and zero has neither.
int64_t riseOfValue(double value) {
    if (value > 0) return PXMMarketUtil::kRiseUp;
    if (value < 0) return PXMMarketUtil::kRiseDown;
    return PXMMarketUtil::kRiseNone;
}

// A percentage text ("1.23") as shown: with "%" and coloured by its sign.
PXMQuotationDetailPriceChgView::Figure percentFigure(const std::string& percent) {
    return {percent + "%", riseOfValue(doubleValueOf(percent))};
}

// The cell's large title is the figure and its smaller text the caption, which is why show writes
// to titleLabel. It starts as "--" in the same colour that show uses for a missing figure.
std::shared_ptr<PXMTitleValueNewView> changeCell(const std::string& caption) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, PXMQuotationDetailPriceChgView::kNoFigure,
        CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.lightTitleColor, ui::TextAlignment::center,
        caption, ui::Font::system(12), theme.subtitleColor, ui::TextAlignment::center);
    cell->setSpacing(kChgCellSpacing);
    return cell;
}

}  // namespace

// Setup waits until make_shared has returned, because no shared_ptr owns the object inside its
// constructor and weak references to it could not be made there. The feed is joined last, so a
// quote finds the cells already built.
std::shared_ptr<PXMQuotationDetailPriceChgView> PXMQuotationDetailPriceChgView::create() {
    auto section = std::make_shared<PXMQuotationDetailPriceChgView>(Key{});
    section->p_setupViews();
    PXMMarketSocket::sharedInstance().addDelegate(section);
    return section;
}

PXMQuotationDetailPriceChgView::PXMQuotationDetailPriceChgView(Key)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

// Undoes what create and setModel started. The feed is given the raw pointer because no shared_ptr
// to this object can be had during destruction. Timer and request may both be null if no record
// was ever set.
PXMQuotationDetailPriceChgView::~PXMQuotationDetailPriceChgView() {
    PXMMarketSocket::sharedInstance().removeDelegate(this);
    if (timer_) timer_->invalidate();
    if (request_) request_->cancel();
}

PXMQuotationDetailPriceChgView::Figure PXMQuotationDetailPriceChgView::volatilityFigure(
    const std::optional<std::string>& volatility) {
    // At two places, as the day's change beside them is, a tie away from zero.
    const auto percent = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, volatility, "100", 2);
    // The product is checked as well as its presence, so a ratio that is no number ends as an
    // uncoloured "--". A ratio of "-0.0123" passes and becomes "-1.23%" with the fall kind.
    if (!percent || !isPlainDecimalText(*percent)) return {kNoFigure, PXMMarketUtil::kRiseNone};
    return percentFigure(*percent);
}

// The bid is tested first, so a bad bid gives "--" even when the close is missing. With the
// rounding stated in the header, a close of 1.1000 and a bid of 1.1050 give 0.004545..., rounded
// up to 0.0046, so 0.46%; a bid of 1.0950 gives -0.45%.
PXMQuotationDetailPriceChgView::Figure PXMQuotationDetailPriceChgView::dayFigure(
    const std::string& bid, const std::optional<std::string>& previousClose) {
    if (!isPlainDecimalText(bid)) return {kNoFigure, PXMMarketUtil::kRiseNone};
    // An empty close is treated like an absent one and leads to "0%"; only a non-empty text that
    // is no number leads to "--".
    const bool hasClose = previousClose && !previousClose->empty();
    if (hasClose && !isPlainDecimalText(*previousClose)) return {kNoFigure, PXMMarketUtil::kRiseNone};
    // Never a division by a zero close: the day then counts as unchanged.
    if (!hasClose || PXMMarketUtil::compare("0", previousClose) == 0) return percentFigure("0");
    // The same figure as the page's price line above it.
    return percentFigure(PXMMarketUtil::dayChange(bid, previousClose, 0).percent);
}

void PXMQuotationDetailPriceChgView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Detail_Chg"),
                                                  ui::Font::system(14, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    infoImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_info"));
    addAction(infoImageView_,
              core::weakCallback(this, [](PXMQuotationDetailPriceChgView& self, ui::GestureRecognizer&) {
                  self.p_showInfo();
              }));
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    setCorner(*container_, 4);
    const std::string minutes = BundleEx::localized("Minutes");
    five_minutes_ = changeCell("5 " + minutes);
    sixty_minutes_ = changeCell("60 " + minutes);
    today_ = changeCell(BundleEx::localized("Calendar_Today"));
    pxm_addChildView(*this, titleLabel_);
    pxm_addChildView(*this, infoImageView_);
    pxm_addChildView(*this, container_);
    // The cells are children of the container, not of the section, so their insets are measured
    // from its edges.
    for (const auto& cell : {five_minutes_, sixty_minutes_, today_}) pxm_addChildView(*container_, cell);

    pxm_createMasonries(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kChgEdge);
        make.top().equalTo(*this).offset(kChgTitleTop);
        make.height().equalTo(kChgTitleHeight);
    });
    pxm_createMasonries(*infoImageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kChgInfoSize, kChgInfoSize});
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(kChgInfoGap);
        make.centerY().equalTo(*titleLabel_);
    });
    pxm_createMasonries(*container_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kChgEdge);
        make.right().equalTo(*this).offset(-kChgEdge);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kChgContainerTop);
        make.height().equalTo(kChgContainerHeight);
    });
    // Four insets are taken off: one at each end and one in each gap between cells. On a 375-wide
    // screen this is (375 - 30 - 32) / 3, about 104.3; the outer cells sit 8 from the container's
    // edges, and centring the middle cell leaves 8 on both sides of it.
    const double cellWidth = (zt_shorterSide() - 2 * kChgEdge - 4 * kChgCellInset) / 3;
    pxm_createMasonries(*five_minutes_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kChgCellInset);
        make.width().equalTo(cellWidth);
        make.centerY().equalTo(*container_);
    });
    pxm_createMasonries(*sixty_minutes_, [&](ui::ConstraintMaker& make) {
        make.center().equalTo(*container_);
        make.width().equalTo(cellWidth);
    });
    pxm_createMasonries(*today_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*container_).offset(-kChgCellInset);
        make.width().equalTo(cellWidth);
        make.centerY().equalTo(*container_);
    });
}

void PXMQuotationDetailPriceChgView::p_showInfo() {
    const auto sheet = PXMCommonTextSTVW::viewWithTitle(BundleEx::localized("Market_Detail_Chg"),
                                                        BundleEx::localized("Market_Detail_Chg_Desc"));
    sheet->showSheetViewStyleOnParentController(PXMRouter::currentViewController());
}

// The "--" test compares the text itself, so a missing figure is drawn in the light title colour,
// while a real "0%" takes the market colour for no change.
void PXMQuotationDetailPriceChgView::show(PXMTitleValueNewView& cell, const Figure& figure) {
    cell.titleLabel()->setText(figure.text);
    cell.titleLabel()->setTextColor(figure.text == kNoFigure ? PXMThemeManager::sharedManager().lightTitleColor
                                                             : PXMMarketUtil::colorWithRise(figure.rise));
}

// model_ is replaced first because the list request reads the symbol from it. With a null record
// the timer still runs, but every tick returns early in requestRiseFallList.
void PXMQuotationDetailPriceChgView::setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    model_ = std::move(model);
    setRiseFallList(model_ ? model_->priceRiseFallList : std::vector<PXMSymbolPriceRiseFallDTO>{});
    // The old timer has to stop before its pointer is overwritten, or two refresh cycles could run
    // side by side.
    if (timer_) timer_->invalidate();
    timer_ = core::Timer::schedule(kRefreshMs, true, weak_from_this(),
                                   core::weakCallback(this, [](PXMQuotationDetailPriceChgView& self, core::Timer&) {
                                       self.requestRiseFallList();
                                   }));
    // Firing by hand sends the first request now; otherwise it would wait for the first interval
    // to pass.
    timer_->fire();
}

void PXMQuotationDetailPriceChgView::requestRiseFallList() {
    if (!model_ || !model_->symbolCode || model_->symbolCode->empty()) return;
    // The code is copied so that the callback can compare the symbol it asked for with the one
    // shown when the answer arrives.
    const std::string code = *model_->symbolCode;
    // At most one request is kept: a new tick or a new record replaces the one still running.
    if (request_) request_->cancel();
    request_ = PXMMarketNetwork::getRiseFallListWithModelClass(
        PXMResponseResult::modelClass<PXMSymbolPriceRiseFallDTO>(), code,
        core::weakCallback(this, [code](PXMQuotationDetailPriceChgView& self, const PXMResponseResult& result) {
            // An answer for a symbol no longer shown is dropped.
            if (!result.isSuccess() || !self.model_ || self.model_->symbolCode != code) return;
            // A failed answer never gets here, so the cells keep their figures until a later tick
            // succeeds. The records are copied by value into the list that the view then owns.
            std::vector<PXMSymbolPriceRiseFallDTO> list;
            for (const auto& record : result.records<PXMSymbolPriceRiseFallDTO>()) list.push_back(*record);
            self.setRiseFallList(std::move(list));
        }));
}

void PXMQuotationDetailPriceChgView::setRiseFallList(std::vector<PXMSymbolPriceRiseFallDTO> list) {
    riseFallList_ = std::move(list);
    // This check also guards the fixed indexes below. A list of any other length, such as the
    // empty one for a null record, leaves the cells as they were.
    if (riseFallList_.size() != kChgPeriods) return;
    show(*five_minutes_, volatilityFigure(riseFallList_[0].volatility));
    show(*sixty_minutes_, volatilityFigure(riseFallList_[1].volatility));
    show(*today_, volatilityFigure(riseFallList_[2].volatility));
}

// Both prices must be readable although the day figure uses only the bid, so a frame with just one
// good price is ignored as a whole.
void PXMQuotationDetailPriceChgView::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || !model_->symbolCode || quote.s != *model_->symbolCode) return;
    // A frame with a broken price changes nothing.
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    const auto& day = model_->symbolTradeDetailsDTO;
    // Without day details the close is absent and the figure becomes "0%". riseFallList_ is not
    // touched, so it still holds the server's day value.
    show(*today_, dayFigure(quote.b, day ? day->c : std::nullopt));
}
