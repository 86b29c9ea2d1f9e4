#include "Business/Other/Live/New/View/ORVELZegoLiveGiftBatch.h"

#include "Info/PXMSystemProfile.h"
#include "core/Timer.h"

ORVELZegoLiveGiftBatch::~ORVELZegoLiveGiftBatch() { stopTimer(); }

void ORVELZegoLiveGiftBatch::tap(int64_t giftId) {
    if (isOpen() && giftId != giftId_) send();
    stopTimer();
    PXMSystemProfile::triggerUIImpactFeedbackGenerator();
    giftId_ = giftId;
    ++clickCount_;
    // The destructor invalidates the timer, so it never outlives the batch.
    timer_ = core::Timer::schedule(kBatchMs, false, [this](core::Timer&) { send(); });
}

void ORVELZegoLiveGiftBatch::send() {
    stopTimer();
    if (!isOpen()) return;
    ORVELChatMessageExtraModel extra;
    extra.giftId = giftId_;
    extra.giftCount = clickCount_;
    PXMConversationDTO message;
    message.messageType = std::string(PXMConversationDTO::kTypeGift);
    message.messageExtra = extra;
    // Counted once: whatever the block does, these taps are spent.
    clickCount_ = 0;
    if (sendBlock_) sendBlock_(message);
}

void ORVELZegoLiveGiftBatch::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
