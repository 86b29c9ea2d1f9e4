#pragma once

// Developer builds only: the referral programme's poster gallery and invite
// QR code pop-up, which the inviter's page (still to come) opens, for a look
// or a screenshot. Both ask the broker for the signed-in user's invite link
// first and show over the screen on top:
//   vexlin://qzr/developer/invite/posters   the poster gallery
//   vexlin://qzr/developer/invite/code      the invite QR code pop-up
class PXMDeveloperInviteEntries {
public:
    static constexpr const char* kPostersLink = "vexlin://qzr/developer/invite/posters";
    static constexpr const char* kCodeLink = "vexlin://qzr/developer/invite/code";

    PXMDeveloperInviteEntries() = delete;

    static void registerRoutes();
};
