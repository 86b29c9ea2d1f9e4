#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>

// The requests of the referral programme, one for each of its thirteen
// endpoints under "/activity/invite/". They keep nothing and never retry;
// each answer, success or failure, goes to the completion on the main
// thread. The record class a caller passes decides what the answer's data
// becomes (one record, a list, or the page of a paged answer). The month's
// invitees, a reminder and a red-package claim name who they are about: one
// missing its sort, month or ids is not sent and fails at once.
class PXMEnticeNetwork : public PXMBaseNetwork {
public:
    // GET "inviterData": the user's inviter summary (PXMEnticerDataDTO).
    static Task getInviterDataWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // GET "rewardFlowBroadcast", always the first 20: who earned how much
    // (PXMEnticeRewardFlowDTO).
    static Task getReardFlowDataWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // GET "bindInfo": the inviter the user is bound to (PXMEnticeBindInfoDTO);
    // no data while there is none.
    static Task getInviteBindInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // GET "redPackage": the invitee's red packages (PXMCouponsDTO).
    static Task getInviteRedPackageWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // POST "bindInviter" with the code, the empty text for none.
    static Task postToBindInviterWithInviteCode(const std::string& inviteCode, Completion onCompletionBlock);
    // GET "historyStatistics": one page of months (PXMEnticeCashHistoryDTO).
    static Task getHistoryStatisticsWithModelClass(const ModelClass& modelClass, int64_t pageNo, int64_t pageSize,
                                                   Completion onCompletionBlock);
    // GET "rewardFlow": a month's payments ("yyyy-MM"), all in one page
    // (PXMEnticeCashHistoryRewardFlowDTO).
    static Task getReardFlowWithModelClass(const ModelClass& modelClass, const std::string& yearMonth,
                                           Completion onCompletionBlock);
    // GET "monthInviterInfo": this month's summary (PXMEnticerDataMonthDTO).
    static Task getInviterDataInCurrentMonthWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // GET "monthInviteesList": one page of a month's invitees, sorted
    // ("LOST_DESC", "LOST_ASC", "DAY_DESC", "DAY_ASC") (PXMEnticerDataMonthDTO).
    static Task getInviteesListWithSortType(const std::string& sortType, const std::string& yearMonth, int64_t pageNo,
                                            int64_t pageSize, const ModelClass& modelClass,
                                            Completion onCompletionBlock);
    // POST "receiveCash": claims the month's cash.
    static Task postToReceiveCashWithCompletionBlock(Completion onCompletionBlock);
    // GET "inviteesList": one page of the invitees' progress
    // (PXMEnticeeListDTO); an empty progress type asks for all of them.
    static Task getInviteesListWithInviteProgressType(const std::string& inviteProgressType, int64_t pageNo,
                                                      int64_t pageSize, const ModelClass& modelClass,
                                                      Completion onCompletionBlock);
    // POST "remindProgress": reminds an invitee ("INVITEES_FIRST_DEPOSIT").
    static Task postToRemindProgressWithInviteesId(const std::string& inviteesId,
                                                   const std::string& inviteesRemindType,
                                                   Completion onCompletionBlock);
    // POST "getRedPackage": claims the red package an invitee earned the user.
    static Task postToGetRedpackageWithInviteesId(const std::string& inviteesId, const std::string& redPackageId,
                                                  Completion onCompletionBlock);
};
