#pragma once

#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"

namespace ui {
class ImageView;
}

// A chat message of a VIP who is also a master: the VIP badge (or its
// empty slot) and the master badge before the name.
class PXMLiveStreamCoversationRoomTagAndMasterCVCL : public PXMLiveStreamCoversationRoomCVCL {
public:
    using PXMLiveStreamCoversationRoomCVCL::PXMLiveStreamCoversationRoomCVCL;

    static ui::Size itemSizeWithModel(const PXMConversationDTO& model) { return itemSize(model, 2); }

    const std::shared_ptr<ui::ImageView>& tagImageView() const { return tagImageView_; }
    const std::shared_ptr<ui::ImageView>& masterImageView() const { return masterImageView_; }

    void pxm_initUI() override;
    void setModel(const std::optional<PXMConversationDTO>& model) override;

protected:
    int badgeSlots() const override { return 2; }

private:
    std::shared_ptr<ui::ImageView> tagImageView_;
    std::shared_ptr<ui::ImageView> masterImageView_;
};
