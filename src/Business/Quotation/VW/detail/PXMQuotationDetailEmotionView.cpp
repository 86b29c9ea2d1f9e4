/*
 * Stacks a localized title above a ratio bar in a section as wide as the screen's shorter side.
 * create builds both children once, and whoever drives the bar reaches it through progressView.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"

#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kEmotionEdge = 15;
constexpr double kEmotionTitleTop = 10;
constexpr double kEmotionTitleHeight = 18;

}  // namespace

std::shared_ptr<PXMQuotationDetailEmotionView> PXMQuotationDetailEmotionView::create() {
    auto section = std::make_shared<PXMQuotationDetailEmotionView>(Key{});
    section->p_setupViews();
    return section;
}

// Sets only the frame; the title and the bar stay null until p_setupViews, which create calls
// before it returns the section.
PXMQuotationDetailEmotionView::PXMQuotationDetailEmotionView(Key)
    : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

void PXMQuotationDetailEmotionView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Detail_Emotion"),
                                                  ui::Font::system(14, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    progressView_ = PXMBidAskChooseProgressVW::create();
    pxm_addChildView(*this, titleLabel_);
    pxm_addChildView(*this, progressView_);
    pxm_createMasonries(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEmotionEdge);
        make.top().equalTo(*this).offset(kEmotionTitleTop);
        make.height().equalTo(kEmotionTitleHeight);
    });
    // The bar keeps the size it was created with, so it must have its frame by the time create
    // returns. The title covers 10 to 28 of the 77 points, which leaves 49 for a bar pinned to the
    // bottom before the two overlap.
    const ui::Size barSize = progressView_->frame().size;
    pxm_createMasonries(*progressView_, [&](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*this);
        make.size().equalTo(barSize);
    });
}
