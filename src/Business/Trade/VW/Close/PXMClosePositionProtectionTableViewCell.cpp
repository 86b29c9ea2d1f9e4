/*
 * Builds on the base deal row by calling each base step first and then adding two image buttons
 * above the title. The badge's tap reads the deal that the base row holds at that moment and opens
 * a sheet with its mark's title and text. The second button only shows or hides through setUnread,
 * which needs pxm_initUI to have run.
 */
#include "Business/Trade/VW/Close/PXMClosePositionProtectionTableViewCell.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"

namespace {

constexpr ui::Size kProtectionBadge{88, 22};
constexpr double kProtectionBadgeTop = 8;
constexpr double kProtectionMessageSide = 17;
constexpr double kProtectionMessageRight = 15;

}  // namespace

void PXMClosePositionProtectionTableViewCell::pxm_initUI() {
    PXMClosePositionTVCL::pxm_initUI();
    protectionButton_ = std::make_shared<ui::Button>();
    protectionButton_->setImage(ui::Image::named("icon_trade_protection"), ui::ControlState::normal);
    // The cell owns the button, so the handler must not own the cell in return, or neither would
    // be freed.
    protectionButton_->addTarget(core::weakCallback(this, [](PXMClosePositionProtectionTableViewCell& self, auto&&...) {
                                     self.showProtectionExplanation();
                                 }),
                                 ui::ControlEvents::touchUpInside);
    messageButton_ = std::make_shared<ui::Button>();
    messageButton_->setImage(ui::Image::named("icon_trade_protection_unread"), ui::ControlState::normal);
    messageButton_->setHidden(true);
    contentView()->addSubview(protectionButton_);
    contentView()->addSubview(messageButton_);
}

// The state stays until the next call, so a cell reused for another deal needs it set again, to
// false as well as true.
void PXMClosePositionProtectionTableViewCell::setUnread(bool unread) { messageButton_->setHidden(!unread); }

void PXMClosePositionProtectionTableViewCell::showProtectionExplanation() const {
    const auto& deal = closePositionModel();
    // Without a deal, or with a deal that has no mark, the tap does nothing.
    if (!deal || !deal->u_mark) return;
    PXMCommonTextSTVW::viewWithTitle(deal->u_mark->markTitle, deal->u_mark->markContent)
        ->showSheetViewStyleOnParentController(nullptr);
}

void PXMClosePositionProtectionTableViewCell::layoutSubviews() {
    PXMClosePositionTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    // The badge spans 8 to 30, which leaves 8 points before the title at 38.
    protectionButton_->setFrame({0, kProtectionBadgeTop, kProtectionBadge.width, kProtectionBadge.height});
    // Centred on the badge: 8 + (22 - 17) / 2 = 10.5 from the top. In a row 375 wide it starts at
    // 375 - 15 - 17 = 343.
    messageButton_->setFrame({width - kProtectionMessageRight - kProtectionMessageSide,
                              kProtectionBadgeTop + (kProtectionBadge.height - kProtectionMessageSide) / 2,
                              kProtectionMessageSide, kProtectionMessageSide});
}
