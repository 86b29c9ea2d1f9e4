#pragma once

#include "Business/Other/Live/DTO/PXMConversationDTO.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace core {
class Timer;
}

// The taps on a gift's send button that become one purchase. Each counted
// tap plays one haptic and restarts a 0.5 s timer; when it fires, all taps
// of the batch go out as one GIFT message of the gift the batch's first tap
// named. A tap on another gift while a batch is open sends the open batch at
// once and starts a new one, so a batch never mixes gifts. The batch belongs
// to the gift sheet, not to a grid cell: a cell that scrolls away and shows
// another gift cannot change what a batch buys. Main thread only.
class ORVELZegoLiveGiftBatch {
public:
    static constexpr int64_t kBatchMs = 500;
    using SendBlock = std::function<void(const PXMConversationDTO& message)>;

    ORVELZegoLiveGiftBatch() = default;
    ~ORVELZegoLiveGiftBatch();
    ORVELZegoLiveGiftBatch(const ORVELZegoLiveGiftBatch&) = delete;
    ORVELZegoLiveGiftBatch& operator=(const ORVELZegoLiveGiftBatch&) = delete;

    void setSendBlock(SendBlock block) { sendBlock_ = std::move(block); }
    // One counted tap on the send button of the gift with this id.
    void tap(int64_t giftId);
    // Sends the open batch now, if there is one.
    void send();

    int64_t clickCount() const { return clickCount_; }
    int64_t giftId() const { return giftId_; }
    bool isOpen() const { return clickCount_ > 0; }

private:
    void stopTimer();

    SendBlock sendBlock_;
    std::shared_ptr<core::Timer> timer_;
    int64_t clickCount_ = 0;
    int64_t giftId_ = 0;
};
