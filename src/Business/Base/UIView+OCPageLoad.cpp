/*
 * Keeps one page-state overlay for a view in a table keyed by that view, while a second table
 * marks the views that must stay in front. Showing finds or creates the overlay, fills it, then
 * raises the marked subviews; dismissing drops the table entry and takes the overlay off the view.
 */
#include "Business/Base/UIView+OCPageLoad.h"

#include "Extension/AssociatedValue.h"
#include "core/WeakSelf.h"

#include <vector>

namespace {

AssociatedValue<ui::View, std::shared_ptr<PXMPageLoadVW>>& pageLoadViews() {
    static AssociatedValue<ui::View, std::shared_ptr<PXMPageLoadVW>> views;
    return views;
}

AssociatedValue<ui::View, bool>& keptAbove() {
    static AssociatedValue<ui::View, bool> views;
    return views;
}

}  // namespace

void showPageLoad(ui::View& view, std::shared_ptr<PXMPageLoadConfig> config,
                  const std::function<void(PXMPageLoadVW&)>& block) {
    std::shared_ptr<PXMPageLoadVW>& overlay = pageLoadViews().get(view.shared_from_this());
    if (!overlay) overlay = PXMPageLoadVW::defaultPageLoadView();
    // The block may dismiss the state and so drop the kept overlay.
    const std::shared_ptr<PXMPageLoadVW> shown = overlay;
    // The overlay refers to the view weakly; a strong capture would let the overlay keep alive the
    // view it covers.
    shown->setDismissHandler([weakView = core::weakSelf(&view)] {
        if (const auto covered = weakView.lock()) dismissPageLoadView(*covered);
    });
    shown->setBackgroundColor(view.backgroundColor());
    shown->showLoadConfig(std::move(config), view);
    // Works on a copy, since raising a subview reorders the list. Going through it in order keeps
    // the marked views' order among themselves.
    const std::vector<std::shared_ptr<ui::View>> subviews = view.subviews();
    for (const auto& subview : subviews) {
        if (keptAbove().find(*subview)) view.bringSubviewToFront(subview.get());
    }
    if (block) block(*shown);
}

void showPageLoad(ui::View& view, std::shared_ptr<PXMPageLoadConfig> config) {
    showPageLoad(view, std::move(config), nullptr);
}

void showPageLoadingView(ui::View& view) { showPageLoad(view, PXMPageLoadConfig::loadingConfig()); }

void dismissPageLoadView(ui::View& view) {
    std::shared_ptr<PXMPageLoadVW>* overlay = pageLoadViews().find(view);
    if (!overlay) return;
    // Holds the overlay past the erase, after which the pointer found above must not be used.
    const std::shared_ptr<PXMPageLoadVW> removed = *overlay;
    pageLoadViews().erase(view);
    if (removed) removed->removeFromSuperview();
}

void keepAbovePageStates(ui::View& bar) { keptAbove().get(bar.shared_from_this()) = true; }

std::shared_ptr<PXMPageLoadVW> pageLoadView(const ui::View& view) {
    std::shared_ptr<PXMPageLoadVW>* overlay = pageLoadViews().find(view);
    return overlay ? *overlay : nullptr;
}
