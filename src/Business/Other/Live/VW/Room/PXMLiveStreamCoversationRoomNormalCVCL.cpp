/*
 * Measures with zero slots, which must match this cell's badgeSlots().
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomNormalCVCL.h"

ui::Size PXMLiveStreamCoversationRoomNormalCVCL::itemSizeWithModel(const PXMConversationDTO& model) {
    return itemSize(model, 0);
}
