// The message centre's answers (types, pages of messages and announcements,
// the announcement count), the daily profit ranking's pop-up record, and the
// leaderboard's ranking days and pages of the daily profit ranking.
#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"
#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitRankDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "Request/PXMResponseResult.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

template <class Record>
void checkMessageRecord(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<Record>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (record) FUZZ_CHECK(roundTrips(*record));
}

// "id" wins over "idField"; a whole number under either is the identifier.
void checkMessageIdentifier(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMCorrespondenceListDTO>(json);
    if (!record) return;
    const auto id = json.find("id");
    const auto old = json.find("idField");
    if (id != json.end() && id->is_number_integer()) FUZZ_CHECK(record->idField == id->get<int64_t>());
    if (id == json.end() && old != json.end() && old->is_number_integer()) {
        FUZZ_CHECK(record->idField == old->get<int64_t>());
    }
}

// Only a success whose data is a text of digits counts, as that number.
void checkNoticeCount(const Json& data) {
    const Json envelope{{"code", 200}, {"msg", "success"}, {"data", data}};
    const auto result = PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
    const int64_t count = PXMCorrespondenceTypeDTO::noticeUnreadCountFromResponse(result);
    FUZZ_CHECK(count >= 0);
    const bool digits = data.is_string() && !data.get_ref<const std::string&>().empty() &&
                        std::all_of(data.get_ref<const std::string&>().begin(), data.get_ref<const std::string&>().end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) FUZZ_CHECK(count == 0);
    else if (data.get_ref<const std::string&>().size() <= 18) FUZZ_CHECK(count == std::stoll(data.get<std::string>()));
}

std::tm fuzzDay(int year, int month, int day) {
    std::tm today{};
    today.tm_year = year - 1900;
    today.tm_mon = month - 1;
    today.tm_mday = day;
    return today;
}

// The key names the user, PROFIT, a year no later than today's and at most
// seven before it, and the day as sent; a real "MMdd" day is not after today.
void checkProfitRecord(const Json& json) {
    checkMessageRecord<PXMProfitBecomeDTO>(json);
    auto record = PXMBaseDTO::modelWithJSON<PXMProfitBecomeDTO>(json);
    if (!record) return;
    const std::string date = record->date.value_or("");
    for (const std::tm& today : {fuzzDay(2027, 1, 1), fuzzDay(2026, 6, 14), fuzzDay(2024, 2, 29), fuzzDay(2026, 12, 31)}) {
        const int thisYear = today.tm_year + 1900;
        const int year = PXMProfitBecomeDTO::rankingDayYear(date, today);
        FUZZ_CHECK(year <= thisYear && year > thisYear - 8);
        const std::string key = PXMProfitBecomeDTO::identifierFor("7", date, today);
        FUZZ_CHECK(key == "7-PROFIT-" + std::to_string(year) + "-" + date);
        // A day every year has (up to the 28th) falls on or before today.
        const bool monthDay = date.size() == 4 && std::all_of(date.begin(), date.end(), [](char c) {
                                  return c >= '0' && c <= '9';
                              });
        const int month = monthDay ? std::stoi(date.substr(0, 2)) : 0;
        const int day = monthDay ? std::stoi(date.substr(2)) : 0;
        if (month >= 1 && month <= 12 && day >= 1 && day <= 28 && year == thisYear) {
            FUZZ_CHECK(month * 100 + day <= (today.tm_mon + 1) * 100 + today.tm_mday);
        }
        if (month >= 1 && month <= 12 && day >= 1 && day <= 28) FUZZ_CHECK(year >= thisYear - 1);
    }
    // The reward line shows only for a plain decimal above zero.
    if (record->hasReward()) FUZZ_CHECK(isPlainDecimalText(record->reward.value_or("")));
    // A key the server sends is the key as sent.
    const auto sent = json.find("identifier");
    if (sent != json.end() && sent->is_string() && !sent->get_ref<const std::string&>().empty()) {
        FUZZ_CHECK(record->showOnceIdentifier("7") == sent->get<std::string>());
    }
}

// A page of the daily ranking: one entry per object of its list, in order;
// the rank column shows a medal, two digits at least, or the text as sent.
void checkProfitRankingPage(const Json& json) {
    checkMessageRecord<PXMProfitRankDTO>(json);
    const auto page = PXMBaseDTO::modelWithJSON<PXMProfitRankDTO>(json);
    if (!page) return;
    const auto list = json.find("profitRankingList");
    const std::size_t objects =
        list != json.end() && list->is_array()
            ? static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const Json& each) { return each.is_object(); }))
            : 0;
    FUZZ_CHECK(page->u_profitRankingList().size() == objects);
    const auto own = json.find("currentUserProfitInfo");
    FUZZ_CHECK(page->u_currentUserProfitInfo().has_value() == (own != json.end() && own->is_object()));
    for (const auto& entry : page->u_profitRankingList()) {
        const int64_t rank = entry.rankingValue();
        const std::string shown = entry.rankText();
        if (entry.isMedalRank()) {
            FUZZ_CHECK(rank >= 1 && rank <= 3 && shown.empty());
        } else if (rank > 3) {
            FUZZ_CHECK(shown.size() >= 2 && std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; }));
        } else {
            FUZZ_CHECK(shown == entry.ranking.value_or(""));
        }
    }
    // The flag beside the entries says whether more pages follow.
    const Json envelope{{"code", 200}, {"msg", "success"}, {"data", json}};
    const auto result = PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
    const auto flag = json.is_object() ? json.find("haveNext") : json.end();
    if (json.is_object() && !json.contains("list") && flag != json.end() && flag->is_boolean()) {
        FUZZ_CHECK(result.haveNext() == flag->get<bool>());
    }
}

void checkRankingDays(const Json& json) {
    const auto days = PXMBaseDTO::modelArrayWithJSON<PXMProfitTimeDTO>(json);
    if (!json.is_array()) FUZZ_CHECK(days.empty());
    for (const auto& day : days) FUZZ_CHECK(roundTrips(day));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkRecordPage<PXMCorrespondenceTypeDTO>(*json, checkMessageRecord<PXMCorrespondenceTypeDTO>);
    checkRecordPage<PXMCorrespondenceListDTO>(*json, checkMessageRecord<PXMCorrespondenceListDTO>);
    checkRecordPage<PXMCorrespondenceListDTO>(*json, checkMessageIdentifier);
    checkNoticeCount(*json);
    checkProfitRecord(*json);
    checkProfitRankingPage(*json);
    checkRankingDays(*json);
    return 0;
}
