/*
 * Steps a sort order on with each tap and shows it through the button's selected state and image.
 * The tap handler runs advanceType, which updates type_, the selection and the image before it
 * tells the block, so the block sees a button already in its new state. Layout arranges title and
 * image again only when their widths change.
 */
#include "Business/Common/View/PXMSortButton.h"

#include "Extension/UIButton+OCNEdgeInset.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <array>

namespace {

constexpr double kTitleFontSize = 13;
// The selected-state image of each type.
constexpr std::array<const char*, 3> kTypeImageNames{"icon_share_sort", "icon_share_sort_1", "icon_share_sort_2"};

}  // namespace

std::shared_ptr<PXMSortButton> PXMSortButton::create() {
    // The button must be owned by a shared pointer before setupButton takes a weak reference to
    // it.
    auto button = std::make_shared<PXMSortButton>();
    button->setupButton();
    return button;
}

void PXMSortButton::setupButton() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    titleLabel()->setFont(ui::Font::system(kTitleFontSize));
    setTitleColor(theme.titleColor, ui::ControlState::normal);
    setTitleColor(theme.mainColor, ui::ControlState::selected);
    setImage(ui::Image::named(kTypeImageNames[kTypeNone]), ui::ControlState::normal);
    const auto weakSelf = core::weakSelf(this);
    addTarget(
        [weakSelf](ui::Control&) {
            if (auto self = weakSelf.lock()) self->advanceType();
        },
        ui::ControlEvents::touchUpInside);
}

void PXMSortButton::advanceType() {
    // Wraps by the number of images, so 0, 1, 2 is followed by 0; the image list needs one entry
    // for each type, in the order of their values.
    type_ = (type_ + 1) % kTypeImageNames.size();
    setSelected(type_ != kTypeNone);
    setImage(ui::Image::named(kTypeImageNames[type_]), ui::ControlState::selected);
    if (typeChangedBlock_) typeChangedBlock_(type_);
}

void PXMSortButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    const ui::Size widths{titleLabel()->frame().width(), imageView()->frame().width()};
    // Arranging marks the button for layout again; arranging only when the
    // widths change keeps that from repeating on every pass.
    if (widths == arrangedWidths_) return;
    // Stored before arranging, so a later pass with the same widths returns early.
    arrangedWidths_ = widths;
    zt_horizontalCenterTitleAndImage(*this, 0);
    ui::Button::layoutSubviews();
}
