#pragma once

#include "Business/Quotation/Model/PXMCategoryDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class CollectionView;
class ImageView;
class Label;
}  // namespace ui

// The header above a tracking list: for the rising and falling tops a row of
// category chips, and on every page a bar with the type's three column
// titles; the fluctuation page's bar has an information mark that explains
// the list in a sheet. Its type, size and titles are fixed at creation: the
// shorter screen side wide, kHeightWithChips or kHeight high. New chips
// select the first; a tap selects, centres and reports the chip's code,
// also when it was selected already.
class PXMTrackingHeaderVW : public ui::View,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kHeight = 24;
    static constexpr double kHeightWithChips = 58;
    using CategoryBlock = std::function<void(const std::string& categoryCode)>;

    static std::shared_ptr<PXMTrackingHeaderVW> initWithType(const std::string& type);

    const std::string& current() const { return current_; }
    bool showCategory() const { return showCategory_; }
    const std::vector<PXMCategoryDTO>& categoryDataSource() const { return categoryDataSource_; }
    void setCategoryDataSource(std::vector<PXMCategoryDTO> categories);
    const std::optional<PXMCategoryDTO>& currentCategory() const { return currentCategory_; }
    void setCategoryBlock(CategoryBlock block) { categoryBlock_ = std::move(block); }

    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
    const std::shared_ptr<ui::Label>& centerLabel() const { return centerLabel_; }
    const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }
    const std::shared_ptr<ui::View>& infoView() const { return infoView_; }
    const std::shared_ptr<ui::ImageView>& infoImageView() const { return infoImageView_; }

    // Opens the sheet that explains sharp moves.
    void showFluctuationTip();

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

    std::string current_;
    bool showCategory_ = false;
    std::vector<PXMCategoryDTO> categoryDataSource_;
    std::optional<PXMCategoryDTO> currentCategory_;
    CategoryBlock categoryBlock_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> leftLabel_;
    std::shared_ptr<ui::Label> centerLabel_;
    std::shared_ptr<ui::Label> rightLabel_;
    std::shared_ptr<ui::View> infoView_;
    std::shared_ptr<ui::View> infoLine_;
    std::shared_ptr<ui::ImageView> infoImageView_;
};
