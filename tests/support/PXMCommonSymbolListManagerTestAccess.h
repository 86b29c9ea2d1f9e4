#pragma once

#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Puts records into the common symbol list without the server and announces
// the change as a fetch would.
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
    static void setList(PXMCommonSymbolListManager::List list) {
        PXMCommonSymbolListManager::sharedManager().symbolList_ = std::move(list);
        core::NotificationCenter::defaultCenter().post(PXMCommonSymbolListManager::kCommonSymbolListChangedNotification);
    }
};
