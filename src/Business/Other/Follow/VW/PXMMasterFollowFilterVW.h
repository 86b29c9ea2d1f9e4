#pragma once

#include "Business/Other/Follow/DTO/PXMMasterCategoryFilterDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class CollectionView;
}

// The category panel of the copy-trading feed: one chip per symbol category
// after the chip for all, four to a row. A tap selects that chip alone and
// reports it; the feed hides the panel.
class PXMMasterFollowFilterVW : public ui::View,
                                public ui::CollectionViewDataSource,
                                public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kPanelHeight = 106;

    static std::shared_ptr<PXMMasterFollowFilterVW> create();

    void setModels(std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> models);
    const std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>>& models() const { return models_; }
    void setBlock(std::function<void(const PXMMasterCategoryFilterDTO&)> block) { block_ = std::move(block); }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void layoutSubviews() override;

    // CollectionView overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();

    std::shared_ptr<ui::CollectionView> collection_;
    std::function<void(const PXMMasterCategoryFilterDTO&)> block_;
    std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> models_;
};
