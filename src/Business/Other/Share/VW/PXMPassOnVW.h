#pragma once

#include "Business/Other/Share/Model/PXMShareItemModel.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The bottom panel of every share sheet: a title, a strip of the share
// targets this machine has (in type order; More always) and a cancel
// button. It shares nothing itself: a tap on a target hands its type to
// shareBlock and leaves the row as it is; cancel calls unshareBlock. The
// list is fixed when the row is made. The row's frame gives its size:
// the screen's shorter side by 154 points and the bottom safe area.
class PXMPassOnVW : public ui::View,
                    public ui::CollectionViewDataSource,
                    public ui::CollectionViewDelegateFlowLayout {
public:
    using ShareBlock = std::function<void(uint64_t type)>;
    using UnshareBlock = std::function<void()>;

    static std::shared_ptr<PXMPassOnVW> create();

    // Takes Instagram off the row; the others close up to the left.
    void removeInstagram();

    void setShareBlock(ShareBlock block) { shareBlock_ = std::move(block); }
    void setUnshareBlock(UnshareBlock block) { unshareBlock_ = std::move(block); }

    const std::vector<PXMShareItemModel>& datas() const { return datas_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }

    void layoutSubviews() override;

    // CollectionViewDataSource overrides:
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    // CollectionViewDelegateFlowLayout overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_handleDatas();
    void p_setupViews();

    std::vector<PXMShareItemModel> datas_;
    ShareBlock shareBlock_;
    UnshareBlock unshareBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::Button> cancelButton_;
};
