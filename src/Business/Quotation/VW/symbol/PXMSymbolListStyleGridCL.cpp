/*
 * Builds one table row of three fixed-size cards and hands each card its symbol. pxm_initUI
 * creates and pins the cards, and it must run before setSymbolArray, which dereferences every
 * entry of cards_. After that a refill changes only symbols and visibility; no card is created or
 * laid out again.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kSideMargin = 15;  // on the design width
constexpr double kCardGap = 10;
constexpr double kCardTop = 10;

}  // namespace

// Adding kCardsPerRow - 1 before the integer division rounds up: 7 symbols give 9 / 3 = 3 rows,
// and 0 symbols give 2 / 3 = 0.
int PXMSymbolListStyleGridCL::rowCount(std::size_t symbolCount) {
    return static_cast<int>((symbolCount + kCardsPerRow - 1) / kCardsPerRow);
}

void PXMSymbolListStyleGridCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    const double margin = rowScaled(kSideMargin);
    // With a shorter side of 375 and a margin of 15 this is (375 - 30 - 20) / 3, about 108.3. The
    // gaps are not constrained below; they follow from this width.
    const double width = (zt_shorterSide() - 2 * margin - 2 * kCardGap) / kCardsPerRow;
    for (auto& card : cards_) {
        card = PXMSymbolListStyleGridVW::create(ui::Rect(0, 0, width, PXMSymbolListStyleGridVW::kCardHeight));
        pxm_addChildView(*contentView(), card);
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        ui::ConstraintMaker::makeConstraints(*cards_[i], [&](ui::ConstraintMaker& make) {
            make.top().equalTo(*contentView()).offset(kCardTop);
            make.size().equalTo(ui::Size{width, PXMSymbolListStyleGridVW::kCardHeight});
            if (i == 0) make.left().equalTo(*contentView()).offset(margin);
            if (i == 1) make.centerX().equalTo(*contentView());
            if (i == 2) make.right().equalTo(*contentView()).offset(-margin);
        });
    }
}

void PXMSymbolListStyleGridCL::setSymbolArray(std::optional<SymbolList> symbolArray) {
    symbolArray_ = std::move(symbolArray);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const bool has = symbolArray_ && i < symbolArray_->size();
        if (symbolArray_) cards_[i]->setHidden(!has);
        cards_[i]->setSymbolModel(has ? (*symbolArray_)[i] : nullptr);
    }
}
