#pragma once

#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct PXMCategorySymbolDTO;
namespace ui {
class CollectionView;
class Label;
class Switch;
}  // namespace ui

// The top of all alerts: the alert-push switch, and the category chips that
// narrow the list ("All" first, then the categories cached when the block
// was made). A flip of the switch goes to statusBlock; a tap on a chip, the
// chosen one too, chooses it and goes to block.
class PXMMarketWarningAllTopVW : public ui::View,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegateFlowLayout {
    struct Key {};

public:
    using CategoryBlock = std::function<void(const std::shared_ptr<PXMCategorySymbolDTO>& category)>;
    using StatusBlock = std::function<void(bool on)>;
    static constexpr double kHeight = 84;
    static constexpr double kChipRowHeight = 38;
    static constexpr double kSwitchScale = 0.6;

    static std::shared_ptr<PXMMarketWarningAllTopVW> create();
    explicit PXMMarketWarningAllTopVW(Key);

    const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& dataSource() const { return dataSource_; }
    std::size_t selectIndex() const { return selectIndex_; }
    const std::shared_ptr<PXMCategorySymbolDTO>& currentModel() const { return currentModel_; }
    bool on() const { return on_; }
    // Sets the switch without calling statusBlock.
    void setOn(bool on);
    void setBlock(CategoryBlock block) { block_ = std::move(block); }
    void setStatusBlock(StatusBlock block) { statusBlock_ = std::move(block); }
    const std::shared_ptr<ui::Switch>& aSwitch() const { return aSwitch_; }
    const std::shared_ptr<ui::CollectionView>& chips() const { return chips_; }

    // CollectionView overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                   ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void build();
    void buildSwitchLine();
    void buildChips();

    std::vector<std::shared_ptr<PXMCategorySymbolDTO>> dataSource_;
    std::size_t selectIndex_ = 0;
    std::shared_ptr<PXMCategorySymbolDTO> currentModel_;
    bool on_ = false;
    CategoryBlock block_;
    StatusBlock statusBlock_;
    std::shared_ptr<ui::Switch> aSwitch_;
    std::shared_ptr<ui::CollectionView> chips_;
};
