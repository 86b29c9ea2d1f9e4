/*
 * Adds two badge images to the shared message cell after the base has built its labels, and fills
 * only the first from the model, as the second is the same for each message.
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagAndMasterCVCL.h"

#include "Extension/UIView+Kelvaro.h"
#include "ui/controls/ImageView.h"

namespace {
const ui::Rect kVipBadgeFrame{0, 10, 25, 15};
// Starts one slot, 30 points, in; it ends at 55 and the name begins at 60.
const ui::Rect kMasterBadgeFrame{30, 10, 25, 15};
}  // namespace

void PXMLiveStreamCoversationRoomTagAndMasterCVCL::pxm_initUI() {
    PXMLiveStreamCoversationRoomCVCL::pxm_initUI();
    tagImageView_ = std::make_shared<ui::ImageView>(kVipBadgeFrame);
    setCorner(*tagImageView_, 2);
    tagImageView_->setClipsToBounds(true);
    contentView()->addSubview(tagImageView_);
    masterImageView_ = std::make_shared<ui::ImageView>(kMasterBadgeFrame);
    masterImageView_->setImage(ui::Image::named("icon_master_status_highlighted"));
    contentView()->addSubview(masterImageView_);
}

void PXMLiveStreamCoversationRoomTagAndMasterCVCL::setModel(const std::optional<PXMConversationDTO>& model) {
    PXMLiveStreamCoversationRoomCVCL::setModel(model);
    if (!model) return;
    const auto name = model->levelImageName();
    // Without a level image the old one is cleared, so a reused cell does not keep the previous
    // sender's badge.
    tagImageView_->setImage(name ? ui::Image::named(*name) : nullptr);
}
