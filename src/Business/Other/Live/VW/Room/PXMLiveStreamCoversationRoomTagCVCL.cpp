/*
 * Adds one badge image to the shared message cell and refreshes it with each model after the base
 * has set the text.
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomTagCVCL.h"

#include "Extension/UIView+Kelvaro.h"
#include "ui/controls/ImageView.h"

namespace {
const ui::Rect kTagBadgeFrame{0, 10, 25, 15};
}

void PXMLiveStreamCoversationRoomTagCVCL::pxm_initUI() {
    PXMLiveStreamCoversationRoomCVCL::pxm_initUI();
    levelImageV_ = std::make_shared<ui::ImageView>(kTagBadgeFrame);
    setCorner(*levelImageV_, 2);
    contentView()->addSubview(levelImageV_);
}

void PXMLiveStreamCoversationRoomTagCVCL::setModel(const std::optional<PXMConversationDTO>& model) {
    PXMLiveStreamCoversationRoomCVCL::setModel(model);
    if (!model) return;
    const auto name = model->levelImageName();
    // Setting null clears the badge left by an earlier message, while the text's indent stays the
    // same.
    levelImageV_->setImage(name ? ui::Image::named(*name) : nullptr);
}
