#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The requests of the piggy bank.
class PXMUserPiggyBankNetwork : public PXMBaseNetwork {
public:
    // "GET" "/piggyBank/piggyBankInfo", no parameters; without a record
    // class the data stays as sent, its "balance" the balance in dollars.
    static Task getPiggyBankInfoModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/piggyBank/record" with "pageNo" and "pageSize": a page of records.
    static Task getPiggyBankRecordsWithModelClass(const ModelClass& modelClass, int64_t pageNo, int64_t pageSize,
                                                  Completion onCompletionBlock);
    // "GET" "/piggyBank/task", no parameters: a list of tasks.
    static Task getPiggyBankTasksWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/piggyBank/withdrawPost" with "pageNo" and "pageSize": a page of withdrawal notices.
    static Task getPiggyBankWithdrawPostsWithModelClass(const ModelClass& modelClass, int64_t pageNo, int64_t pageSize,
                                                        Completion onCompletionBlock);
    // The "balance" of such an answer's data as a text: a decimal text as
    // it came, a number as written; "0" when there is none or it is empty.
    static std::string balanceText(const PXMResponseResult& result);
};
