#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Quel/DTO/PXMTopUpAmountListDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One deposit channel: an element of the channel list, or one crypto network
// of a channel. Amounts and percents are decimal texts; deadlines are epoch
// milliseconds as text.
struct PXMChannelDTO : PXMBaseDTO {
    int64_t channelId = 0;  // "id", else "channelId"
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> remark;
    std::optional<std::string> type;
    std::optional<std::string> openType;
    std::optional<std::string> tag;         // holds "hot" in any case: the hot marker
    std::optional<std::string> commission;  // fee percent
    std::optional<std::string> limitMinMoney;
    std::optional<std::string> limitMaxMoney;  // above 0: the amount screen checks both limits
    std::optional<std::string> rewardCashback;
    std::optional<std::string> rewardCashbonus;
    std::optional<std::string> cashbackDeadline;
    std::optional<std::string> cashbonusDeadline;
    std::optional<std::string> showPeriod;  // opening hours, as display text
    std::optional<PXMTopUpAmountListDTO> amountList;
    bool autoConfirmFlag = false;
    std::optional<std::string> helpUrl;
    std::optional<std::string> expectReceiptTime;
    double createTime = 0;
    std::optional<std::string> limitArea;
    bool isSelected = false;  // client only

    // The channel kind and the payment road, worked out at every read.
    int64_t u_Type() const;
    int64_t u_openType() const;
    // Whether the channel offers at least one quick amount.
    bool p_showQuickAmount() const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
