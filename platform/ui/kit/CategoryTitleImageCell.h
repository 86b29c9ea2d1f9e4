#pragma once

#include "ui/kit/CategoryTitleCell.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class SizedImageView;
class StackView;
struct CategoryTitleImageCellModel;

// A title cell with a picture beside, above, below or instead of its title
// (CategoryTitleImageCellModel). Title and picture stand in a stack centred
// in the cell; the stack's axis, order and spacing follow the item.
//
// The picture is loaded only when what the item wants (description, bundle
// name or address, by selection) differs from what the cell last loaded, so
// reloading an unchanged item does no image work; an item that wants none
// keeps the picture shown (a selected item without a selected-state picture
// keeps its normal one). Reuse clears the picture and forgets what was
// loaded, so a reused cell draws only its own item's picture.
class CategoryTitleImageCell : public CategoryTitleCell {
public:
    const std::shared_ptr<SizedImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<StackView>& stackView() const { return stackView_; }
    const std::optional<std::string>& currentImageInfo() const { return currentImageInfo_; }
    const std::optional<std::string>& currentImageName() const { return currentImageName_; }
    const std::optional<std::string>& currentImageURL() const { return currentImageURL_; }

    void initializeViews() override;
    void reloadData(const std::shared_ptr<CategoryTitleCellModel>& model) override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void arrange(const CategoryTitleImageCellModel& model);
    void loadImage(const CategoryTitleImageCellModel& model);
    void loadImageByName(const CategoryTitleImageCellModel& model);

    std::shared_ptr<SizedImageView> imageView_;
    std::shared_ptr<StackView> stackView_;
    std::optional<std::string> currentImageInfo_;
    std::optional<std::string> currentImageName_;
    std::optional<std::string> currentImageURL_;
};

}  // namespace ui
