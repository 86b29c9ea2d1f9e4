#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Live/DTO/ORVELChatMessageExtraModel.h"

#include <cstdint>
#include <optional>
#include <string>

// One message of a live room's chat, as the history, the chat connection and
// the rooms' own sends all shape it. The server fills the sender's fields
// (userId, nickname, level, masterFlag) of what it relays.
//
// level is the sender's rank: "999" the room's host, "0" to "5" a VIP level,
// "-1" none. Read as a number it is the leading decimal integer of the text,
// 0 when there is none.
struct PXMConversationDTO : PXMBaseDTO {
    static constexpr const char* kTypeText = "TEXT";
    static constexpr const char* kTypeJoin = "JOIN";
    static constexpr const char* kTypeFollow = "FOLLOW";
    static constexpr const char* kTypeShare = "SHARE";
    static constexpr const char* kTypeGift = "GIFT";
    static constexpr const char* kTypeMicCount = "MIC_COUNT";
    static constexpr const char* kHostLevel = "999";
    static constexpr const char* kVipBadgeImageName = "orvel_image_zego_vip";

    std::optional<std::string> app;
    std::optional<std::string> content;
    std::optional<std::string> id;
    std::optional<std::string> level;
    bool masterFlag = false;
    std::optional<ORVELChatMessageExtraModel> messageExtra;
    std::optional<std::string> messageType;
    std::optional<std::string> roomId;
    std::optional<std::string> time;
    std::optional<std::string> userId;

    // The host's localised title for the host, else the stored nickname.
    std::optional<std::string> nickname() const;
    void setNickname(std::optional<std::string> nickname) { nickname_ = std::move(nickname); }
    // The VIP badge for levels 0 to 5, else nothing.
    std::optional<std::string> levelImageName() const;
    bool isHost() const;
    bool isVip() const;
    bool isHostOrVip() const;
    bool isMaster() const;
    bool isVipAndMaster() const;
    std::optional<std::string> u_giftType() const;
    int64_t u_giftCount() const;
    // Adds the other message's gift count to this one's; nothing without an extra part.
    void append(const PXMConversationDTO& other);

    // For log lines: the type, id and extra part, never the text or who sent it.
    std::string description() const;

    void describeFields(Fields& fields) override;

private:
    int64_t levelNumber() const;

    std::optional<std::string> nickname_;
};
