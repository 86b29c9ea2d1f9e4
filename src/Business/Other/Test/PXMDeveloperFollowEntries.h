#pragma once

// Developer builds only: the copy-trading lists that only screens still to
// come (the master profile, the community tab) open, for a look or a
// screenshot. Each is pushed on the screen on top:
//   vexlin://qzr/developer/follow/latest?geniusId=ID     the master's open copyable orders
//   vexlin://qzr/developer/follow/history?geniusId=ID    the master's past orders
//   vexlin://qzr/developer/follow/mine                   the user's copied and published orders
//   vexlin://qzr/developer/follow/data                   the signed-in user's own master data
class PXMDeveloperFollowEntries {
public:
    static constexpr const char* kLatestLink = "vexlin://qzr/developer/follow/latest";
    static constexpr const char* kHistoryLink = "vexlin://qzr/developer/follow/history";
    static constexpr const char* kMineLink = "vexlin://qzr/developer/follow/mine";
    static constexpr const char* kDataLink = "vexlin://qzr/developer/follow/data";

    PXMDeveloperFollowEntries() = delete;

    static void registerRoutes();
};
