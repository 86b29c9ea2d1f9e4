#pragma once

#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Puts records into the common symbol list without the server: as a fetch
// would have left them, with or without the change announcement.
class PXMCommonSymbolListManagerTestAccess {
public:
    static std::shared_ptr<const PXMCommonSymbolListModel> record(std::string symbolCode, std::string categoryCode,
                                                                  std::string tag, std::string leverage) {
        auto model = std::make_shared<PXMCommonSymbolListModel>();
        model->symbolCode = std::move(symbolCode);
        model->categoryCode = std::move(categoryCode);
        model->tag = std::move(tag);
        model->leverageType = PXMCommonSymbolListModel::kLeverageTypeFixed;
        model->leverage = std::move(leverage);
        return model;
    }
    // Sets the list and announces the change as a fetch would.
    static void setList(PXMCommonSymbolListManager::List list) {
        setSymbolList(std::move(list));
        core::NotificationCenter::defaultCenter().post(PXMCommonSymbolListManager::kCommonSymbolListChangedNotification);
    }
    // Sets the list without an announcement.
    static void setSymbolList(PXMCommonSymbolListManager::List list) {
        PXMCommonSymbolListManager::sharedManager().symbolList_ = std::move(list);
    }
};
