#pragma once

// Developer builds only: the friends' help of the trading bonus, whose card
// the bonus main page keeps hidden, pushed on the current screen for a look
// or a screenshot:
//   vexlin://qzr/developer/bonus/friends
class PXMDeveloperBonusEntries {
public:
    static constexpr const char* kFriendsHelpLink = "vexlin://qzr/developer/bonus/friends";

    PXMDeveloperBonusEntries() = delete;

    static void registerRoutes();
};
