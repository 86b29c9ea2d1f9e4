#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataSectionDTO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// The calendar's filter categories as the server sends them, and the two
// sections the filter sheet shows: countries first, then importance levels,
// each led by its "all" entry. Nothing starts marked. A list that is no
// array, or an element that is no object, adds no entries.
struct PXMEconomicCalendarFilterDataDTO : PXMBaseDTO {
    static constexpr size_t kCountrySection = 0;
    static constexpr size_t kLevelSection = 1;

    nlohmann::ordered_json countryCategoryDTOList;
    nlohmann::ordered_json levelCategoryDTOList;
    // Always two: kCountrySection and kLevelSection.
    std::vector<std::shared_ptr<PXMEconomicCalendarFilterDataSectionDTO>> u_sectionDatas;

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};
