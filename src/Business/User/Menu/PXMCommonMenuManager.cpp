/*
 * Keeps one menu list and at most one pending request per menu type, both indexed by the type
 * number. The lists start from the cache and are replaced as answers arrive. request() reloads all
 * types and announces the end once, through the notification that the service grid listens to.
 */
#include "Business/User/Menu/PXMCommonMenuManager.h"

#include "Info/PXMCacheManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <utility>
#include <variant>

namespace {

// The typed-cache slot of each menu number.
constexpr PXMCacheType kMenuCacheSlots[] = {PXMCacheTypeHomeMenu, PXMCacheTypeMineMenu, PXMCacheTypeMineServiceMenu};

}  // namespace

PXMCommonMenuManager* PXMCommonMenuManager::made_ = nullptr;

PXMCommonMenuManager& PXMCommonMenuManager::sharedManager() {
    static PXMCommonMenuManager manager;
    return manager;
}

PXMCommonMenuManager::PXMCommonMenuManager() {
    made_ = this;
    config();
}

std::vector<PXMCommonMenuDTO> PXMCommonMenuManager::reachableMenus(const std::vector<PXMCommonMenuDTO>& menus) {
    std::vector<PXMCommonMenuDTO> reachable;
    for (const auto& menu : menus) {
        // A menu without a link, or with one the router cannot open, is left out; the order of the
        // others stays.
        if (menu.link && PXMRouter::canOpenURLString(*menu.link)) reachable.push_back(menu);
    }
    return reachable;
}

void PXMCommonMenuManager::dropMineMenus() {
    // Going through sharedManager() here would create the manager and start its requests just to
    // clear empty lists, so made_ is checked instead.
    if (!made_) return;
    for (const std::size_t type : {kMine, kMineService}) {
        // A pending answer could refill the list after it was cleared, so the request is cancelled
        // too. The home menus stay.
        if (const auto pending = std::exchange(made_->tasks_[type], nullptr)) pending->cancel();
        made_->lists_[type].clear();
    }
}

void PXMCommonMenuManager::config() {
    auto& cache = PXMCacheManager::sharedManager();
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        lists_[type] = cache.arrayForType<PXMCommonMenuDTO>(kMenuCacheSlots[type]);
    }
    // Requests start after all cached lists are in, so the cache cannot overwrite an answer. They
    // carry no completion and post no notification.
    for (std::size_t type = 0; type < kTypeCount; ++type) requestType(type, nullptr);
}

void PXMCommonMenuManager::request(Completion completion) {
    auto group = std::make_shared<PXMDispatchGroup>();
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        group->enter();
        requestType(type, [group] { group->leave(); });
    }
    // notify() is set after every enter(), so the group cannot finish early even if an answer
    // comes at once. Failed requests leave the group too, so the notification does not prove that
    // a list changed.
    group->notify([completion = std::move(completion)] {
        core::NotificationCenter::defaultCenter().post(kMenusUpdateNotification);
        if (completion) completion();
    });
}

void PXMCommonMenuManager::requestType(std::size_t type, Completion completion) {
    if (const auto pending = std::exchange(tasks_[type], nullptr)) pending->cancel();
    // The callback has to compare its own task with the slot, but the task exists only once the
    // call returns; the shared holder lets it be filled in afterwards.
    auto task = std::make_shared<PXMBaseNetwork::Task>();
    *task = PXMCommonNetwork::getCommonMenuWithModelClass(
        PXMResponseResult::modelClass<PXMCommonMenuDTO>(), type,
        [this, type, task, completion = std::move(completion)](const PXMResponseResult& result) {
            // A list replaces the one held, no data empties it; anything else is no menu list.
            const auto& data = result.responseData();
            const bool listOrNone = std::holds_alternative<std::vector<PXMResponseResult::Record>>(data) ||
                                    std::holds_alternative<std::monostate>(data);
            // After a failure the earlier or cached list stays in use.
            if (result.isSuccess() && listOrNone) {
                std::vector<PXMCommonMenuDTO> list;
                for (const auto& record : result.records<PXMCommonMenuDTO>()) list.push_back(*record);
                lists_[type] = std::move(list);
            }
            // Only this request's own slot is emptied: a newer one may hold it now.
            if (tasks_[type] == *task) tasks_[type] = nullptr;
            // Runs whatever the result, because request() waits for one leave() per type.
            if (completion) completion();
        });
    tasks_[type] = *task;
}
