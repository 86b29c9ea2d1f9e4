#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One chip of the strip above the copy-trading feed: the category chip,
// which opens the category panel, or one of the four sort options.
struct PXMMasterFilterDTO {
    std::string name;
    bool selected = false;
    bool showArrow = false;  // the category chip
    uint64_t type = 0;       // the sort option's number

    static std::shared_ptr<PXMMasterFilterDTO> all();
    static std::shared_ptr<PXMMasterFilterDTO> recommend();
    static std::shared_ptr<PXMMasterFilterDTO> time();
    static std::shared_ptr<PXMMasterFilterDTO> profit();
    static std::shared_ptr<PXMMasterFilterDTO> follows();
};
