/*
 * Binds the fields of a gift and of its nested animation style to the members, each under the
 * member's own name.
 */
#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"

void ORVELZegoLiveGiftStyleModel::describeFields(Fields& fields) { fields("blackTransparency", blackTransparency); }

void ORVELZegoLiveGiftModel::describeFields(Fields& fields) {
    fields("amount", amount);
    fields("animation", animation);
    fields("displayTime", displayTime);
    fields("fileUrl", fileUrl);
    fields("icon", icon);
    fields("id", id);
    fields("name", name);
    fields("type", type);
    fields("style", style);
}
