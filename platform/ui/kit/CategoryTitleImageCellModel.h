#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/kit/CategoryTitleCellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class ImageView;

// Where an item's picture stands against its title.
enum class CategoryTitleImageType : int {
    topImage = 0,
    leftImage = 1,
    bottomImage = 2,
    rightImage = 3,
    onlyImage = 4,
    onlyTitle = 5,
};

// A title item with a picture. The picture comes from one of three sources,
// asked in this order: a loading block handed a description (the screen
// loads it as it likes), else a bundle image name, else an address handed
// to a loading callback. Each has a selected-state twin.
struct CategoryTitleImageCellModel : CategoryTitleCellModel {
    using LoadImageBlock = std::function<void(ImageView& imageView, const std::string& imageInfo)>;
    using LoadImageURLCallback = std::function<void(ImageView& imageView, const std::string& url)>;

    // Stored as an integer so that any value the screen hands over arrives;
    // values outside CategoryTitleImageType show nothing.
    int imageType = static_cast<int>(CategoryTitleImageType::leftImage);
    std::optional<std::string> imageInfo;
    std::optional<std::string> selectedImageInfo;
    LoadImageBlock loadImageBlock;
    std::optional<std::string> imageName;
    std::optional<std::string> selectedImageName;
    std::optional<std::string> imageURL;
    std::optional<std::string> selectedImageURL;
    LoadImageURLCallback loadImageURLCallback;
    Size imageSize{20, 20};
    double titleImageSpacing = 5;
    bool imageZoomEnabled = false;
    double imageZoomScale = 1.2;
};

}  // namespace ui
