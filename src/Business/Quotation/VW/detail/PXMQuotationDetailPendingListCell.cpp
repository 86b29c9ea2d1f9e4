#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

std::optional<std::string> pendingRowPart(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::shared_ptr<PXMTitleValueNewView> pendingPriceBlock(const char* captionKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto block = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, "--", CommonKit::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor,
        ui::TextAlignment::left, BundleEx::localized(captionKey), ui::Font::system(13), theme.lightTitleColor,
        ui::TextAlignment::left);
    block->setSpacing(2);
    return block;
}

}  // namespace

void PXMQuotationDetailPendingListCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::semibold), theme.titleColor,
                                                  ui::TextAlignment::left);
    sideLabel_ = PXMLabel::labelWithInset({0, 6, 0, 6}, "", theme.increasePriceColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    sideLabel_->layer()->setBorderWidth(theme.separatorHeight);
    sideLabel_->layer()->setCornerRadius(2);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_quotation_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuotationDetailPendingListCell& row, ui::Button&) {
                                   if (row.closeBlock) row.closeBlock();
                               }));
    pendingPriceView_ = pendingPriceBlock("Pending_PendingPrice");
    currentPriceView_ = pendingPriceBlock("Position_CurrentPrice");
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, sideLabel_, closeButton_, pendingPriceView_, currentPriceView_}) {
        contentView()->addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(15);
        make.top().equalTo(*contentView()).offset(10);
        make.height().equalTo(19);
    });
    ui::ConstraintMaker::makeConstraints(*sideLabel_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleLabel_);
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(10);
        make.height().equalTo(15);
    });
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 20});
        make.right().equalTo(*contentView()).offset(-15);
        make.centerY().equalTo(*contentView());
    });
    ui::ConstraintMaker::makeConstraints(*pendingPriceView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(8);
        make.left().equalTo(*contentView()).offset(15);
    });
    ui::ConstraintMaker::makeConstraints(*currentPriceView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*pendingPriceView_);
        make.left().equalTo(ui::rightAnchor(*pendingPriceView_)).offset(15);
        make.right().equalTo(ui::leftAnchor(*closeButton_)).offset(-15);
        make.width().equalTo(*pendingPriceView_);
    });
}

void PXMQuotationDetailPendingListCell::setModel(std::shared_ptr<PXMMetaTraderPendingDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const PXMMetaTraderPendingDTO& order = *model_;
    titleLabel_->setText(SafeStringsJoin({pendingRowPart(order.symbol), " ", pendingRowPart(order.volume), " ",
                                          BundleEx::localized("Deal_Lot")}));
    pendingPriceView_->titleLabel()->setText(order.pendingPrice);
    currentPriceView_->titleLabel()->setText(order.currentPrice);
    currentPriceView_->titleLabel()->setTextColor(PXMMarketUtil::colorWithRise(order.u_RiseType));

    const ui::Color sideColor = PXMMarketUtil::colorWithDirection(order.direction);
    sideLabel_->setText(PXMMarketUtil::sideStringWithDirection(order.direction));
    sideLabel_->setTextColor(sideColor);
    sideLabel_->layer()->setBorderColor(sideColor);
    sideLabel_->setBackgroundColor(sideColor.withAlpha(0.1));
}
