#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"

#include "Business/Other/Share/PXMShareSave.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIView+Snapshot.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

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
    if (snapView) {
        const ui::Size card = snapView->frame().size;
        snapView->setFrame({(width - card.width) / 2, rowTop - kSnapCardRowGap - card.height, card.width, card.height});
    }
    const ui::Size button = saveButton_->frame().size;
    saveButton_->setFrame({width - saveButtonRightMargin - button.width, rowTop - kSnapSaveRowGap - button.height,
                           button.width, button.height});
}

ui::ImagePtr PXMPassOnSnapVC::p_snapshot() const {
    if (!snapView) return nullptr;
    auto& layer = *snapView->layer();
    const double radius = layer.cornerRadius();
    if (radius > 0) layer.setCornerRadius(0);
    auto picture = zt_snapshot(*snapView);
    if (radius > 0) layer.setCornerRadius(radius);
    return picture;
}

void PXMPassOnSnapVC::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, p_snapshot()); }

void PXMPassOnSnapVC::p_saveAction() { savePictureAndSay(p_snapshot(), view()); }
