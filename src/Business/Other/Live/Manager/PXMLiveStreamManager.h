#pragma once

#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"
#include "Business/Other/Live/DTO/ORVELChatMessageExtraModel.h"
#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Timer;
}
namespace ui {
class Label;
}
class PXMLiveStreamManagerTestAccess;

// The process-wide live-stream service. It polls the live index at once and
// every 30 seconds for the life of the process (whether or not the last poll
// has answered, signed in or not), keeps the last answer as indexInfo and
// posts kLiveIndexInfoChangedNotification after every answer; it owns the 27
// custom chat expressions and the emoji list of the expression keyboard,
// holds the gift catalogue, subscribes to live columns, sends chat messages
// and gifts, opens a record's room by its status and gives the look of the
// status tags. Made once at start, before the application delegate, and
// never destroyed. Main thread only.
class PXMLiveStreamManager : public std::enable_shared_from_this<PXMLiveStreamManager> {
    struct Key {};

public:
    static constexpr const char* kLiveIndexInfoChangedNotification = "kLiveIndexInfoChangedNotification";
    static constexpr int64_t kIndexPollIntervalMs = 30000;
    static constexpr int kCustomExpressionCount = 27;
    static constexpr double kExpressionSide = 15;
    static constexpr double kChatLineSpacing = 3;
    static constexpr const char* kLiveBroadcastLink = "vexlin://qzr/app/live/broadcast?recordId=";
    static constexpr const char* kLivingLink = "vexlin://qzr/app/living?recordId=";
    static constexpr const char* kStatusLiving = "LIVING";
    static constexpr const char* kStatusNotice = "NOTICE";
    static constexpr const char* kMessageTypeGift = "GIFT";
    // Status tag types.
    static constexpr unsigned kTagLive = 0;
    static constexpr unsigned kTagBroadcast = 1;
    static constexpr unsigned kTagPlayback = 2;

    using SubscribeCompletion = std::function<void()>;
    using SendCompletion = std::function<void(bool accepted)>;

    static PXMLiveStreamManager& sharedManager();
    explicit PXMLiveStreamManager(Key);
    ~PXMLiveStreamManager();
    PXMLiveStreamManager(const PXMLiveStreamManager&) = delete;
    PXMLiveStreamManager& operator=(const PXMLiveStreamManager&) = delete;

    const std::optional<PXMLiveIndexInfoDTO>& indexInfo() const { return indexInfo_; }
    const std::vector<std::string>& emojis() const { return emojis_; }
    const std::vector<std::string>& customExpression1ImageNames() const { return customExpression1ImageNames_; }
    const std::vector<std::string>& customExpression1Codes() const { return customExpression1Codes_; }
    // Whether the whole text is one of the 27 codes.
    bool isCustomExpression(const std::string& text) const;
    std::optional<std::string> expressionImageName(const std::string& text) const;

    const std::optional<std::vector<ORVELZegoLiveGiftModel>>& gifts() const { return gifts_; }
    void setGifts(std::optional<std::vector<ORVELZegoLiveGiftModel>> gifts) { gifts_ = std::move(gifts); }
    // The first gift of that type, in catalogue order.
    std::optional<ORVELZegoLiveGiftModel> getGiftWithType(const std::string& type) const;

    static std::optional<ui::Color> livingTagBackgourdColorForType(unsigned type);
    static std::optional<std::string> livingTagTextForType(unsigned type);
    static ui::Color livingTagTextColorForType(unsigned type);
    static ui::Size livingTagSizeForType(unsigned type);
    static ui::ImagePtr livingTagImageForType(unsigned type);

    // The chat text of a message: one custom expression as its picture after
    // a blank, anything else as plain text; 3-point line spacing and the
    // first line indented by firstlineHeaderIndent.
    static void handleChatCellTextWithCellLabel(ui::Label& label, double firstlineHeaderIndent,
                                                const std::string& content);

    // Signed out it opens sign-in and completes nothing. Otherwise it sends
    // the subscription under a loading indicator on the top screen; a
    // subscription that took shows the tip, only success completes, and a
    // refusal says the subscription was not changed.
    static void subscribeWithId(int64_t columnId, bool flag, SubscribeCompletion completion);
    // A gift goes as a gift, anything else as a chat message. A refusal with
    // a message shows it; a gift that was not refused with a message
    // refreshes the account. Completes once, with whether the server took it.
    static void sendMessageOrGift(const std::string& roomId, const std::optional<std::string>& content,
                                  const std::optional<std::string>& messageType,
                                  const std::optional<ORVELChatMessageExtraModel>& messageExtra,
                                  SendCompletion completion);
    // "LIVING" and "NOTICE" open the real-time room, anything else the
    // playback room, with the record id.
    static std::string livePageLinkWithStatus(const std::optional<std::string>& status, const std::string& recordId);
    static void jumpToLivePageWithStatus(const std::optional<std::string>& status, const std::string& recordId);

private:
    friend class PXMLiveStreamManagerTestAccess;

    static std::shared_ptr<PXMLiveStreamManager> create();
    void start();
    void requestLiveIndex();
    void applyLiveIndexAnswer(std::optional<PXMLiveIndexInfoDTO> record);

    std::vector<std::string> emojis_;
    std::vector<std::string> customExpression1ImageNames_;
    std::vector<std::string> customExpression1Codes_;
    std::shared_ptr<core::Timer> timer_;
    std::optional<PXMLiveIndexInfoDTO> indexInfo_;
    std::optional<std::vector<ORVELZegoLiveGiftModel>> gifts_;
};
