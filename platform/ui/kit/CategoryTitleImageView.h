#pragma once

#include "ui/kit/CategoryTitleImageCellModel.h"
#include "ui/kit/CategoryTitleView.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// A title bar whose items carry a picture beside, above, below or instead
// of their titles. The per-item lists run parallel to the titles; an entry
// missing from a list, or empty, leaves that item without it. Which picture source an
// item uses is CategoryTitleImageCellModel's rule.
class CategoryTitleImageView : public CategoryTitleView {
public:
    using CategoryTitleView::CategoryTitleView;

    // CategoryTitleImageType values; missing ones are leftImage.
    std::vector<int> imageTypes;
    std::vector<std::string> imageInfoArray;
    std::vector<std::string> selectedImageInfoArray;
    CategoryTitleImageCellModel::LoadImageBlock loadImageBlock;
    std::vector<std::string> imageNames;
    std::vector<std::string> selectedImageNames;
    std::vector<std::string> imageURLs;
    std::vector<std::string> selectedImageURLs;
    CategoryTitleImageCellModel::LoadImageURLCallback loadImageCallback;
    Size imageSize{20, 20};
    double titleImageSpacing = 5;
    bool imageZoomEnabled = false;
    double imageZoomScale = 1.2;

protected:
    std::shared_ptr<CategoryTitleCell> makeCell() const override;
    std::shared_ptr<CategoryTitleCellModel> makeCellModel() const override;
    void refreshCellModel(CategoryTitleCellModel& model, int index) override;
    double contentWidthOfItem(int index) const override;

private:
    int imageTypeAt(int index) const;
};

}  // namespace ui
