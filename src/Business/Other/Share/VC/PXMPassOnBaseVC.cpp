#include "Business/Other/Share/VC/PXMPassOnBaseVC.h"

#include "Info/BundleEx.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "sdk/SocialShare.h"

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
    const double rowTop = bounds.size.height - row.height;
    shareView_->setFrame({0, rowTop, row.width, row.height});
    layoutContent(rowTop);
}

void PXMPassOnBaseVC::sendToPlatform(int platformCode, const sdk::ShareParameters& parameters) {
    sdk::SocialShare::shared().share(platformCode, parameters,
                                     [platformCode](int state, const std::optional<std::string>& error) {
                                         const std::string platform = std::to_string(platformCode);
                                         if (state == sdk::kShareStateSuccess) {
                                             core::Log::info("share", "to platform " + platform + " succeeded");
                                         } else {
                                             core::Log::info("share", "to platform " + platform + " failed: " +
                                                                          error.value_or("no reason given"));
                                         }
                                     });
}

void PXMPassOnBaseVC::presentSystemShareSheet(std::vector<ui::ActivityItem> items) {
    core::dispatchMain(core::weakCallback(this, [items = std::move(items)](PXMPassOnBaseVC& self) {
        const ui::ActivityTitles titles{BundleEx::localized("Btn_Copy"), BundleEx::localized("Btn_Save"),
                                        BundleEx::localized("Btn_Cancel")};
        self.presentViewController(ui::ActivityViewController::create(items, titles), true, nullptr);
    }));
}
