/*
 * Draws a pending order as the shared order header above two captioned prices that stand side by
 * side. pxm_initUI creates and constrains the parts, and must have run before setModel gets a
 * record, because setModel writes straight into them. A tap on the close button goes out through
 * closeBlock; the row itself changes no order.
 */
#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailOrderHeader.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

// The value starts as "--", the same text an empty price gives later, so a row without a record
// looks like one without prices.
std::shared_ptr<PXMTitleValueNewView> pendingPriceBlock(const char* captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto block = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, "--", CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor,
        ui::TextAlignment::left, BundleEx::localized(captionKey), ui::Font::system(13), theme.lightTitleColor,
        ui::TextAlignment::left);
    block->setSpacing(2);
    return block;
}

// A price not known yet (none came with the order, no quote since) shows as "--".
std::string shownPrice(const std::string& price) { return price.empty() ? std::string("--") : price; }

}  // namespace

void PXMQuotationDetailPendingListCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    titleLabel_ = PXMQuotationDetailOrderHeader::makeTitleLabel();
    sideLabel_ = PXMQuotationDetailOrderHeader::makeSideLabel();
    // The row owns the button, so its tap handler refers back weakly; an owning capture would keep
    // both alive. closeBlock is read at the tap, so it may be set or replaced after this setup,
    // and the check matters because calling an empty std::function throws.
    closeButton_ = PXMQuotationDetailOrderHeader::makeCloseButton(
        core::weakCallback(this, [](PXMQuotationDetailPendingListCell& row, ui::Button&) {
            if (row.closeBlock) row.closeBlock();
        }));
    pendingPriceView_ = pendingPriceBlock("Pending_PendingPrice");
    currentPriceView_ = pendingPriceBlock("Position_CurrentPrice");
    // The parts join the content view before any constraint is made, since the constraints relate
    // them to that view and to each other.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, sideLabel_, closeButton_, pendingPriceView_, currentPriceView_}) {
        contentView()->addSubview(part);
    }
    PXMQuotationDetailOrderHeader::layout(*contentView(), *titleLabel_, *sideLabel_, *closeButton_);
    ui::ConstraintMaker::makeConstraints(*pendingPriceView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(8);
        make.left().equalTo(*contentView()).offset(15);
    });
    // Equal widths split what the edges and the button leave: with a content width of 375 that is
    // (375 - 4 * 15 - 20) / 2 = 147.5 for each block.
    ui::ConstraintMaker::makeConstraints(*currentPriceView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*pendingPriceView_);
        make.left().equalTo(ui::rightAnchor(*pendingPriceView_)).offset(15);
        make.right().equalTo(ui::leftAnchor(*closeButton_)).offset(-15);
        make.width().equalTo(*pendingPriceView_);
    });
}

void PXMQuotationDetailPendingListCell::setModel(std::shared_ptr<PXMMetaTraderPendingDTO> model) {
    // The record is stored before the null check, so after a null model() returns null while the
    // labels still show the previous order.
    model_ = std::move(model);
    if (!model_) return;
    const PXMMetaTraderPendingDTO& order = *model_;
    PXMQuotationDetailOrderHeader::show(*titleLabel_, *sideLabel_, order.symbol, order.volume, order.direction);
    pendingPriceView_->titleLabel()->setText(shownPrice(order.pendingPrice));
    currentPriceView_->titleLabel()->setText(shownPrice(order.currentPrice));
    // Only the live price is recoloured; the order price keeps the title colour from its creation.
    currentPriceView_->titleLabel()->setTextColor(PXMMarketUtil::colorWithRise(order.u_RiseType));
}
