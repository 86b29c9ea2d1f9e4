#pragma once

#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One choice of a pop-up menu: its text, an optional small icon at the left,
// an optional round picture at the right (given, or by its address) and the
// action it runs.
class PXMCommonMenuDataModel {
public:
    static std::shared_ptr<PXMCommonMenuDataModel> modelWithTitle(std::string title, ui::ImagePtr image,
                                                                  std::function<void()> block);

    std::string title;
    ui::ImagePtr image;
    ui::ImagePtr avatar;
    // Used when there is no avatar.
    std::optional<std::string> avatarUrl;
    std::function<void()> block;
};
