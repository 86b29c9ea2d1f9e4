#pragma once

#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"

// A chat message of a viewer without rank: name and text, no badge.
class PXMLiveStreamCoversationRoomNormalCVCL : public PXMLiveStreamCoversationRoomCVCL {
public:
    using PXMLiveStreamCoversationRoomCVCL::PXMLiveStreamCoversationRoomCVCL;

    static ui::Size itemSizeWithModel(const PXMConversationDTO& model);

protected:
    int badgeSlots() const override { return 0; }
};
