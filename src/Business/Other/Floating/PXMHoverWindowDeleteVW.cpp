/*
 * Stacks a round backdrop and a button used as a plain picture, both built once in the
 * constructor. Afterwards only the backdrop's colour changes, through setHighlighted.
 */
#include "Business/Other/Floating/PXMHoverWindowDeleteVW.h"

#include "Extension/UIButton+OCNEdgeInset.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

namespace {

// Must stay a text that Color::fromHex can read, because setHighlighted dereferences the result
// unchecked.
constexpr const char* kDeleteZoneHighlightHex = "FF1911";
constexpr double kDeleteZoneDiscAlpha = 0.5;
constexpr double kDeleteZoneTitleSize = 10;
constexpr double kDeleteZoneTitleGap = 7.5;

}  // namespace

PXMHoverWindowDeleteVW::PXMHoverWindowDeleteVW() : ui::View(ui::Rect(0, 0, kWidth, kHeight)) {
    setBackgroundColor(ui::Color::clear());
    // The disc is 220 points high in a zone of 100, so its lower 120 points reach beyond the
    // zone's bounds.
    setClipsToBounds(false);
    // A disc twice the zone's height: its top shows as a dome over the bottom edge.
    circleView_ = std::make_shared<ui::View>(ui::Rect(0, 0, kWidth, kWidth));
    circleView_->setBackgroundColor(ui::Color::black(kDeleteZoneDiscAlpha));
    // Half the side, 110 points, makes the square view a full circle.
    circleView_->layer()->setCornerRadius(kWidth / 2);
    circleView_->setClipsToBounds(true);
    addSubview(circleView_);
    deleteB_ = std::make_shared<ui::Button>();
    deleteB_->setFrame(bounds());
    deleteB_->setTitle(BundleEx::localized("Float_Window_Delete"), ui::ControlState::normal);
    deleteB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    deleteB_->setImage(ui::Image::named("icon_float_window_delete"), ui::ControlState::normal);
    deleteB_->titleLabel()->setFont(ui::Font::system(kDeleteZoneTitleSize));
    // A picture, not a control: the dragged window is what deletes.
    deleteB_->setUserInteractionEnabled(false);
    // Comes after the title, image and font, which are what it arranges.
    zt_verticalCenterImageAndTitle(*deleteB_, kDeleteZoneTitleGap);
    addSubview(deleteB_);
}

void PXMHoverWindowDeleteVW::setHighlighted(bool highlighted) {
    // A drag reports its position again and again; an unchanged state costs no repaint.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    circleView_->setBackgroundColor(highlighted
                                        ? ui::Color::fromHex(kDeleteZoneHighlightHex)->withAlpha(kDeleteZoneDiscAlpha)
                                        : ui::Color::black(kDeleteZoneDiscAlpha));
}
