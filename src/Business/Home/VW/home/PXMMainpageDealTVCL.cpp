/*
 * Shows the profit posts through a rolling view that asks for item views and has them filled by
 * index from profits_. pxm_initUI() has to run before setProfits() or a layout, since both use
 * cycle_ unchecked. Taps travel the other way, from the rolling view through a weak callback to
 * the owner's block.
 */
#include "Business/Home/VW/home/PXMMainpageDealTVCL.h"

#include "Business/Home/VW/home/PXMMainpageDealCVCL.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/view/Layer.h"
#include "ui/kit/RollingCycleView.h"

namespace {

constexpr double kStripInset = 15;
constexpr double kStripRadius = 3;

}  // namespace

void PXMMainpageDealTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    bgContentView_ = std::make_shared<ui::View>();
    bgContentView_->setBackgroundColor(theme.backgroundColor);
    bgContentView_->layer()->setCornerRadius(kStripRadius);
    bgContentView_->setClipsToBounds(true);
    contentView()->addSubview(bgContentView_);
    cycle_ = ui::RollingCycleView::create(
        kRollIntervalMs, [] { return std::static_pointer_cast<ui::View>(PXMMainpageDealCVCL::create()); },
        [this](ui::View& item, int index) {
            // An index past the end of the current list leaves the item's content as it is instead
            // of reading outside profits_.
            if (index < static_cast<int>(profits_.size())) {
                static_cast<PXMMainpageDealCVCL&>(item).setModel(profits_[static_cast<std::size_t>(index)]);
            }
        });
    cycle_->setBackgroundColor(theme.darkBackgroundColor);
    cycle_->setTapHandler(core::weakCallback(this, [](PXMMainpageDealTVCL& self, int index) {
        // The block is looked up at the moment of the tap, so it may be set or replaced after the
        // views are built; without one a tap does nothing.
        if (self.block_) self.block_(index);
    }));
    bgContentView_->addSubview(cycle_);
}

void PXMMainpageDealTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width - 2 * kStripInset;
    bgContentView_->setFrame(ui::Rect{kStripInset, 0, width, tableViewRowHeight()});
    cycle_->setFrame(ui::Rect{0, 0, width, tableViewRowHeight()});
}

void PXMMainpageDealTVCL::setProfits(std::vector<PXMProfitPostDTO> profits) {
    if (profits.empty()) return;
    // The list is replaced before the count is passed on, so that a fill set off by setItemCount()
    // already reads the new posts.
    profits_ = std::move(profits);
    cycle_->setItemCount(static_cast<int>(profits_.size()));
}

void PXMMainpageDealTVCL::adjustWhenControllerViewWillAppera() { cycle_->adjustWhenControllerViewWillAppear(); }
