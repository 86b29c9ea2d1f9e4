/*
 * Lays out one grid cell with constraints and redraws it whenever its gift or its selection
 * changes. pxm_initUI must have run before setModel or setSelected, since both write to the views
 * it creates. Both end in refreshSelection, which works out the look from the stored model and the
 * selected flag, so they may come in either order. The send button passes the stored gift to
 * sendBlock and changes nothing in the cell.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftCell.h"

#include "Extension/UIImage+PureColor.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kGiftCellCorner = 8;
constexpr double kGiftCellIconTop = 8;
constexpr double kGiftCellIconHeight = 50;
constexpr double kGiftCellGap = 5;
constexpr double kGiftCellNameHeight = 15;
constexpr double kGiftCellPriceHeight = 14;
constexpr double kGiftGridSideInsets = 20;
constexpr int kGiftGridColumns = 4;

// Text that does not parse as a color gives black instead of an empty optional.
ui::Color giftCellHex(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

}  // namespace

ui::Size ORVELZegoLiveGiftCell::collectionViewCellItemSize() {
    // The shorter side keeps the width the same in portrait and landscape: a side of 375 gives
    // (375 - 20) / 4 = 88.75.
    return {(zt_shorterSide() - kGiftGridSideInsets) / kGiftGridColumns, kHeight};
}

// Each row hangs from the one above, so the views must be created in this order. In a cell 106
// high the picture takes 8 to 58, the name 63 to 78 and the price 83 to 97.
void ORVELZegoLiveGiftCell::pxm_initUI() {
    ui::View& content = *contentView();
    content.layer()->setCornerRadius(kGiftCellCorner);
    content.setClipsToBounds(true);
    iconImageView_ = std::make_shared<ui::ImageView>();
    iconImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    pxm_addChildView(content, iconImageView_);
    pxm_createMasonries(*iconImageView_, [&content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(content).offset(kGiftCellIconTop);
        make.height().equalTo(kGiftCellIconHeight);
    });
    nameLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                                 giftCellHex("FAFAFA"), ui::TextAlignment::center);
    pxm_addChildView(content, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*iconImageView_)).offset(kGiftCellGap);
        make.height().equalTo(kGiftCellNameHeight);
    });
    priceLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), ui::Color::white(0.6),
                                                  ui::TextAlignment::center);
    pxm_addChildView(content, priceLabel_);
    pxm_createMasonries(*priceLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kGiftCellGap);
        make.height().equalTo(kGiftCellPriceHeight);
    });
    sendButton_ = std::make_shared<ui::Button>();
    sendButton_->setTitle(BundleEx::localized("Btn_Send"), ui::ControlState::normal);
    sendButton_->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    sendButton_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    sendButton_->setBackgroundImage(zt_imageWithPureColor(giftCellHex("BEFA36")), ui::ControlState::normal);
    sendButton_->setHidden(true);
    sendButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveGiftCell& cell, ui::Control&) {
                               // A tap does nothing while the cell has no gift or no sendBlock is
                               // set.
                               if (cell.model_ && cell.sendBlock) cell.sendBlock(*cell.model_);
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(content, sendButton_);
    pxm_createMasonries(*sendButton_, [this, &content](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        // The button starts at the top of the price row and runs to the bottom edge, 83 to 106, so
        // it covers the price when visible. That is why refreshSelection moves the price into the
        // name row.
        make.top().equalTo(*priceLabel_);
    });
}

void ORVELZegoLiveGiftCell::setModel(const ORVELZegoLiveGiftModel& model) {
    model_ = model;
    ui::setRemoteImage(iconImageView_, model.icon, nullptr);
    priceLabel_->setText(PXMMarketUtil::currencyString(model.amount));
    // A reused cell may already be selected when its gift changes, and the name row depends on
    // both, so it is written there and not here.
    refreshSelection();
}

void ORVELZegoLiveGiftCell::setSelected(bool selected) {
    // The base class must take the new value first, because refreshSelection reads it back through
    // isSelected().
    PXMBaseCVCL::setSelected(selected);
    refreshSelection();
}

// Sets the background, name row and button for both states on each call, so nothing is left over
// from the previous gift or selection. A gift without a name shows an empty row.
void ORVELZegoLiveGiftCell::refreshSelection() {
    const bool selected = isSelected();
    contentView()->setBackgroundColor(selected ? giftCellHex("413E3E") : ui::Color::clear());
    const std::string price = PXMMarketUtil::currencyString(model_ ? model_->amount : std::nullopt);
    nameLabel_->setText(selected ? price : (model_ ? model_->name.value_or("") : std::string()));
    sendButton_->setHidden(!selected);
}
