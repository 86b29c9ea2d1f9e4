#pragma once

#include <cstdint>
#include <string>

// The server-side switches of a user by the app's own code; the server key
// of each is what travels. The groups are contiguous ranges.
enum PXMCommonSwitchType : uint64_t {
    PXMCommonSwitchTypeAutoFollowOrder = 100,
    PXMCommonSwitchTypeOpenQuickOrder = 101,
    PXMCommonSwitchTypeOpenQuickClose = 102,
    PXMCommonSwitchTypeMarketAlarm = 200,
    PXMCommonSwitchTypeMarketFluctuationPush = 201,
    PXMCommonSwitchTypeLivingPush = 202,
    PXMCommonSwitchTypeNewsAnalysisPush = 203,
    PXMCommonSwitchTypeAutoFollowOrderPush = 204,
    PXMCommonSwitchTypeRedPackageRemindPush = 205,
    PXMCommonSwitchTypeNotReceiveBonusRemindPush = 206,
    PXMCommonSwitchTypeNewsAnalysisEmail = 300,
    PXMCommonSwitchTypeRedPackageRemindEmail = 301,
    PXMCommonSwitchTypeInviteProgressRemindEmail = 302,
    PXMCommonSwitchTypeActivityRemindEmail = 303,
    PXMCommonSwitchTypeSystemNotificationEmail = 304,
    PXMCommonSwitchTypeFrontNotice = 400,
    PXMCommonSwitchTypeFrontMessageSystem = 401,
    PXMCommonSwitchTypeFrontMessageQuotation = 402,
    PXMCommonSwitchTypeFrontMessageBonus = 403,
};

// One switch of the user: its code, its server key and whether it is on.
struct PXMCommonSwitchResultModel {
    // The server key of a code; empty for a code outside the table.
    static std::string keyForType(uint64_t type);

    explicit PXMCommonSwitchResultModel(uint64_t type) : type(type), keyString(keyForType(type)) {}

    void reset() { on = false; }

    uint64_t type;
    std::string keyString;
    bool on = false;
};
