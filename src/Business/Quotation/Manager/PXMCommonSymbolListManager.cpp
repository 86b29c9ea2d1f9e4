#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"

#include <algorithm>

std::shared_ptr<PXMCommonSymbolListManager> PXMCommonSymbolListManager::create() {
    auto manager = std::make_shared<PXMCommonSymbolListManager>(Key{});
    manager->loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(manager.get(), [](PXMCommonSymbolListManager& self, const core::Notification&) {
            self.loginStateChanged();
        }));
    manager->config();
    return manager;
}

PXMCommonSymbolListManager& PXMCommonSymbolListManager::sharedManager() {
    // Held for the whole process, so that weak references to it always resolve.
    static const auto* instance = new std::shared_ptr<PXMCommonSymbolListManager>(create());
    return **instance;
}

void PXMCommonSymbolListManager::config() {
    // Overlapping fetches are left alone: the later answer wins.
    PXMCommonNetwork::getCommonSymbolListWithModelClass(
        PXMResponseResult::modelClass<PXMCommonSymbolListModel>(),
        core::weakCallback(this, [](PXMCommonSymbolListManager& self, const PXMResponseResult& result) {
            self.storeList(result);
        }));
}

void PXMCommonSymbolListManager::loginStateChanged() { config(); }

void PXMCommonSymbolListManager::storeList(const PXMResponseResult& result) {
    if (!result.isSuccess()) return;
    // Data that is no list is a broken answer: the list held stays.
    if (result.hasData() && !std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData())) {
        return;
    }
    symbolList_ = result.records<PXMCommonSymbolListModel>();
    core::NotificationCenter::defaultCenter().post(kCommonSymbolListChangedNotification);
}

std::shared_ptr<const PXMCommonSymbolListModel> PXMCommonSymbolListManager::getCommonSymbolListModelWithCode(
    const std::optional<std::string>& symbolCode) const {
    if (!symbolCode) return nullptr;
    const auto match = std::find_if(symbolList_.begin(), symbolList_.end(),
                                    [&](const auto& record) { return record->symbolCode == symbolCode; });
    return match == symbolList_.end() ? nullptr : *match;
}
