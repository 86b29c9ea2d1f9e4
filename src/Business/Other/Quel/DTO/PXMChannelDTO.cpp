#include "Business/Other/Quel/DTO/PXMChannelDTO.h"

#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"

#include <cstdlib>

int64_t PXMChannelDTO::u_Type() const { return PXMTopUpHelper::channelTypeWithChannel(type); }

int64_t PXMChannelDTO::u_openType() const { return PXMTopUpHelper::channelOpenTypeWithOpenTyp(openType); }

bool PXMChannelDTO::p_showQuickAmount() const { return amountList && !amountList->amount.empty(); }

void PXMChannelDTO::describeFields(Fields& fields) {
    fields("channelId", "id", channelId);
    fields("name", name);
    fields("icon", icon);
    fields("remark", remark);
    fields("type", type);
    fields("openType", openType);
    fields("tag", tag);
    fields("commission", commission);
    fields("limitMinMoney", limitMinMoney);
    fields("limitMaxMoney", limitMaxMoney);
    fields("rewardCashback", rewardCashback);
    fields("rewardCashbonus", rewardCashbonus);
    fields("cashbackDeadline", cashbackDeadline);
    fields("cashbonusDeadline", cashbonusDeadline);
    fields("showPeriod", showPeriod);
    fields("amountList", amountList);
    fields("autoConfirmFlag", autoConfirmFlag);
    fields("helpUrl", helpUrl);
    fields("expectReceiptTime", expectReceiptTime);
    fields("createTime", createTime);
    fields("limitArea", limitArea);
}

void PXMChannelDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    if (json.contains("id")) return;
    const auto found = json.find("channelId");
    if (found == json.end()) return;
    if (found->is_number_integer()) channelId = found->get<int64_t>();
    else if (found->is_number()) channelId = static_cast<int64_t>(found->get<double>());
    else if (found->is_string()) channelId = std::strtoll(found->get<std::string>().c_str(), nullptr, 10);
}
