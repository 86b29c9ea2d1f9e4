#pragma once

#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"

namespace ui {
class ImageView;
}

// A chat message of the host, a VIP or a master: one badge slot before the
// name, showing the VIP badge of the sender's level or left empty (its room
// is kept either way).
class PXMLiveStreamCoversationRoomTagCVCL : public PXMLiveStreamCoversationRoomCVCL {
public:
    using PXMLiveStreamCoversationRoomCVCL::PXMLiveStreamCoversationRoomCVCL;

    static ui::Size itemSizeWithModel(const PXMConversationDTO& model) { return itemSize(model, 1); }

    const std::shared_ptr<ui::ImageView>& levelImageV() const { return levelImageV_; }

    void pxm_initUI() override;
    void setModel(const std::optional<PXMConversationDTO>& model) override;

protected:
    int badgeSlots() const override { return 1; }

private:
    std::shared_ptr<ui::ImageView> levelImageV_;
};
