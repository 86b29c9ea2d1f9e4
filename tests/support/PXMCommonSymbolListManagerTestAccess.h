#pragma once

#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"

#include <utility>

// Gives the process-wide common symbol list the entries a test needs, as a
// fetch would have left them.
class PXMCommonSymbolListManagerTestAccess {
public:
    static void setSymbolList(PXMCommonSymbolListManager::List list) {
        PXMCommonSymbolListManager::sharedManager().symbolList_ = std::move(list);
    }
};
