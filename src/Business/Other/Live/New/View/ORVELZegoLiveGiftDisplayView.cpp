/*
 * Shows incoming gift messages on two banners that share one pending list. A GIFT message is
 * either merged into a banner that already shows its like or appended to giftsStack_, after which
 * handle() offers the list to the free banners. An entry stays in the list while its banner shows
 * it; the banner's end callback removes it and calls handle() again, which keeps the queue moving.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayView.h"

#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayItemView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "core/WeakSelf.h"

#include <algorithm>

namespace {

constexpr double kGiftAreaDesignWidth = 270;
constexpr double kGiftAreaDesignScreen = 375;

// Scales the 270 of 375 design ratio to the screen: a shorter side of 390 gives 280.8.
double giftAreaWidth() { return zt_shorterSide() * kGiftAreaDesignWidth / kGiftAreaDesignScreen; }

}  // namespace

std::shared_ptr<ORVELZegoLiveGiftDisplayView> ORVELZegoLiveGiftDisplayView::create() {
    auto area = std::make_shared<ORVELZegoLiveGiftDisplayView>();
    area->setupViews();
    return area;
}

void ORVELZegoLiveGiftDisplayView::setupViews() {
    setFrame(ui::Rect{0, 0, giftAreaWidth(), kHeight});
    setBackgroundColor(ui::Color::clear());
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    item2_ = ORVELZegoLiveGiftDisplayItemView::create();
    // Both banners start with zero width one full area to the left, where clipping hides them.
    item2_->setFrame(ui::Rect{-giftAreaWidth(), 0, 0, ORVELZegoLiveGiftDisplayItemView::kHeight});
    addSubview(item2_);
    item1_ = ORVELZegoLiveGiftDisplayItemView::create();
    item1_->setFrame(ui::Rect{-giftAreaWidth(), kLowerRowTop, 0, ORVELZegoLiveGiftDisplayItemView::kHeight});
    addSubview(item1_);
}

ui::Size ORVELZegoLiveGiftDisplayView::intrinsicContentSize() const { return {giftAreaWidth(), kHeight}; }

void ORVELZegoLiveGiftDisplayView::onReceivedChatMessage(const PXMConversationDTO& message) {
    if (message.messageType != PXMConversationDTO::kTypeGift) return;
    if (mergeIntoShownBanner(message)) return;
    giftsStack_.push_back(std::make_shared<PXMConversationDTO>(message));
    handle();
}

// Only a banner that shows (or loads) the sender's earlier message of this
// gift type takes a repeat; a fading banner does not.
bool ORVELZegoLiveGiftDisplayView::mergeIntoShownBanner(const PXMConversationDTO& message) {
    const auto sameSenderAndGift = [&message](const PXMConversationDTO& entry) {
        return entry.userId == message.userId && entry.u_giftType() == message.u_giftType();
    };
    // Walks a copy, so entry stays valid whatever the banner calls do to giftsStack_.
    const auto pending = giftsStack_;
    for (const auto& entry : pending) {
        if (!sameSenderAndGift(*entry)) continue;
        for (const auto& banner : {item1_, item2_}) {
            // Compares pointers, not contents: an equal gift that merely waits is no match.
            if (banner->model() != entry || banner->state() == ORVELZegoLiveGiftDisplayItemView::kStateFadingOut) continue;
            entry->append(message);
            banner->handleAppend();
            return true;
        }
    }
    return false;
}

void ORVELZegoLiveGiftDisplayView::handle() {
    serve(*item1_, *item2_);
    serve(*item2_, *item1_);
}

void ORVELZegoLiveGiftDisplayView::serve(ORVELZegoLiveGiftDisplayItemView& banner,
                                         const ORVELZegoLiveGiftDisplayItemView& other) {
    if (!banner.isFree() || giftsStack_.empty()) return;
    std::shared_ptr<PXMConversationDTO> candidate = giftsStack_.front();
    // The front entry may still be on the other banner. With [A, B] and A on item1_, item2_ takes
    // B; with [A] alone it takes nothing.
    if (other.model() == candidate) candidate = giftsStack_.size() > 1 ? giftsStack_[1] : nullptr;
    if (!candidate) return;
    // Set before setModel(), so that an end reported during that call already finds its callback.
    banner.animationEndedBlock = core::weakCallback(this, [candidate](ORVELZegoLiveGiftDisplayView& area) {
        area.removeObject(candidate);
        area.handle();
    });
    banner.setModel(candidate);
}

void ORVELZegoLiveGiftDisplayView::removeObject(const std::shared_ptr<PXMConversationDTO>& message) {
    // Removes by pointer, so other entries from the same sender with the same gift stay queued.
    giftsStack_.erase(std::remove(giftsStack_.begin(), giftsStack_.end(), message), giftsStack_.end());
}
