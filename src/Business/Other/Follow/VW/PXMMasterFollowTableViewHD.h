#pragma once

#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class CollectionView;
}

// The strip above the copy-trading feed: the category chip, which asks the
// feed to open its category panel, then the four sort options. A sort tap
// reports the feed's sort key; tapping the selected option again clears the
// highlight and sorts by time.
class PXMMasterFollowTableViewHD : public ui::View,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kStripHeight = 44;

    static std::shared_ptr<PXMMasterFollowTableViewHD> create();

    // The sort key of an option number: "TIME", "PROFIT", "PEOPLE", "SCORE"; "" for others.
    static std::string filterType(uint64_t type);

    void setCatBlock(std::function<void(const PXMMasterFilterDTO&)> block) { catBlock_ = std::move(block); }
    void setBlock(std::function<void(const std::string&)> block) { block_ = std::move(block); }
    // Puts model in place of the category chip.
    void updateModel(const std::shared_ptr<PXMMasterFilterDTO>& model);

    const std::vector<std::shared_ptr<PXMMasterFilterDTO>>& dataSource() const { return dataSource_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void layoutSubviews() override;

    // CollectionView overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                   ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void reloadAndCentre(const ui::IndexPath& indexPath);

    std::function<void(const PXMMasterFilterDTO&)> catBlock_;
    std::function<void(const std::string&)> block_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::vector<std::shared_ptr<PXMMasterFilterDTO>> dataSource_;
};
