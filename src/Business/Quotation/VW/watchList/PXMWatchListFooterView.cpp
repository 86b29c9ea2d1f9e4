/*
 * Lays out a centred bar with two half-width buttons and passes their taps on to blocks the owner
 * can set or replace at any time. create makes the object first and its subviews second, and the
 * constraints then size them. layoutSubviews finishes the work by arranging the picture and title
 * inside both buttons on each layout pass.
 */
#include "Business/Quotation/VW/watchList/PXMWatchListFooterView.h"

#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

std::shared_ptr<PXMWatchListFooterView> PXMWatchListFooterView::create() {
    return create({0, 0, zt_shorterSide(), kHeight});
}

std::shared_ptr<PXMWatchListFooterView> PXMWatchListFooterView::create(const ui::Rect& frame) {
    // The subviews are built only after make_shared has returned: the button handlers need a weak
    // reference to the footer, and an object held by shared_ptr cannot give one while its
    // constructor still runs.
    auto footer = std::make_shared<PXMWatchListFooterView>(Key{}, frame);
    footer->orvel_setupViews();
    return footer;
}

// Sets only the frame. The container, line and buttons stay null until orvel_setupViews, which is
// why footers are made through create.
PXMWatchListFooterView::PXMWatchListFooterView(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMWatchListFooterView::orvel_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(rowHexColor("FBF6F6"));
    container_->layer()->setCornerRadius(3);
    // The buttons reach the bar's edges, so clipping is what keeps them inside the rounded
    // corners.
    container_->setClipsToBounds(true);
    pxm_addChildView(*this, container_);
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*this);
        // The left inset and the centring together fix the width without a right constraint, as
        // the right gap must equal the left one: a footer 375 wide gets a bar of 375 - 2 * 28 =
        // 319.
        make.left().equalTo(*this).offset(kContainerInset);
        make.centerX().equalTo(*this);
        make.height().equalTo(kContainerHeight);
    });

    centerLine_ = std::make_shared<ui::View>();
    centerLine_->setBackgroundColor(theme.mainColor);
    pxm_addChildView(*container_, centerLine_);
    ui::ConstraintMaker::makeConstraints(*centerLine_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{1, 14});
        make.center().equalTo(*container_);
    });

    const ui::Font font = ui::Font::system(14, ui::FontWeight::medium);
    addButton_ = createACustomStyleButtonWith(BundleEx::localized("Chat_Group_Admin_Add"), theme.mainColor, font,
                                              core::weakCallback(this, [](PXMWatchListFooterView& footer, ui::Button&) {
                                                  // The block is looked up at the moment of the tap,
                                                  // so one set after creation still works. The test is
                                                  // needed because calling an empty std::function
                                                  // throws.
                                                  if (footer.addBlock_) footer.addBlock_();
                                              }));
    addButton_->setImage(ui::Image::named("icon_quotation_add_red"), ui::ControlState::normal);
    pxm_addChildView(*container_, addButton_);
    ui::ConstraintMaker::makeConstraints(*addButton_, [&](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(*container_);
        // Half of the bar, for example 159.5 of 319, which puts the seam between the buttons on
        // the centre line.
        make.width().equalTo(ui::widthAnchor(*container_)).multipliedBy(0.5);
    });

    editButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Edit"), theme.mainColor, font,
                                               core::weakCallback(this, [](PXMWatchListFooterView& footer, ui::Button&) {
                                                   if (footer.editBlock_) footer.editBlock_();
                                               }));
    editButton_->setImage(ui::Image::named("icon_quotation_edit_red"), ui::ControlState::normal);
    pxm_addChildView(*container_, editButton_);
    // Takes its height and width from the add button and is pinned to the right edge, so the add
    // button's share must stay 0.5 for the two to meet without a gap or an overlap.
    ui::ConstraintMaker::makeConstraints(*editButton_, [&](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*addButton_);
        make.width().equalTo(ui::widthAnchor(*addButton_));
        make.right().equalTo(*container_);
    });
}

void PXMWatchListFooterView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Comes after the base class's layout and is repeated on each pass, so the arrangement follows
    // a button whose size has changed.
    adjustAt(*addButton_, KelvaroTitlePosition::right, 5);
    adjustAt(*editButton_, KelvaroTitlePosition::right, 5);
}
