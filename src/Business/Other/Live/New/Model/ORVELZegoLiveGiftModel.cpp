#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"

void ORVELZegoLiveGiftModel::describeFields(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("type", type);
    fields("amount", amount);
    fields("icon", icon);
    fields("fileUrl", fileUrl);
    fields("animation", animation);
    fields("displayTime", displayTime);
    fields("style", style);
}
