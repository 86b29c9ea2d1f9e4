/*
 * Lays out a title on the left, a copy button on the right and the value between them. One
 * optional string holds the state: setValue derives both the shown text and the button's
 * availability from it, and a tap copies that string, not the label's text, which may be cut or a
 * placeholder. Set-up runs once, from create, and leaves the frames to layoutSubviews.
 */
#include "Business/Other/Invite/VW/invite/PXMInviteCodeOrLinkItemView.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Extension/UIButton+Action.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Pasteboard.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr double kItemSide = 15;
constexpr double kItemCopySide = 18;
constexpr double kItemValueGap = 8;
constexpr double kItemTitleRoom = 50;

}  // namespace

std::shared_ptr<PXMInviteCodeOrLinkItemView> PXMInviteCodeOrLinkItemView::create() {
    // A shared pointer owns the view before set-up runs, because the tap handler made there takes
    // a weak reference to it.
    auto view = std::make_shared<PXMInviteCodeOrLinkItemView>();
    view->p_setupViews();
    return view;
}

void PXMInviteCodeOrLinkItemView::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);
    valueLabel_ = std::make_shared<ui::Label>();
    valueLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    valueLabel_->setTextColor(theme.titleColor);
    valueLabel_->setTextAlignment(ui::TextAlignment::right);
    valueLabel_->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    addSubview(valueLabel_);
    ccopyButton_ = std::make_shared<ui::Button>();
    ccopyButton_->setImage(ui::Image::named("icon_invite_copy"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*ccopyButton_, ui::ControlEvents::touchUpInside,
                               [weak = core::weakSelf(this)](ui::Button&) {
                                   if (const auto self = weak.lock()) self->p_copy();
                               });
    addSubview(ccopyButton_);
    setValue(std::nullopt);
}

void PXMInviteCodeOrLinkItemView::setValue(const std::optional<std::string>& value) {
    // Absent and empty are one case from here on: value_ becomes none, so p_copy has nothing to
    // copy even if it is called while the button is disabled.
    const bool known = value && !value->empty();
    value_ = known ? value : std::nullopt;
    valueLabel_->setText(known ? *value : kPlaceholder);
    ccopyButton_->setEnabled(known);
}

void PXMInviteCodeOrLinkItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    const ui::Size title = titleLabel_->intrinsicContentSize();
    titleLabel_->setFrame({kItemSide, (bounds.height() - title.height) / 2, title.width, title.height});
    ccopyButton_->setFrame({bounds.width() - kItemSide - kItemCopySide, (bounds.height() - kItemCopySide) / 2,
                            kItemCopySide, kItemCopySide});
    // In a row 375 wide with a title 60 wide, the button starts at 342, so the value runs from 125
    // to 334 and is 209 wide. A long title shrinks that width to 0, not below.
    const double valueRight = ccopyButton_->frame().minX() - kItemValueGap;
    const double valueLeftMost = titleLabel_->frame().maxX() + kItemTitleRoom;
    // Right-aligned over all the room left, so a new value needs no new layout.
    valueLabel_->setFrame({valueLeftMost, 0, std::max(0.0, valueRight - valueLeftMost), bounds.height()});
}

void PXMInviteCodeOrLinkItemView::p_copy() const {
    if (!value_) return;
    // The copy comes first, so it happens even when there is no current view controller to show
    // the message on.
    core::Pasteboard::general().setString(*value_);
    if (const auto top = CommonKit::currentViewController()) {
        showHUDMessage(*top->view(), BundleEx::localized("Msg_CopySuccess"));
    }
}
