#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The weekly or monthly master ranking: the period's bounds in milliseconds
// since 1970 and the ranked masters as the server sent them, best first.
// Two values are derived on first read and then held for the record's life:
// the numbered entries (places "01", "02", ... from the position in the
// list; an element that is no object is skipped and the others keep the
// place of their position) and the period text ("05/06 - 05/12", in the
// device's time zone).
//
// Written to the typed cache once read, the record carries its period text;
// read back, it keeps that text and numbers its entries afresh from the list.
struct PXMMasterRankDTO : PXMBaseDTO {
    int64_t startTime = 0;
    int64_t endTime = 0;
    nlohmann::ordered_json rankingList;

    const std::vector<PXMMasterRankInfoDTO>& rankingModelList();
    const std::string& timeString();
    void setRankingModelList(std::vector<PXMMasterRankInfoDTO> list);
    void setTimeString(std::string text);

    void describeFields(Fields& fields) override;

private:
    // The entry at that position, or nothing for an element that is no object.
    std::optional<PXMMasterRankInfoDTO> entryAt(std::size_t index) const;

    std::vector<PXMMasterRankInfoDTO> rankingModelList_;
    // Set once the entries are built from the list (never by a fill from JSON).
    bool entriesBuilt_ = false;
    std::optional<std::string> timeString_;
};
