#include "Business/Common/Menu/PXMCommonMenuDataModel.h"

std::shared_ptr<PXMCommonMenuDataModel> PXMCommonMenuDataModel::modelWithTitle(std::string title, ui::ImagePtr image,
                                                                               std::function<void()> block) {
    auto model = std::make_shared<PXMCommonMenuDataModel>();
    model->title = std::move(title);
    model->image = std::move(image);
    model->block = std::move(block);
    return model;
}
