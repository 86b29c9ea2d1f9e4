#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"

#include <utility>

namespace {

// The code ranges and the server keys they stand for, in table order.
constexpr std::pair<uint64_t, const char*> kKeys[] = {
    {PXMCommonSwitchTypeAutoFollowOrder, "AUTO_FOLLOW_ORDER"},
    {PXMCommonSwitchTypeOpenQuickOrder, "OPEN_QUICK_ORDER"},
    {PXMCommonSwitchTypeOpenQuickClose, "OPEN_QUICK_CLOSE"},
    {PXMCommonSwitchTypeMarketAlarm, "MARKET_ALARM"},
    {PXMCommonSwitchTypeMarketFluctuationPush, "MARKET_FLUCTUATION_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeLivingPush, "LIVING_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeNewsAnalysisPush, "NEWS_ANALYSIS_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeAutoFollowOrderPush, "AUTO_FOLLOW_ORDER_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeRedPackageRemindPush, "RED_PACKAGE_REMIND_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeNotReceiveBonusRemindPush, "NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE"},
    {PXMCommonSwitchTypeNewsAnalysisEmail, "NEWS_ANALYSIS_SEND_EMAIL"},
    {PXMCommonSwitchTypeRedPackageRemindEmail, "RED_PACKAGE_REMIND_EMAIL"},
    {PXMCommonSwitchTypeInviteProgressRemindEmail, "INVITE_PROGRESS_REMIND_EMAIL"},
    {PXMCommonSwitchTypeActivityRemindEmail, "ACTIVITY_REMIND_EMAIL"},
    {PXMCommonSwitchTypeSystemNotificationEmail, "SYSTEM_NOTIFICATION_EMAIL"},
    {PXMCommonSwitchTypeFrontNotice, "FRONT_NOTICE"},
    {PXMCommonSwitchTypeFrontMessageSystem, "FRONT_MESSAGE_SYSTEM"},
    {PXMCommonSwitchTypeFrontMessageQuotation, "FRONT_MESSAGE_QUOTATION"},
    {PXMCommonSwitchTypeFrontMessageBonus, "FRONT_MESSAGE_BONUS"},
};

}  // namespace

std::string PXMCommonSwitchResultModel::keyForType(uint64_t type) {
    for (const auto& [code, key] : kKeys) {
        if (code == type) return key;
    }
    return {};
}
