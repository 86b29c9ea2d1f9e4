#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"

#include "Info/BundleEx.h"

namespace {

std::shared_ptr<PXMMasterFilterDTO> masterFilter(const char* key, uint64_t type, bool selected, bool showArrow) {
    auto filter = std::make_shared<PXMMasterFilterDTO>();
    filter->name = BundleEx::localized(key);
    filter->type = type;
    filter->selected = selected;
    filter->showArrow = showArrow;
    return filter;
}

}  // namespace

std::shared_ptr<PXMMasterFilterDTO> PXMMasterFilterDTO::all() {
    return masterFilter("Market_Instruments", 0, false, true);
}

std::shared_ptr<PXMMasterFilterDTO> PXMMasterFilterDTO::recommend() {
    return masterFilter("Home_Genius_Filter_Recommend", 3, true, false);
}

std::shared_ptr<PXMMasterFilterDTO> PXMMasterFilterDTO::time() {
    return masterFilter("Home_Genius_Filter_Time", 0, false, false);
}

std::shared_ptr<PXMMasterFilterDTO> PXMMasterFilterDTO::profit() {
    return masterFilter("Home_Genius_Filter_Profit", 1, false, false);
}

std::shared_ptr<PXMMasterFilterDTO> PXMMasterFilterDTO::follows() {
    return masterFilter("Home_Genius_Filter_Followers", 2, false, false);
}
