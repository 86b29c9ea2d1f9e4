#include "Business/Other/Follow/DTO/PXMMasterCategoryFilterDTO.h"

#include "Info/BundleEx.h"

std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> PXMMasterCategoryFilterDTO::modelsWithCategories(
    const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& categories) {
    std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> models;
    auto all = std::make_shared<PXMMasterCategoryFilterDTO>();
    all->model = std::make_shared<PXMCategorySymbolDTO>();
    all->model->categoryName = BundleEx::localized("Home_Genius_Filter_All");
    all->selected = true;
    all->isAll = true;
    models.push_back(std::move(all));
    for (const auto& category : categories) {
        if (!category) continue;
        auto chip = std::make_shared<PXMMasterCategoryFilterDTO>();
        chip->model = category;
        models.push_back(std::move(chip));
    }
    return models;
}
