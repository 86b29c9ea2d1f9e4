/*
 * Answers questions about a chat message's sender and its gift. The rank comes from level, which
 * some checks compare as exact text and others read as a number through levelNumber; masterFlag
 * then separates the remaining cases. Gift questions are passed to the optional extra part, with
 * an empty type or a count of 0 when it is absent.
 */
#include "Business/Other/Live/DTO/PXMConversationDTO.h"

#include "Extension/NSString+Extension.h"
#include "Info/BundleEx.h"

namespace {

constexpr int64_t kConversationHostLevel = 999;
constexpr int64_t kConversationTopVipLevel = 5;

}  // namespace

int64_t PXMConversationDTO::levelNumber() const { return level ? leadingIntegerValue(*level) : 0; }

std::optional<std::string> PXMConversationDTO::nickname() const {
    if (levelNumber() == kConversationHostLevel) return BundleEx::localized("Living_Host");
    return nickname_;
}

std::optional<std::string> PXMConversationDTO::levelImageName() const {
    if (!isVip()) return std::nullopt;
    return std::string(kVipBadgeImageName);
}

// Compares the whole text, so a missing level is not the host.
bool PXMConversationDTO::isHost() const { return level == kHostLevel; }

bool PXMConversationDTO::isVip() const {
    const int64_t number = levelNumber();
    return number >= 0 && number <= kConversationTopVipLevel;
}

bool PXMConversationDTO::isHostOrVip() const {
    if (isHost()) return true;
    // There is no upper limit here, unlike isVip: without the master flag level 7 passes, while -1
    // does not.
    return levelNumber() >= 0 && !masterFlag;
}

// Needs the flag and exactly "-1"; a master with a VIP level is covered by isVipAndMaster.
bool PXMConversationDTO::isMaster() const { return masterFlag && level == "-1"; }

bool PXMConversationDTO::isVipAndMaster() const {
    if (!masterFlag) return false;
    const int64_t number = levelNumber();
    // Zero is left out here though isVip accepts it: a master at level 3 passes, one at 0, -1 or
    // 999 does not.
    return number > 0 && number != kConversationHostLevel;
}

std::optional<std::string> PXMConversationDTO::u_giftType() const {
    return messageExtra ? messageExtra->giftType : std::nullopt;
}

int64_t PXMConversationDTO::u_giftCount() const { return messageExtra ? messageExtra->giftCount : 0; }

void PXMConversationDTO::append(const PXMConversationDTO& other) {
    if (!messageExtra) return;
    // Only the count changes: 3 plus 2 gives 5, and a message without an extra part adds 0.
    messageExtra->giftCount += other.u_giftCount();
}

std::string PXMConversationDTO::description() const {
    return "messageType: " + messageType.value_or("") + ", id: " + id.value_or("") +
           ", messageExtra: " + (messageExtra ? messageExtra->description() : std::string("none"));
}

void PXMConversationDTO::describeFields(Fields& fields) {
    fields("app", app);
    fields("content", content);
    fields("id", id);
    fields("level", level);
    fields("masterFlag", masterFlag);
    fields("messageExtra", messageExtra);
    fields("messageType", messageType);
    // Binds the stored nickname and not the result of nickname(), which would put the host's
    // localised title in its place.
    fields("nickname", nickname_);
    fields("roomId", roomId);
    fields("time", time);
    fields("userId", userId);
}
