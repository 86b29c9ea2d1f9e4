/*
 * Stacks three sections from top to bottom and passes a detail record on to the lower two.
 * create() builds the sections before it returns the panel, so setModel can rely on them being
 * there. The sentiment section gets no record here and is reached through emotionView().
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"

#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/View+Constraints.h"

std::shared_ptr<PXMMarketDetailEmotionPriceVW> PXMMarketDetailEmotionPriceVW::create() {
    auto panel = std::make_shared<PXMMarketDetailEmotionPriceVW>(Key{});
    panel->p_setupViews();
    return panel;
}

PXMMarketDetailEmotionPriceVW::PXMMarketDetailEmotionPriceVW(Key)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

void PXMMarketDetailEmotionPriceVW::p_setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    emotionView_ = PXMQuotationDetailEmotionView::create();
    chgView_ = PXMQuotationDetailPriceChgView::create();
    rangeView_ = PXMQuotationDetailPriceRangeView::create();
    // The section placed before the current one; null on the first pass, which pins that section
    // to the panel's top instead.
    std::shared_ptr<ui::View> above;
    for (const std::shared_ptr<ui::View>& section : std::initializer_list<std::shared_ptr<ui::View>>{
             emotionView_, chgView_, rangeView_}) {
        pxm_addChildView(*this, section);
        // Each section's own frame size becomes its size constraint, so a section must have its
        // final size when its create() returns.
        const ui::Size size = section->frame().size;
        pxm_createMasonries(*section, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(*this);
            if (above) {
                make.top().equalTo(ui::bottomAnchor(*above)).offset(kGap);
            } else {
                make.top().equalTo(*this);
            }
            make.size().equalTo(size);
        });
        above = section;
    }
}

void PXMMarketDetailEmotionPriceVW::setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model) {
    if (!model) return;
    model_ = std::move(model);
    // Passes the member because the parameter was moved from on the line before.
    chgView_->setModel(model_);
    rangeView_->setModel(model_);
}
