#pragma once

#include "Business/Quotation/Model/PXMCategoryDTO.h"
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

// The filter bar of the invitees' progress page, its section header: three
// chips (all, not completed, completed) over the rounded top edge of the
// white list below. A tap selects the chip, centres it and calls
// filterBlock with the chip's code (the empty text for all), also when the
// chip was selected already. The bar gives itself its frame: as wide as the
// screen's shorter side and 62 high.
class PXMEnticeProgressHeaderVW : public ui::View,
                                  public ui::CollectionViewDataSource,
                                  public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kHeight = 62;
    static constexpr const char* kIncompleteCode = "INCOMPLETE";
    static constexpr const char* kCompletedCode = "COMPLETED";
    using FilterBlock = std::function<void(const std::string& code)>;

    static std::shared_ptr<PXMEnticeProgressHeaderVW> create();

    FilterBlock filterBlock;

    const std::vector<PXMCategoryDTO>& datas() const { return datas_; }
    int64_t selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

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
    void p_setupViews();

    std::shared_ptr<ui::CollectionView> collection_;
    std::vector<PXMCategoryDTO> datas_;
    int64_t selectIndex_ = 0;
};
