/*
 * Declares a pager page that serves as data source and layout delegate of its own tile collection.
 * The page holds the loaded playbacks and the collection that shows them, and the overrides
 * translate between item indexes and entries of that list.
 */
#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"

#include <memory>
#include <vector>

namespace ui {
// A forward declaration is enough, as the header uses the type only through references and a
// shared_ptr.
class CollectionView;
}

// The playback page of the video room: the six latest playbacks as tiles,
// asked once when the page loads; a tile opens that playback's room.
class PXMLiveStreamPlaybackVC : public PXMCommonPagerChildViewController,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegateFlowLayout {
public:
    // Limits what is shown, not what is loaded. The source file passes it to std::min, which takes
    // its arguments by reference; from C++17 on a static constexpr member needs no separate
    // definition for that.
    static constexpr std::size_t kMaxTiles = 6;

    const std::vector<PXMLiveStreamPlaybackDTO>& playbacks() const { return playbacks_; }
    // Null until viewDidLoad has run, and so is the result of listScrollView().
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void viewDidLoad() override;
    std::shared_ptr<ui::ScrollView> listScrollView() override;

    // ui::CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // ui::CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                              ui::CollectionViewLayout& layout, int section) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                   ui::CollectionViewLayout& layout,
                                                                   int section) override;
    // Called for the placeholder as well, so the index must be checked against playbacks_.
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void p_requestPlaybackList();

    // Empty before the answer and after a failed one; it may hold more entries than kMaxTiles.
    std::vector<PXMLiveStreamPlaybackDTO> playbacks_;
    std::shared_ptr<ui::CollectionView> collection_;
};
