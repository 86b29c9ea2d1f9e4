/*
 * Loads and stores two deal ids under one user-defaults key for each user and account. current()
 * builds the key, the constructor reads the stored ids into a copy, and a raise compares with that
 * copy and writes through store() when the new id is higher. A copy does not follow writes made
 * later through another one, so fetch current() afresh before raising.
 */
#include "Business/Trade/PXMClosedDealsReading.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Common.h"
#include "core/UserDefaults.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kLastReadIdField = "lastReadId";
constexpr const char* kSeenDealIdField = "seenDealId";

// A field that is missing or not an integer reads as 0, the same as nothing read yet.
int64_t storedId(const nlohmann::json& stored, const char* field) {
    const auto value = stored.find(field);
    return value != stored.end() && value->is_number_integer() ? value->get<int64_t>() : 0;
}

}  // namespace

std::optional<PXMClosedDealsReading> PXMClosedDealsReading::current() {
    // A record is held only while its user is signed in.
    const auto& user = PXMUserManager::sharedManager().user();
    if (!user || !user->userId || user->userId->empty()) return std::nullopt;
    auto& service = PXMMetaTraderACTManager::shardManager();
    const auto account = service.hasAccount() ? service.currentAccount() : std::nullopt;
    if (!account) return std::nullopt;
    return PXMClosedDealsReading(JoinUserIDAfterLastCharacter(kClosedDealsReadingKey) + "_" + account->accountId);
}

PXMClosedDealsReading::PXMClosedDealsReading(std::string key) : key_(std::move(key)) {
    const auto stored = core::UserDefaults::standard().objectForKey(key_);
    if (!stored || !stored->is_object()) return;
    lastReadId_ = storedId(*stored, kLastReadIdField);
    seenDealId_ = storedId(*stored, kSeenDealIdField);
}

int64_t PXMClosedDealsReading::readUpTo() const { return std::max(lastReadId_, seenDealId_); }

// With 120 held, 118 and 120 return without a write, while 125 is kept and stored.
void PXMClosedDealsReading::raiseLastReadId(int64_t dealId) {
    if (dealId <= lastReadId_) return;
    lastReadId_ = dealId;
    store();
}

void PXMClosedDealsReading::raiseSeenDealId(int64_t dealId) {
    if (dealId <= seenDealId_) return;
    seenDealId_ = dealId;
    store();
}

void PXMClosedDealsReading::store() const {
    // Both ids are written together, so raising one carries the other along as this copy holds it.
    core::UserDefaults::standard().setObject({{kLastReadIdField, lastReadId_}, {kSeenDealIdField, seenDealId_}}, key_);
}
