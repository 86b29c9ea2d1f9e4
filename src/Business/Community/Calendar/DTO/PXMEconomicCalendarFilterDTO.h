#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One entry of the calendar's filter: a country or an importance level the
// day's events can be narrowed to, or its section's "all" entry (no code).
// Country and level lists share this record: the code and the name come
// from the country keys when the object has them, else the level keys.
struct PXMEconomicCalendarFilterDTO : PXMBaseDTO {
    std::optional<std::string> categoryCode;
    std::optional<std::string> categoryName;
    // Marked in the filter sheet.
    bool u_selected = false;
    bool u_isAll = false;

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;

private:
    std::optional<std::string> countryCategoryCode_;
    std::optional<std::string> levelCategoryCode_;
    std::optional<std::string> countryCategoryName_;
    std::optional<std::string> levelCategoryName_;
};
