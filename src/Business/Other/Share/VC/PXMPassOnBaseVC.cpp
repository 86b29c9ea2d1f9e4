/*
 * Gives share sheets their common frame: a dimmed background, a row of targets along the bottom
 * and the space above it for the content. Loading creates the row and then calls setupContent;
 * each layout pass places the row first and passes its top to layoutContent.
 */
#include "Business/Other/Share/VC/PXMPassOnBaseVC.h"

#include "core/WeakSelf.h"

// This style keeps the presenting screen visible beneath, so the translucent black dims it.
PXMPassOnBaseVC::PXMPassOnBaseVC() { setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen); }

void PXMPassOnBaseVC::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black(0.6));
    p_setupShareView();
    setupContent();
}

void PXMPassOnBaseVC::p_setupShareView() {
    shareView_ = PXMPassOnVW::create();
    if (!offersInstagram()) shareView_->removeInstagram();
    shareView_->setUnshareBlock(core::weakCallback(this, [](PXMPassOnBaseVC& self) {
        self.dismissViewController(false, nullptr);
    }));
    shareView_->setShareBlock(core::weakCallback(this, [](PXMPassOnBaseVC& self, uint64_t type) {
        self.p_shareAction(type);
    }));
    view()->addSubview(shareView_);
}

void PXMPassOnBaseVC::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const ui::Size row = shareView_->frame().size;
    // The row keeps its own size: in a view 800 high, a row of 200 starts at 600.
    const double rowTop = bounds.size.height - row.height;
    shareView_->setFrame({0, rowTop, row.width, row.height});
    layoutContent(rowTop);
}
