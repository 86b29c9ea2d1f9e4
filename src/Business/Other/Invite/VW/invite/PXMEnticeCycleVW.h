#pragma once

#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace core {
class Timer;
}
namespace ui {
class CollectionView;
}

// The reward broadcast of the inviter's page: one row of pills drifting
// left at 50 points a second, a point every 0.02 s, without end. After the
// last pill has left on the left the strip travels one more screen width
// and comes back in from the right edge. The user cannot scroll it; it is
// hidden while it has no entries. At most one ticker runs, from the first
// non-empty list until the carousel goes; its ticks go on while the page
// scrolls, since the run loop has no modes that would hold them.
class PXMEnticeCycleVW : public ui::View,
                         public ui::CollectionViewDataSource,
                         public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr int64_t kTickMs = 20;
    static constexpr double kItemSpacing = 25;

    static std::shared_ptr<PXMEnticeCycleVW> create();
    ~PXMEnticeCycleVW() override;

    // Shows the entries (none: hides the carousel) and starts the ticker again.
    void setRewardFlows(std::vector<PXMEnticeRewardFlowDTO> rewardFlows);
    const std::vector<PXMEnticeRewardFlowDTO>& rewardFlows() const { return rewardFlows_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<core::Timer>& timer() const { return timer_; }

    // One tick: a point further left, or back to the right edge once past the end.
    void p_tick();

    void layoutSubviews() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_handleDatas();
    void p_handleTimer();
    const PXMEnticeRewardFlowDTO& flowAt(int index) const;

    std::vector<PXMEnticeRewardFlowDTO> rewardFlows_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<core::Timer> timer_;
};
