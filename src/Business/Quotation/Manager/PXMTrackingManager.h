#pragma once

#include "Business/Quotation/DTO/PXMTrackingTypeModel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The tracking types of the tracking pager, in page order; a type's
// position in the table is its index everywhere in the rankings. A string
// outside the table is type kUnknownType, which has no title, no column
// titles and no chips. Titles are looked up in the current language each
// time they are asked for.
class PXMTrackingManager {
public:
    static constexpr std::size_t kMarketFluctuation = 0;
    static constexpr std::size_t kRiseTop = 1;
    static constexpr std::size_t kFallTop = 2;
    static constexpr std::size_t kVolumeTop = 3;
    static constexpr std::size_t kContinueRiseFall = 4;
    static constexpr std::size_t kUnknownType = 7;
    static constexpr std::size_t kTypeCount = 5;

    PXMTrackingManager() = delete;

    static const std::array<std::string, kTypeCount>& typeStrings();
    // Five new models, titles in the current language, the first selected.
    static std::vector<PXMTrackingTypeModel> typeModels();
    // The position of the exact string in typeStrings(); kUnknownType otherwise.
    static std::size_t typeWithString(const std::optional<std::string>& type);
    // Left, centre and right column titles of the type's list header.
    static std::array<std::string, 3> headerTitlesWithType(std::size_t type);
    // The date the fluctuation header names: today's, "yyyy-MM-dd" in the
    // device's time zone, worked out each time a header is built so that a
    // header built after midnight names the new day.
    static std::string fluctuationHeaderTitle();
};
