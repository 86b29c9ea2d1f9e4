/*
 * Pairs the channel record with its keys and turns its type text into a number for callers to
 * branch on.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"

// An absent type equals neither text, so it ends as kTypeUnknown without a check of its own; so
// does "epay" in lower case.
int64_t PXMCashOutChannelDTO::u_type() const {
    if (type == "EPAY") return kTypeEpay;
    if (type == "ZOTA") return kTypeZota;
    return kTypeUnknown;
}

void PXMCashOutChannelDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("name", name);
    fields("icon", icon);
    fields("remark", remark);
    fields("tag", tag);
    fields("commission", commission);
    fields("bottom", bottom);
    fields("top", top);
}
