// The trading bonus's answers into their records: the summary, the bonus
// records, the redemptions, the recommended tasks and the friends' help,
// and the front configuration's rules texts.
#include "Business/User/Bonus/DTO/PXMBonusFriendsHelpDetailDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A record comes exactly from a JSON object, and round-trips.
template <class Record>
void checkBonusRecord(const Json& json) {
    const auto record = PXMBaseDTO::modelWithJSON<Record>(json);
    FUZZ_CHECK(record.has_value() == json.is_object());
    if (record) FUZZ_CHECK(roundTrips(*record));
}

// Takes any JSON value, including a whole list: for a non-object the first call has already
// checked that no record comes out, and the rest is skipped.
void checkSummary(const Json& json) {
    checkBonusRecord<PXMUserBonusDTO>(json);
    const auto summary = PXMBaseDTO::modelWithJSON<PXMUserBonusDTO>(json);
    if (!summary) return;
    // A redemption only for two decimals above zero.
    if (summary->canRedeem()) {
        // This holds in one direction only: when canRedeem() is false, nothing is asked of the two
        // amounts. A missing amount is tested as an empty text.
        FUZZ_CHECK(isAboveZeroDecimalText(summary->convertibleBonus.value_or("")));
        FUZZ_CHECK(isAboveZeroDecimalText(summary->exchangeRestCount.value_or("")));
    }
}

void checkTask(const Json& json) {
    checkBonusRecord<PXMBonusTaskDTO>(json);
    const auto task = PXMBaseDTO::modelWithJSON<PXMBonusTaskDTO>(json);
    if (!task) return;
    const uint64_t state = task->statusType();
    // The state is unsigned, so this upper bound is the whole range check.
    FUZZ_CHECK(state <= PXMBonusTaskDTO::kStatusReceived);
    const std::string pill = task->statusText();
    FUZZ_CHECK(pill.empty() == (state == PXMBonusTaskDTO::kStatusUnknown));
    const bool earns = state == PXMBonusTaskDTO::kStatusInit || state == PXMBonusTaskDTO::kStatusCanReceive;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It binds both ways: the two earning states must show "+$", and no other state may.
    FUZZ_CHECK(earns == (pill.rfind("+$", 0) == 0));
    // The prefix alone is not enough: "+$" has size 2 and fails, "+$5" passes.
    if (earns) FUZZ_CHECK(pill.size() > 2);
}

void checkFriendsPage(const Json& json) {
    checkBonusRecord<PXMBonusFriendsHelpDetailDTO>(json);
    const auto page = PXMBaseDTO::modelWithJSON<PXMBonusFriendsHelpDetailDTO>(json);
    if (!page) return;
    // One row for each object of the ranking list, none for any other value.
    const auto list = json.find("friendRankingList");
    // The end test must come before the dereference, and the array test keeps the values of an
    // object from being counted as rows. [{}, 3, {}] counts 2.
    const std::size_t objects =
        list != json.end() && list->is_array()
            ? static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const Json& row) { return row.is_object(); }))
            : 0;
    FUZZ_CHECK(page->friendRankingListModel.size() == objects);
}

// Only the first count elements must be texts; later ones may be anything. The size is compared
// first so that begin() + count cannot pass the end.
bool textsAt(const Json& json, std::size_t count) {
    if (!json.is_array() || json.size() < count) return false;
    return std::all_of(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const Json& text) { return text.is_string(); });
}

void checkRules(const Json& json) {
    const auto rules = PXMBonusRuleDTO::initWithArray(json);
    FUZZ_CHECK(rules.has_value() == textsAt(json, PXMBonusRuleDTO::kTextCount));
    // Reading index 6 relies on the check above: rules exist only when the first kTextCount
    // elements are texts, so kTextCount must stay at least 7.
    if (rules) FUZZ_CHECK(rules->content7 == json[6].get<std::string>());
    const auto friends = PXMBonusFriendsRuleDTO::initWithArray(json);
    // Unlike the rules above, which accept a longer list, this record needs the exact length: one
    // extra element, even a text, must leave it empty.
    FUZZ_CHECK(friends.has_value() ==
               (textsAt(json, PXMBonusFriendsRuleDTO::kTextCount) && json.size() == PXMBonusFriendsRuleDTO::kTextCount));
}

void checkBonusAnswer(const Json& json) {
    checkSummary(json);
    checkRecordPage<PXMUserBonusRecordDTO>(json, checkBonusRecord<PXMUserBonusRecordDTO>);
    checkRecordPage<PXMUserBonusCashOutRecordDTO>(json, checkBonusRecord<PXMUserBonusCashOutRecordDTO>);
    // Tasks are checked one by one, since checkTask also tests the state and its pill; an empty
    // list checks none.
    if (json.is_array()) {
        for (const Json& task : json) checkTask(task);
    } else {
        checkTask(json);
    }
    checkFriendsPage(json);
    checkRules(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkBonusAnswer(*json);
    return 0;
}
