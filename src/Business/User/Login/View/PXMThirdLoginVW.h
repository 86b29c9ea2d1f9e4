#pragma once

#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}  // namespace ui

class PXMResponseResult;

// The Google, Facebook and Apple buttons with which a user signs in through
// an outside account (a new account is made by the server on the first
// sign-in). Only the providers the social sign-in service can sign in with
// (those the settings set up) are shown; the others' buttons stay hidden
// outside the view, and with none the view is empty. The sign-in and registration screens each make one with init()
// and place it by its left and top edges: its own constraints give it its
// size, the shorter screen side wide.
//
// A tap asks the social sign-in service for the provider's token under a
// loading HUD on the current screen, sends it to the server and, on
// success, hands the new session token to the session and leaves the
// sign-in screens. From the tap until that ends (cancelled, failed, no
// token or the server's answer) further taps are ignored: two successes
// would pop two screens.
class PXMThirdLoginVW : public ui::View {
    struct Key {};

public:
    static constexpr double kButtonHeight = 42;
    static constexpr double kEdgeInset = 20;
    static constexpr double kRowSpacing = 15;
    static constexpr double kColumnSpacing = 12;

    static std::shared_ptr<PXMThirdLoginVW> init();

    explicit PXMThirdLoginVW(Key);

    const std::shared_ptr<ui::Button>& googleButton() const { return googleButton_; }
    const std::shared_ptr<ui::Button>& facebookButton() const { return facebookButton_; }
    const std::shared_ptr<ui::Button>& appleButton() const { return appleButton_; }

    // From a tap until its sign-in has ended.
    bool isSigningIn() const { return signingIn_; }

    // The button actions.
    void loginWithGoogle();
    void loginWithFacebook();
    void loginWithApple();

    // Sends the provider's token (type: PXMUserNetwork's provider number)
    // and completes the sign-in with the answer.
    void loginRequestWithType(int64_t type, const std::string& token);

private:
    void setupViews();
    // The first offered button on a row of its own, the others beside each other below it.
    void layoutRows(const std::vector<std::shared_ptr<ui::Button>>& offered);
    // type: PXMUserNetwork's provider number, here and below.
    std::shared_ptr<ui::Button> makeButton(int64_t type);
    void loginWith(int64_t type);
    void onAuthorized(int64_t type, int state, const std::optional<std::string>& token,
                      const std::optional<std::string>& error);
    // The session takes a new token even when this view has gone meanwhile;
    // the sign-in screens are left only while it is still shown.
    static void onAnswer(const std::weak_ptr<PXMThirdLoginVW>& weakSelf, const std::weak_ptr<ui::View>& weakHudView,
                         int64_t type, const PXMResponseResult& result);
    // The view the loading HUD went on at the tap, else the current screen's.
    std::shared_ptr<ui::View> hudView() const;

    std::shared_ptr<ui::Button> googleButton_;
    std::shared_ptr<ui::Button> facebookButton_;
    std::shared_ptr<ui::Button> appleButton_;
    bool signingIn_ = false;
    std::weak_ptr<ui::View> hudView_;
};
