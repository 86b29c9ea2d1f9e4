/*
 * Shows the symbol picker in a sheet and imitates a navigation push and pop inside it by moving a
 * page's frame. A picked symbol goes to simulatePushToView2, which slides a new page in; the
 * page's backBlock leads to simulatePop, which slides it out and then removes it. detailView_ owns
 * the current page, while the animation blocks refer to it weakly.
 */
#include "Business/Other/Live/New/View/ORVELZegoQuotationChangeSheet.h"

#include "Business/Other/Live/New/View/ORVELZegoQuotationDetailView.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "core/WeakSelf.h"
#include "ui/window/Screen.h"

namespace {

constexpr unsigned kChangeSheetTopCorners = 1u | 2u;

}  // namespace

std::shared_ptr<ORVELZegoQuotationChangeSheet> ORVELZegoQuotationChangeSheet::sheet() {
    return create<ORVELZegoQuotationChangeSheet>();
}

ui::Size ORVELZegoQuotationChangeSheet::sheetSize() {
    // On a screen of 390 by 844 points this gives 390 by 675.2, in either orientation.
    return ui::Size{zt_shorterSide(), kHeightShare * ui::Screen::main().longerSide()};
}

void ORVELZegoQuotationChangeSheet::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgroundColor(ui::Color::white());
    searchListView_ = PXMMarketChangeSearchListView::initWithSymbolCode(
        std::string(), false, 0, true, true,
        core::weakCallback(this, [](ORVELZegoQuotationChangeSheet& sheet, const std::shared_ptr<PXMSymbolDTO>& symbol) {
            // A pick without a symbol is ignored and the picker stays in front.
            if (symbol) sheet.simulatePushToView2(*symbol);
        }));
    pxm_addChildView(*this, searchListView_);
    const ui::Size size = sheetSize();
    pxm_createMasonries(*searchListView_, [this, size](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
    // The size is written out here and in the rounding rectangle because the constraints above
    // only take effect at layout; the origin is left as it was.
    setFrame(ui::Rect{frame().x(), frame().y(), size.width, size.height});
    zt_addRoundedCorners(*this, kChangeSheetTopCorners, ui::Size{kTopCornerRadius, kTopCornerRadius},
                         ui::Rect{0, 0, size.width, size.height});
}

void ORVELZegoQuotationChangeSheet::simulatePushToView2(const PXMSymbolDTO& symbol) {
    const ui::Size size = sheetSize();
    detailView_ = ORVELZegoQuotationDetailView::initWithCode(symbol.symbolCode.value_or(""), symbol.desc.value_or(""));
    // Starts one sheet width to the right, just outside the sheet, so the animation to x 0 covers
    // the picker from the side.
    detailView_->setFrame(ui::Rect{size.width, 0, size.width, size.height});
    detailView_->backBlock = core::weakCallback(this, [](ORVELZegoQuotationChangeSheet& sheet) { sheet.simulatePop(); });
    addSubview(detailView_);
    // Lays out the page's contents at the starting position, so that the animation below moves a
    // finished page rather than also animating its subviews into place.
    layoutIfNeeded();
    const std::weak_ptr<ORVELZegoQuotationDetailView> page = detailView_;
    ui::View::animate(kSlideSeconds, [page, size] {
        if (const auto shown = page.lock()) shown->setFrame(ui::Rect{0, 0, size.width, size.height});
    });
}

void ORVELZegoQuotationChangeSheet::simulatePop() {
    // Nothing is open, so there is nothing to slide. During a slide out detailView_ is still set,
    // which keeps the page alive until the completion below.
    if (!detailView_) return;
    const ui::Size size = sheetSize();
    const std::weak_ptr<ORVELZegoQuotationDetailView> page = detailView_;
    ui::View::animate(
        kSlideSeconds,
        [page, size] {
            if (const auto shown = page.lock()) shown->setFrame(ui::Rect{size.width, 0, size.width, size.height});
        },
        core::weakCallback(this, [page](ORVELZegoQuotationChangeSheet& sheet, bool) {
            const auto shown = page.lock();
            if (shown) shown->removeFromSuperview();
            // A page opened again meanwhile stays.
            if (sheet.detailView_ == shown) sheet.detailView_.reset();
        }));
}
