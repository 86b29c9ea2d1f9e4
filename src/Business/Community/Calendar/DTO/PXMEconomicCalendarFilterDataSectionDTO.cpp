/*
 * Keeps the marks of one filter section consistent as entries are tapped, and turns them into the
 * code text for a request.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataSectionDTO.h"

void PXMEconomicCalendarFilterDataSectionDTO::toggleEntryAt(size_t index) {
    if (index >= datas.size()) return;
    PXMEconomicCalendarFilterDTO& tapped = *datas[index];
    // Clearing comes before the flip below: with A and B marked, a tap on "all" unmarks both and
    // then marks "all"; a tap on C unmarks only "all".
    if (!tapped.u_selected) {
        for (const auto& entry : datas) {
            if (tapped.u_isAll || entry->u_isAll) entry->u_selected = false;
        }
    }
    tapped.u_selected = !tapped.u_selected;
}

void PXMEconomicCalendarFilterDataSectionDTO::unmarkAll() {
    for (const auto& entry : datas) entry->u_selected = false;
}

std::string PXMEconomicCalendarFilterDataSectionDTO::joinedSelectedCodes() const {
    std::string codes;
    for (const auto& entry : datas) {
        // Skipping before the separator is added avoids stray commas: marked entries with codes A,
        // none and B give "A,B".
        if (!entry->u_selected || entry->u_isAll || !entry->categoryCode || entry->categoryCode->empty()) continue;
        if (!codes.empty()) codes += ",";
        codes += *entry->categoryCode;
    }
    return codes;
}

void PXMEconomicCalendarFilterDataSectionDTO::describeFields(Fields& fields) { fields("sectionTitle", sectionTitle); }
