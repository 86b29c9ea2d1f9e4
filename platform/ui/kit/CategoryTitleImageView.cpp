/*
 * Turns the bar's parallel per-item lists and shared picture settings into one model per item, and
 * widens items to fit their pictures. refreshCellModel lets the base fill the title part, then
 * copies the picture part, while the base's measuring reaches contentWidthOfItem through the
 * virtual call. Both go through imageTypeAt, so a missing type means the same in drawing and in
 * measuring.
 */
#include "ui/kit/CategoryTitleImageView.h"

#include "ui/kit/CategoryTitleImageCell.h"

namespace ui {

namespace {

// An empty entry, like a missing one, means the item has none.
std::optional<std::string> entry(const std::vector<std::string>& list, int index) {
    // A negative index would turn into a huge position and so count as missing.
    const auto position = static_cast<std::size_t>(index);
    if (position >= list.size() || list[position].empty()) return std::nullopt;
    return list[position];
}

}  // namespace

std::shared_ptr<CategoryTitleCell> CategoryTitleImageView::makeCell() const {
    return std::make_shared<CategoryTitleImageCell>();
}

std::shared_ptr<CategoryTitleCellModel> CategoryTitleImageView::makeCellModel() const {
    return std::make_shared<CategoryTitleImageCellModel>();
}

int CategoryTitleImageView::imageTypeAt(int index) const {
    const auto position = static_cast<std::size_t>(index);
    return position < imageTypes.size() ? imageTypes[position] : static_cast<int>(CategoryTitleImageType::leftImage);
}

void CategoryTitleImageView::refreshCellModel(CategoryTitleCellModel& model, int index) {
    CategoryTitleView::refreshCellModel(model, index);
    // The cast is unchecked and relies on makeCellModel above having built the model.
    auto& item = static_cast<CategoryTitleImageCellModel&>(model);
    item.imageType = imageTypeAt(index);
    item.loadImageBlock = loadImageBlock;
    item.imageInfo = entry(imageInfoArray, index);
    item.selectedImageInfo = entry(selectedImageInfoArray, index);
    item.imageName = entry(imageNames, index);
    item.selectedImageName = entry(selectedImageNames, index);
    item.imageURL = entry(imageURLs, index);
    item.selectedImageURL = entry(selectedImageURLs, index);
    item.loadImageURLCallback = loadImageCallback;
    item.imageSize = imageSize;
    item.titleImageSpacing = titleImageSpacing;
    item.imageZoomEnabled = imageZoomEnabled;
    item.imageZoomScale = imageZoomScale;
}

// A title 40 wide, spacing 5 and a picture 20 wide give 65 side by side, 40 stacked and 20 for the
// picture alone.
double CategoryTitleImageView::contentWidthOfItem(int index) const {
    const double title = CategoryTitleView::contentWidthOfItem(index);
    using Type = CategoryTitleImageType;
    switch (static_cast<Type>(imageTypeAt(index))) {
    case Type::leftImage:
    case Type::rightImage: return title + titleImageSpacing + imageSize.width;
    case Type::topImage:
    case Type::bottomImage: return std::max(title, imageSize.width);
    case Type::onlyImage: return imageSize.width;
    case Type::onlyTitle: return title;
    }
    return title;
}

}  // namespace ui
