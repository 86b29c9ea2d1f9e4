#pragma once

// Developer builds only: the referral programme's poster gallery and invite
// QR code pop-up, which the inviter's page (still to come) opens, and the
// poster share page, for a look or a screenshot. Each asks the broker for
// the signed-in user's invite link first and shows over the screen on top:
//   vexlin://qzr/developer/invite/posters   the poster gallery
//   vexlin://qzr/developer/invite/code      the invite QR code pop-up
//   vexlin://qzr/developer/invite/pager     the poster share page, which
//                                           no screen opens
//   vexlin://qzr/developer/invite/cash      the friends' cash page, pushed
//                                           on the navigation stack on top
//   vexlin://qzr/developer/invite/progress  the invitees' progress page,
//                                           pushed on the current stack
class PXMDeveloperInviteEntries {
public:
    static constexpr const char* kPostersLink = "vexlin://qzr/developer/invite/posters";
    static constexpr const char* kCodeLink = "vexlin://qzr/developer/invite/code";
    static constexpr const char* kPagerLink = "vexlin://qzr/developer/invite/pager";
    static constexpr const char* kCashLink = "vexlin://qzr/developer/invite/cash";
    static constexpr const char* kProgressLink = "vexlin://qzr/developer/invite/progress";

    PXMDeveloperInviteEntries() = delete;

    static void registerRoutes();
};
