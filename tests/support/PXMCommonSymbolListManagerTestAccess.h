#pragma once

#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <string>
#include <utility>

// Gives the process-wide common symbol list the entries a test needs, as a
// fetch would have left them.
class PXMCommonSymbolListManagerTestAccess {
public:
    static void setSymbolList(PXMCommonSymbolListManager::List list) {
        PXMCommonSymbolListManager::sharedManager().symbolList_ = std::move(list);
    }
    // The same, announced as a fetch announces it.
    static void setList(PXMCommonSymbolListManager::List list) {
        setSymbolList(std::move(list));
        core::NotificationCenter::defaultCenter().post(PXMCommonSymbolListManager::kCommonSymbolListChangedNotification);
    }
    // A record with a fixed leverage.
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
};
