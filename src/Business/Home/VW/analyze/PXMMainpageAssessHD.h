#pragma once

#include "Business/Quotation/Model/PXMCategoryDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class CollectionView;
}

// The strip of category chips above the analysis and news lists, as wide
// as the screen's shorter side and 45 points high. A tap selects the chip,
// centres it and reports its code (nothing for a chip without one), also
// when it was selected already. Replacing the chips keeps the selection.
class PXMMainpageAssessHD : public ui::View,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kHeight = 45;
    using FilterBlock = std::function<void(const std::optional<std::string>& categoryCode)>;

    static std::shared_ptr<PXMMainpageAssessHD> create();

    const std::vector<PXMCategoryDTO>& datas() const { return datas_; }
    void setDatas(std::vector<PXMCategoryDTO> datas);
    int64_t selectIndex() const { return selectIndex_; }
    void setFilterBlock(FilterBlock block) { filterBlock_ = std::move(block); }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    void layoutSubviews() override;

    // CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // CollectionViewDelegateFlowLayout overrides:
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                   ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();

    std::vector<PXMCategoryDTO> datas_;
    int64_t selectIndex_ = 0;
    FilterBlock filterBlock_;
    std::shared_ptr<ui::CollectionView> collection_;
};
