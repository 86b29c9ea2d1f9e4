#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"

#include <memory>
#include <optional>

namespace ui {
class CollectionView;
}

// The markets page of a room on air: one card per symbol the host talks
// about, in the record's order, with live prices; a card's buttons open the
// quick ticket for 0.01 lots as an order from the live room. It shows the
// record it was first given and is not refreshed with later ones.
class PXMLiveStreamMarketVC : public PXMCommonPagerChildViewController,
                              public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegateFlowLayout {
public:
    void setModel(const std::optional<PXMLiveStreamDetailModel>& model);
    const std::optional<PXMLiveStreamDetailModel>& model() const { return model_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }

    // What a card's button asks of the quick ticket: side (0 buy, 1 sell)
    // and whether the order is a pending one.
    static std::pair<int64_t, bool> ticketSideAndPending(unsigned action);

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
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    std::size_t symbolCount() const;

    std::optional<PXMLiveStreamDetailModel> model_;
    std::shared_ptr<ui::CollectionView> collection_;
};
