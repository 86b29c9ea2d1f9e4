#pragma once

#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Request/PXMBaseNetwork.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// The menus the server chooses for the home page ("INDEX") and the Me tab
// ("MINE", "MINE_SERVICE"), held for the whole run. It starts from the
// lists cached on the device and reloads all three at once; a failed answer
// keeps a list as it was, a successful one replaces it (an answer without
// data empties it). It reads the cache only when it is made and never
// writes it: the screens that show a list keep its last non-empty copy.
// A new request of a type cancels the one of that type still under way,
// whose completion still runs. An answer whose data is neither a list nor
// absent keeps the list held. The Me tab's two lists belong to the user
// signed in: the session drops them when that user leaves, so the next one
// never sees them. Main thread only.
class PXMCommonMenuManager {
public:
    using Completion = std::function<void()>;

    // Posted, with no object, each time a reload of all three lists has ended.
    static constexpr const char* kMenusUpdateNotification = "kMenusUpdateNotification";

    static PXMCommonMenuManager& sharedManager();
    PXMCommonMenuManager(const PXMCommonMenuManager&) = delete;
    PXMCommonMenuManager& operator=(const PXMCommonMenuManager&) = delete;

    const std::vector<PXMCommonMenuDTO>& indexMenus() const { return lists_[kIndex]; }
    const std::vector<PXMCommonMenuDTO>& menus() const { return lists_[kMine]; }
    const std::vector<PXMCommonMenuDTO>& serviceMenus() const { return lists_[kMineService]; }

    // Reloads all three; once each has answered, posts
    // kMenusUpdateNotification and then runs the completion, when given.
    void request(Completion completion);
    void requestIndexMenus(Completion completion) { requestType(kIndex, std::move(completion)); }
    void requestMineMenus(Completion completion) { requestType(kMine, std::move(completion)); }
    void requestMineServiceMenus(Completion completion) { requestType(kMineService, std::move(completion)); }

    // The entries whose link leads to something this app has: one that
    // leads nowhere yet is left out rather than shown dead.
    static std::vector<PXMCommonMenuDTO> reachableMenus(const std::vector<PXMCommonMenuDTO>& menus);

    // Empties the Me tab's lists of the manager, when one has been made
    // (none is made for it); the home page's list stays.
    static void dropMineMenus();

private:
    friend class PXMCommonMenuManagerTestAccess;

    // The menu numbers of PXMCommonNetwork::menuTypes().
    static constexpr std::size_t kIndex = 0;
    static constexpr std::size_t kMine = 1;
    static constexpr std::size_t kMineService = 2;
    static constexpr std::size_t kTypeCount = 3;

    PXMCommonMenuManager();
    // The cached lists, then the three requests with no completion.
    void config();
    void requestType(std::size_t type, Completion completion);

    std::array<std::vector<PXMCommonMenuDTO>, kTypeCount> lists_;
    std::array<PXMBaseNetwork::Task, kTypeCount> tasks_;
    static PXMCommonMenuManager* made_;
};
