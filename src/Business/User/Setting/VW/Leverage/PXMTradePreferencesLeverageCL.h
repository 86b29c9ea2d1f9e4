#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class CollectionView;
class Label;
}  // namespace ui

struct PXMLeverageDTO;

// The trade preferences' leverage row: the title, then the account's
// leverage choices as tiles, four to a line, the present one highlighted. A
// tap on another tile hands its choice to leverageChangeBlock; the
// highlight moves only when a reloaded list marks another choice current.
class PXMTradePreferencesLeverageCL : public PXMBaseTVCL,
                                      public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegate {
public:
    using LeverageChangeBlock = std::function<void(const std::shared_ptr<PXMLeverageDTO>& choice)>;
    static constexpr double kTitleBand = 44;
    static constexpr double kTileHeight = 25;
    static constexpr double kTileSpacing = 15;
    static constexpr double kBottomMargin = 15;
    static constexpr int kTilesPerLine = 4;

    using PXMBaseTVCL::PXMBaseTVCL;

    // The row's height for n choices: a title band, whole lines of tiles
    // (one line even with none) and the bottom margin.
    static double calculateRowHeightWithItemCount(long count);

    void pxm_initUI() override;

    const std::vector<std::shared_ptr<PXMLeverageDTO>>& datasource() const { return datasource_; }
    void setDatasource(std::vector<std::shared_ptr<PXMLeverageDTO>> datasource);
    void setLeverageChangeBlock(LeverageChangeBlock block) { leverageChangeBlock_ = std::move(block); }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    // CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    std::vector<std::shared_ptr<PXMLeverageDTO>> datasource_;
    LeverageChangeBlock leverageChangeBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
};
