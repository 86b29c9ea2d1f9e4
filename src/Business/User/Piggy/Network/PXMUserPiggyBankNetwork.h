#pragma once

#include "Request/PXMBaseNetwork.h"

#include <optional>
#include <string>

// The requests of the piggy bank.
class PXMUserPiggyBankNetwork : public PXMBaseNetwork {
public:
    // "GET" "/piggyBank/piggyBankInfo", no parameters; without a record
    // class the data stays as sent, its "balance" the balance in dollars.
    static Task getPiggyBankInfoModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // The "balance" of such an answer's data as a text: a decimal text as
    // it came, a number as written; "0" when there is none or it is empty.
    static std::string balanceText(const PXMResponseResult& result);
};
