#include "Business/Other/Live/DTO/PXMConversationDTO.h"

#include "Info/BundleEx.h"

#include <cctype>
#include <limits>

namespace {

constexpr int64_t kConversationHostLevel = 999;
constexpr int64_t kConversationTopVipLevel = 5;

}  // namespace

// The leading decimal integer, as a C library's integer reading takes it:
// blanks first, then an optional sign and digits; 0 without digits.
int64_t PXMConversationDTO::levelNumber() const {
    if (!level) return 0;
    const std::string& text = *level;
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        if (value >= kLimit) break;
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

std::optional<std::string> PXMConversationDTO::nickname() const {
    if (levelNumber() == kConversationHostLevel) return BundleEx::localized("Living_Host");
    return nickname_;
}

std::optional<std::string> PXMConversationDTO::levelImageName() const {
    if (!isVip()) return std::nullopt;
    return std::string(kVipBadgeImageName);
}

bool PXMConversationDTO::isHost() const { return level == kHostLevel; }

bool PXMConversationDTO::isVip() const {
    const int64_t number = levelNumber();
    return number >= 0 && number <= kConversationTopVipLevel;
}

bool PXMConversationDTO::isHostOrVip() const {
    if (isHost()) return true;
    return levelNumber() >= 0 && !masterFlag;
}

bool PXMConversationDTO::isMaster() const { return masterFlag && level == "-1"; }

bool PXMConversationDTO::isVipAndMaster() const {
    if (!masterFlag) return false;
    const int64_t number = levelNumber();
    return number > 0 && number != kConversationHostLevel;
}

std::optional<std::string> PXMConversationDTO::u_giftType() const {
    return messageExtra ? messageExtra->giftType : std::nullopt;
}

int64_t PXMConversationDTO::u_giftCount() const { return messageExtra ? messageExtra->giftCount : 0; }

void PXMConversationDTO::append(const PXMConversationDTO& other) {
    if (!messageExtra) return;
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
    fields("nickname", nickname_);
    fields("roomId", roomId);
    fields("time", time);
    fields("userId", userId);
}
