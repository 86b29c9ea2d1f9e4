/*
 * Derives the numbered entries and the period text from the raw ranking on first read and then
 * holds them. A later change to startTime, endTime or rankingList does not refresh a value already
 * held. The setters put a given value in its place, and the derivation is then skipped.
 */
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"

#include "Util/DateFormatter.h"

#include <chrono>
#include <cstdio>

std::optional<PXMMasterRankInfoDTO> PXMMasterRankDTO::entryAt(std::size_t index) const {
    if (!rankingList.is_array() || index >= rankingList.size()) return std::nullopt;
    return PXMBaseDTO::modelWithJSON<PXMMasterRankInfoDTO>(rankingList[index]);
}

const std::vector<PXMMasterRankInfoDTO>& PXMMasterRankDTO::rankingModelList() {
    // The flag, not an empty list, marks the work as done, so a ranking without a usable entry is
    // not walked again.
    if (entriesBuilt_) return rankingModelList_;
    rankingModelList_.clear();
    const std::size_t count = rankingList.is_array() ? rankingList.size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        auto entry = entryAt(index);
        if (!entry) continue;
        // Room for the 20 digits of the largest 64-bit position and the terminator.
        char place[24];
        // With three elements of which the second is skipped, the places read "01" and "03".
        std::snprintf(place, sizeof place, "%02zu", index + 1);
        entry->rank_number = place;
        rankingModelList_.push_back(std::move(*entry));
    }
    entriesBuilt_ = true;
    return rankingModelList_;
}

const std::string& PXMMasterRankDTO::timeString() {
    if (timeString_) return *timeString_;
    // Whole seconds, truncated toward zero, as the period's bounds are days.
    const auto dateOf = [](int64_t milliseconds) {
        return Date{std::chrono::seconds{milliseconds / 1000}};
    };
    const DateFormatter formatter("MM/dd");
    timeString_ = formatter.stringFromDate(dateOf(startTime)) + " - " + formatter.stringFromDate(dateOf(endTime));
    return *timeString_;
}

void PXMMasterRankDTO::setRankingModelList(std::vector<PXMMasterRankInfoDTO> list) {
    rankingModelList_ = std::move(list);
    entriesBuilt_ = true;
}

void PXMMasterRankDTO::setTimeString(std::string text) { timeString_ = std::move(text); }

void PXMMasterRankDTO::describeFields(Fields& fields) {
    fields("startTime", startTime);
    fields("endTime", endTime);
    fields("rankingList", rankingList);
    // A period text read before is written and read back; the entries are always numbered afresh.
    fields("timeString", timeString_);
}
