// The master rankings, the user's progress towards master status, his past
// periods, his award and the masters he likes, as the broker answers them.
#include "Business/Other/Follow/DTO/PXMMasterEjectDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterFocusListDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// An empty text is refused, and so is a sign, a space or a letter, so checkRanking can pass what
// is accepted to std::stoi without finding it has no digits to read.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void checkRanking(const Json& json) {
    auto ranking = PXMBaseDTO::modelWithJSON<PXMMasterRankDTO>(json);
    if (!ranking) return;
    const auto& entries = ranking->rankingModelList();
    // The list as received may be any JSON value; one that isn't an array counts as zero, so no
    // entries may come out of it.
    const std::size_t listed = ranking->rankingList.is_array() ? ranking->rankingList.size() : 0;
    FUZZ_CHECK(entries.size() <= listed);
    // Places of at least two digits that grow with the position; rates in decimal.
    int last = 0;
    for (const auto& entry : entries) {
        const std::string place = entry.rank_number.value_or("");
        FUZZ_CHECK(place.size() >= 2 && allDigits(place));
        const int number = std::stoi(place);
        // Places may skip numbers but not repeat or fall back. With five listed, "01", "03", "05"
        // passes, while "00", a second "03" or "06" fails.
        FUZZ_CHECK(number > last && static_cast<std::size_t>(number) <= listed);
        last = number;
        FUZZ_CHECK(isPlainDecimalText(entry.profitPercent.value_or("")));
    }
    // A second call must hand back the very same list, so a reference taken earlier stays good.
    FUZZ_CHECK(&ranking->rankingModelList() == &entries);
    const std::string period = ranking->timeString();
    if (!json.contains("timeString")) FUZZ_CHECK(period.find(" - ") != std::string::npos);
}

void checkRecord(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMMasterRecordDTO>(json);
    if (!record) return;
    // The pointers spare copying the optionals; has_value() is tested first, so **text never reads
    // an empty one.
    for (const auto* text : {&record->volume, &record->surplusVolume, &record->profitRate, &record->surplusProfitRate}) {
        FUZZ_CHECK(text->has_value() && isPlainDecimalText(**text));
    }
    // The profits stay exactly as received.
    if (json.contains("profitLoss") && json["profitLoss"].is_string()) FUZZ_CHECK(record->profitLoss == json["profitLoss"]);
    // Eight characters suit a four-digit year, as in 20260614; a longer year gives more.
    FUZZ_CHECK(PXMMasterRecordDTO::dateText(record->startTime, "yyyyMMdd").size() >= 8);
}

void checkAward(const Json& json) {
    auto award = PXMBaseDTO::modelWithJSON<PXMMasterEjectDTO>(json);
    if (!award) return;
    const std::string type = award->type();
    FUZZ_CHECK(type == "MONTH" || type == "WEEK" || type == "NONE");
    const std::string identifier = award->identifier("U-1");
    FUZZ_CHECK(identifier.rfind("U-1-" + type + "-", 0) == 0);
    // Asked again without a user, the award must repeat the text made for "U-1", so this call has
    // to follow the one above.
    FUZZ_CHECK(award->identifier(std::nullopt) == identifier);
}

void checkLiked(const Json& json) {
    for (const auto& liked : PXMBaseDTO::modelArrayWithJSON<PXMMasterFocusListDTO>(json)) FUZZ_CHECK(liked.followFlag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRanking(*json);
    checkRecord(*json);
    checkAward(*json);
    // A lone value is wrapped as a list of one, so a single object also reaches the list's reader.
    checkLiked(json->is_array() ? *json : Json::array({*json}));
    return 0;
}
