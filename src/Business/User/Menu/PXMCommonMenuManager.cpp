#include "Business/User/Menu/PXMCommonMenuManager.h"

#include "Info/PXMCacheManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDispatchGroup.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <utility>

namespace {

// The typed-cache slot of each menu number.
constexpr PXMCacheType kMenuCacheSlots[] = {PXMCacheTypeHomeMenu, PXMCacheTypeMineMenu, PXMCacheTypeMineServiceMenu};

}  // namespace

PXMCommonMenuManager& PXMCommonMenuManager::sharedManager() {
    static PXMCommonMenuManager manager;
    return manager;
}

PXMCommonMenuManager::PXMCommonMenuManager() { config(); }

void PXMCommonMenuManager::config() {
    auto& cache = PXMCacheManager::sharedManager();
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        lists_[type] = cache.arrayForType<PXMCommonMenuDTO>(kMenuCacheSlots[type]);
    }
    for (std::size_t type = 0; type < kTypeCount; ++type) requestType(type, nullptr);
}

void PXMCommonMenuManager::request(Completion completion) {
    auto group = std::make_shared<PXMDispatchGroup>();
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        group->enter();
        requestType(type, [group] { group->leave(); });
    }
    group->notify([completion = std::move(completion)] {
        core::NotificationCenter::defaultCenter().post(kMenusUpdateNotification);
        if (completion) completion();
    });
}

void PXMCommonMenuManager::requestType(std::size_t type, Completion completion) {
    if (const auto pending = std::exchange(tasks_[type], nullptr)) pending->cancel();
    auto task = std::make_shared<PXMBaseNetwork::Task>();
    *task = PXMCommonNetwork::getCommonMenuWithModelClass(
        PXMResponseResult::modelClass<PXMCommonMenuDTO>(), type,
        [this, type, task, completion = std::move(completion)](const PXMResponseResult& result) {
            if (result.isSuccess()) {
                std::vector<PXMCommonMenuDTO> list;
                for (const auto& record : result.records<PXMCommonMenuDTO>()) list.push_back(*record);
                lists_[type] = std::move(list);
            }
            // Only this request's own slot is emptied: a newer one may hold it now.
            if (tasks_[type] == *task) tasks_[type] = nullptr;
            if (completion) completion();
        });
    tasks_[type] = *task;
}
