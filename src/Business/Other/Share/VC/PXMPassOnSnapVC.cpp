/*
 * Shows the caller's snapView above the target row with a save button, and sends p_snapshot's
 * picture both to the targets and to the album. Fitting the card to the screen changes its
 * transform and centre but not its bounds, which is what lets the picture keep the card's full
 * size. Without a snapView the sheet still opens, and p_snapshot returns null.
 */
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"

#include "Business/Other/Share/PXMShareSave.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIView+Snapshot.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kSnapCardRowGap = 60;
constexpr double kSnapSaveRowGap = 28;

}  // namespace

void PXMPassOnSnapVC::setupContent() {
    if (snapView) view()->addSubview(snapView);
    saveButton_ = makeShareSaveButton(core::weakCallback(this, [](PXMPassOnSnapVC& self) { self.p_saveAction(); }));
    view()->addSubview(saveButton_);
}

void PXMPassOnSnapVC::layoutContent(double rowTop) {
    const double width = view()->bounds().size.width;
    if (snapView) p_placeSnapView(rowTop);
    const ui::Size button = saveButton_->frame().size;
    saveButton_->setFrame({width - saveButtonRightMargin - button.width, rowTop - kSnapSaveRowGap - button.height,
                           button.width, button.height});
}

void PXMPassOnSnapVC::p_placeSnapView(double rowTop) {
    // The card keeps its own size (the picture is taken at that size) and
    // is shown smaller, never cut, when it is taller or wider than the room
    // between the status bar and the target row.
    const ui::Size card = snapView->bounds().size;
    // A card without a size has nothing to show and would make the divisions below divide by zero.
    if (card.width <= 0 || card.height <= 0) return;
    const double width = view()->bounds().size.width;
    const double bottom = rowTop - kSnapCardRowGap;
    const double room = bottom - safeAreaInsets().top;
    // A card of 300 × 600 with room 480 and width 375 gives min(0.8, 1.25) = 0.8. The clamp keeps
    // a small card from growing and a negative room from mirroring the card.
    const double scale = std::clamp(std::min(room / card.height, width / card.width), 0.0, 1.0);
    snapView->setTransform(ui::AffineTransform::makeScale(scale, scale));
    // Scaling works about the centre, so half the scaled height is taken off to set the lower edge
    // on bottom: 540 - 600 * 0.8 / 2 = 300.
    snapView->setCenter({width / 2, bottom - card.height * scale / 2});
}

ui::ImagePtr PXMPassOnSnapVC::p_snapshot() const {
    if (!snapView) return nullptr;
    auto& layer = *snapView->layer();
    const double radius = layer.cornerRadius();
    // The radius is taken off the live layer for the drawing only, and must be put back before
    // returning, or the card on screen would lose its rounding.
    if (radius > 0) layer.setCornerRadius(0);
    auto picture = zt_snapshot(*snapView);
    if (radius > 0) layer.setCornerRadius(radius);
    return picture;
}

void PXMPassOnSnapVC::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, p_snapshot()); }

void PXMPassOnSnapVC::p_saveAction() { savePictureAndSay(p_snapshot(), view()); }
