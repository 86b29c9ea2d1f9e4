#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDTO.h"

#include <memory>
#include <string>
#include <vector>

// One section of the filter sheet, its "all" entry first. A section holds
// either any set of its specific entries marked, or "all" alone, or nothing.
struct PXMEconomicCalendarFilterDataSectionDTO : PXMBaseDTO {
    using Entry = std::shared_ptr<PXMEconomicCalendarFilterDTO>;

    std::string sectionTitle;
    std::vector<Entry> datas;

    // A tap on the entry at index: marking "all" unmarks the rest, marking
    // another entry unmarks "all"; a marked entry is only unmarked.
    void toggleEntryAt(size_t index);
    void unmarkAll();
    // The marked entries' codes in list order joined by ","; "all" gives none.
    std::string joinedSelectedCodes() const;

    void describeFields(Fields& fields) override;
};
