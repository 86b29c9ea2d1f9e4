#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ORVELBubbleView;
class SVGAView;
namespace core {
class Timer;
}
namespace ui {
class Button;
class Label;
}  // namespace ui

// The live room's bottom strip: a pill that opens the chat input, then the
// positions (titled with the open-position count), co-host and gift
// buttons, right to left from the gift button. Each tap runs the room's
// block (an unset block does nothing); the room pushes the viewer's
// co-host state in, which shows the waiting or on-the-microphone bubble
// over the co-host button. A button whose screen the room does not offer is
// hidden, and the buttons left of it close up. It follows the trading
// account's position list for as long as it lives. Every 15 s the
// positions icon gives way to the bundle's positions animation, played
// once over it, and comes back when the animation ends.
class ORVELZegoLiveToolBarView : public ui::View,
                                 public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr double kHeight = 38;
    static constexpr double kButtonHeight = 49;
    static constexpr double kButtonMinWidth = 38;
    static constexpr double kButtonGap = 4;
    static constexpr double kSideInset = 15;
    static constexpr double kInputGap = 12;
    static constexpr int64_t kAnimationIntervalMs = 15000;

    static std::shared_ptr<ORVELZegoLiveToolBarView> create();
    ~ORVELZegoLiveToolBarView() override;

    std::function<void()> inputBlock;
    std::function<void()> positionBlock;
    std::function<void()> guestsBlock;
    std::function<void()> giftBlock;

    unsigned status() const { return status_; }
    void setStatus(unsigned status);
    // Shows or hides the entries whose screens exist.
    void setEntriesShown(bool positions, bool guests, bool gift);

    // "Trade_Position", with the open-position count in parentheses when there are any.
    static std::string positionButtonTitle();
    static std::shared_ptr<ui::Button> createButtonWithTitle(const std::string& title, const ui::ImagePtr& image);

    const std::shared_ptr<ui::View>& inputTapperView() const { return inputTapperView_; }
    const std::shared_ptr<ui::Label>& inputTipTextLabel() const { return inputTipTextLabel_; }
    const std::shared_ptr<ui::Button>& positionButton() const { return positionButton_; }
    const std::shared_ptr<ui::Button>& guestsButton() const { return guestsButton_; }
    const std::shared_ptr<ui::Button>& giftButton() const { return giftButton_; }
    const std::shared_ptr<ORVELBubbleView>& guestStatusCallingBubble() const { return guestStatusCallingBubble_; }
    const std::shared_ptr<ORVELBubbleView>& guestStatusWaitingBubble() const { return guestStatusWaitingBubble_; }
    const std::shared_ptr<SVGAView>& positionGifImageView() const { return positionGifImageView_; }

    void layoutSubviews() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

private:
    void setupViews();
    void setupInput();
    void setupButtons();
    void layoutEntries();
    void setupPositionAnimation();
    void playPositionAnimation();
    void placePositionAnimation();
    double positionButtonWidth() const;

    std::shared_ptr<ui::View> inputTapperView_;
    std::shared_ptr<ui::Label> inputTipTextLabel_;
    std::shared_ptr<ui::Button> positionButton_;
    std::shared_ptr<ui::Button> guestsButton_;
    std::shared_ptr<ui::Button> giftButton_;
    std::shared_ptr<ORVELBubbleView> guestStatusCallingBubble_;
    std::shared_ptr<ORVELBubbleView> guestStatusWaitingBubble_;
    std::shared_ptr<SVGAView> positionGifImageView_;
    std::shared_ptr<core::Timer> timer_;
    unsigned status_ = 0;
};
