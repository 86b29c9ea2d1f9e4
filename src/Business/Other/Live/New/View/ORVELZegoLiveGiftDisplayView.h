#pragma once

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

class ORVELZegoLiveGiftDisplayItemView;

// The room's two gift banners, the lower row (item1) served first. Received
// GIFT messages wait in the pending list, oldest first, until a banner is
// free; a message leaves the list when its banner has faded out. A repeat
// of the same sender and gift type merges into the banner that still shows
// the earlier message (its count added, the banner kept longer); a repeat
// while the earlier one only waits is an entry of its own. A gift the
// catalogue does not know, or whose picture fails, leaves the list without
// holding a banner. Main loop only.
class ORVELZegoLiveGiftDisplayView : public ui::View {
public:
    static constexpr double kHeight = 126;
    static constexpr double kLowerRowTop = 68;

    static std::shared_ptr<ORVELZegoLiveGiftDisplayView> create();

    void onReceivedChatMessage(const PXMConversationDTO& message);
    // Gives free banners their next messages.
    void handle();

    const std::vector<std::shared_ptr<PXMConversationDTO>>& giftsStack() const { return giftsStack_; }
    const std::shared_ptr<ORVELZegoLiveGiftDisplayItemView>& item1() const { return item1_; }
    const std::shared_ptr<ORVELZegoLiveGiftDisplayItemView>& item2() const { return item2_; }

    // ui::View overrides:
    ui::Size intrinsicContentSize() const override;

private:
    void setupViews();
    bool mergeIntoShownBanner(const PXMConversationDTO& message);
    void serve(ORVELZegoLiveGiftDisplayItemView& banner, const ORVELZegoLiveGiftDisplayItemView& other);
    void removeObject(const std::shared_ptr<PXMConversationDTO>& message);

    std::shared_ptr<ORVELZegoLiveGiftDisplayItemView> item1_;
    std::shared_ptr<ORVELZegoLiveGiftDisplayItemView> item2_;
    std::vector<std::shared_ptr<PXMConversationDTO>> giftsStack_;
};
