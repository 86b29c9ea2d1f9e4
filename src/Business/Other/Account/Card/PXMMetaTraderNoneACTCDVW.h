#pragma once

#include "Business/Other/Account/Card/PXMMetaTraderBaseACTCDVW.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The Me tab's card while the user has no trading account: a picture with
// an open-live button on it and, while the signed-in user may have demo
// accounts, an open-demo button under it. The card only reports the taps;
// the header card wires them to the opening operations. The demo switch is
// read once, when the card is built: S wide and (S - 16) x 166 / 357 high,
// 68 more with the demo button.
class PXMMetaTraderNoneACTCDVW : public PXMMetaTraderBaseACTCDVW {
public:
    using TapBlock = std::function<void()>;

    using PXMMetaTraderBaseACTCDVW::PXMMetaTraderBaseACTCDVW;

    // A tap while no block is set does nothing.
    TapBlock onDemoTapBlock;
    TapBlock onLiveTapBlock;
    void setOnDemoTapBlock(TapBlock block) { onDemoTapBlock = std::move(block); }
    void setOnLiveTapBlock(TapBlock block) { onLiveTapBlock = std::move(block); }

    const std::shared_ptr<ui::ImageView>& bgImageView() const { return bgImageView_; }
    const std::shared_ptr<ui::Button>& liveButton() const { return liveButton_; }
    // None while demo accounts are not offered to the user.
    const std::shared_ptr<ui::Button>& demoButton() const { return demoButton_; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<ui::ImageView> bgImageView_;
    std::shared_ptr<ui::Button> liveButton_;
    std::shared_ptr<ui::Button> demoButton_;
};
