#include "Business/User/Login/View/PXMThirdLoginVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Info/BundleEx.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "sdk/SocialShare.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

#include <glib.h>

#include <optional>
#include <string>

namespace {

constexpr const char* kThirdLoginLogTag = "third-login";
constexpr const char* kThirdLoginEvent = "login";
constexpr double kTitleFontSize = 13;
constexpr double kImageTitleSpacing = 10;
constexpr double kBorderWidth = 1;
constexpr double kProviderCornerRadius = 4;

}  // namespace

namespace {

// One provider: how its button looks, how the social sign-in service knows
// it, where its token is in the provider's answer and how the analytics
// name it.
struct Provider {
    int64_t type;  // PXMUserNetwork's provider number
    int sdkNumber;
    const char* title;
    const char* image;
    const char* tokenKey;
    // Apple hands its token over as bytes and sends it even when empty; its
    // sign-in takes a settings dictionary (empty) where the others take none.
    bool appleStyle;
    // Facebook takes the HUD away as soon as the provider answers; the
    // others keep it over the server's step.
    bool hudOnlyUntilAuthorized;
    const char* analyticsMethod;
};

constexpr Provider kProviders[] = {
    {PXMUserNetwork::kAuthProviderGoogle, sdk::kSocialProviderGoogle, "Google", "icon_login_google", "id_token",
     false, false, "google"},
    {PXMUserNetwork::kAuthProviderFacebook, sdk::kSocialProviderFacebook, "Facebook", "icon_login_facebook",
     "access_token", false, true, "facebook"},
    {PXMUserNetwork::kAuthProviderApple, sdk::kSocialProviderApple, "Apple", "icon_login_apple", "identityToken",
     true, false, "apple"},
};

const Provider* providerOfType(int64_t type) {
    for (const auto& provider : kProviders) {
        if (provider.type == type) return &provider;
    }
    return nullptr;
}

// The token in the provider's answer: a text under the key, or for Apple
// bytes read as UTF-8 (absent or not UTF-8: the empty text).
std::optional<std::string> tokenIn(const nlohmann::json& rawData, const Provider& provider) {
    if (!rawData.is_object()) return provider.appleStyle ? std::optional<std::string>("") : std::nullopt;
    const auto found = rawData.find(provider.tokenKey);
    if (!provider.appleStyle) {
        if (found != rawData.end() && found->is_string()) return found->get<std::string>();
        return std::nullopt;
    }
    std::string bytes;
    if (found != rawData.end() && found->is_binary())
        bytes.assign(found->get_binary().begin(), found->get_binary().end());
    if (found != rawData.end() && found->is_string()) bytes = found->get<std::string>();
    if (!g_utf8_validate_len(bytes.data(), bytes.size(), nullptr)) return std::string();
    return bytes;
}

std::shared_ptr<ui::View> currentScreenView() {
    const auto screen = CommonKit::currentViewController();
    return screen ? screen->view() : nullptr;
}

// Back from the sign-in screens: past a registration screen the sign-in
// screen was pushed over, else the top screen alone.
void popSignInScreens(ui::NavigationController& navigation) {
    const auto& screens = navigation.viewControllers();
    const std::size_t count = screens.size();
    if (count >= 3 && dynamic_cast<const PXMRegisterVC*>(screens[count - 2].get())) {
        navigation.popToViewController(*screens[count - 3], true);
        return;
    }
    navigation.popViewController(true);
}

// Closes the sign-in screens and opens the link the user was stopped on.
void leaveSignInScreens() {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    const auto link = PXMLogInVC::resumeLinkIn(*navigation);
    popSignInScreens(*navigation);
    if (link) PXMRouter::openURLString(*link);
}

}  // namespace

std::shared_ptr<PXMThirdLoginVW> PXMThirdLoginVW::init() {
    auto view = std::make_shared<PXMThirdLoginVW>(Key{});
    view->setupViews();
    return view;
}

PXMThirdLoginVW::PXMThirdLoginVW(Key) {}

void PXMThirdLoginVW::setupViews() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    googleButton_ = makeButton(PXMUserNetwork::kAuthProviderGoogle);
    facebookButton_ = makeButton(PXMUserNetwork::kAuthProviderFacebook);
    appleButton_ = makeButton(PXMUserNetwork::kAuthProviderApple);
    // Only the providers a sign-in can be made with are offered: the first
    // takes the first row, the others share the second.
    std::vector<std::shared_ptr<ui::Button>> offered;
    const std::pair<std::shared_ptr<ui::Button>, int64_t> buttons[] = {
        {googleButton_, PXMUserNetwork::kAuthProviderGoogle},
        {facebookButton_, PXMUserNetwork::kAuthProviderFacebook},
        {appleButton_, PXMUserNetwork::kAuthProviderApple},
    };
    for (const auto& entry : buttons) {
        const bool available = sdk::SocialShare::shared().canAuthorize(providerOfType(entry.second)->sdkNumber);
        entry.first->setHidden(!available);
        if (available) offered.push_back(entry.first);
    }
    if (offered.empty()) {
        // As wide as with buttons, and no height: the screen's layout stays whole.
        pxm_createMasonries(*this, [](ui::ConstraintMaker& make) {
            pxm_width(make).equalTo(zt_shorterSide());
            pxm_height(make).equalTo(0);
        });
        setFrame({0, 0, zt_shorterSide(), 0});
        return;
    }
    // The frame takes the rows' size before the rows are laid out in it, so
    // that no layout ever finds it at another size than its rows need.
    const double rowsHeight = offered.size() == 1 ? kButtonHeight : 2 * kButtonHeight + kRowSpacing;
    setFrame({0, 0, zt_shorterSide(), rowsHeight});
    for (const auto& button : offered) pxm_addChildView(*this, button);
    layoutRows(offered);
}

void PXMThirdLoginVW::layoutRows(const std::vector<std::shared_ptr<ui::Button>>& offered) {
    ui::Button& first = *offered.front();
    const bool alone = offered.size() == 1;
    pxm_createMasonries(first, [this, alone](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(*this).offset(kEdgeInset);
        pxm_right(make).equalTo(*this).offset(-kEdgeInset);
        pxm_top(make).equalTo(*this);
        pxm_height(make).equalTo(kButtonHeight);
        pxm_width(make).equalTo(zt_shorterSide() - 2 * kEdgeInset);
        if (alone) pxm_bottom(make).equalTo(*this);
    });
    if (alone) return;
    ui::Button& left = *offered[1];
    const bool shared = offered.size() == 3;
    pxm_createMasonries(left, [this, &first, shared](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(first);
        pxm_height(make).equalTo(first);
        pxm_top(make).equalTo(ui::bottomAnchor(first)).offset(kRowSpacing);
        if (!shared) {
            pxm_right(make).equalTo(first);
            pxm_bottom(make).equalTo(*this);
        }
    });
    if (!shared) return;
    pxm_createMasonries(*offered[2], [this, &first, &left](ui::ConstraintMaker& make) {
        pxm_right(make).equalTo(first);
        pxm_height(make).equalTo(first);
        pxm_centerY(make).equalTo(left);
        pxm_left(make).equalTo(ui::rightAnchor(left)).offset(kColumnSpacing);
        pxm_width(make).equalTo(left);
        pxm_bottom(make).equalTo(*this);
    });
}

std::shared_ptr<ui::Button> PXMThirdLoginVW::makeButton(int64_t type) {
    const Provider& provider = *providerOfType(type);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto button = createACustomStyleButtonWith(
        std::string(provider.title), theme.titleColor, ui::Font::system(kTitleFontSize),
        core::weakCallback(this, [type](PXMThirdLoginVW& self, ui::Button&) { self.loginWith(type); }));
    button->setImage(ui::Image::named(provider.image), ui::ControlState::normal);
    zt_horizontalCenterImageAndTitle(*button, kImageTitleSpacing);
    makeBorder(*button, theme.separatorColor, kBorderWidth, kProviderCornerRadius);
    button->setBackgroundColor(theme.darkBackgroundColor);
    return button;
}

void PXMThirdLoginVW::loginWithGoogle() { loginWith(PXMUserNetwork::kAuthProviderGoogle); }

void PXMThirdLoginVW::loginWithFacebook() { loginWith(PXMUserNetwork::kAuthProviderFacebook); }

void PXMThirdLoginVW::loginWithApple() { loginWith(PXMUserNetwork::kAuthProviderApple); }

void PXMThirdLoginVW::loginWith(int64_t type) {
    const Provider* provider = providerOfType(type);
    if (!provider || signingIn_) return;
    signingIn_ = true;
    hudView_ = currentScreenView();
    if (const auto view = hudView()) showHUDLoading(*view);

    const std::optional<nlohmann::json> settings =
        provider->appleStyle ? std::optional<nlohmann::json>(nlohmann::json::object()) : std::nullopt;
    sdk::SocialShare::shared().authorize(
        provider->sdkNumber, settings,
        core::weakCallback(this, [type](PXMThirdLoginVW& self, int state, const std::optional<sdk::SocialUser>& user,
                                        const std::optional<std::string>& error) {
            const auto token = user ? tokenIn(user->rawData, *providerOfType(type)) : std::nullopt;
            self.onAuthorized(type, state, token, error);
        }));
}

void PXMThirdLoginVW::onAuthorized(int64_t type, int state, const std::optional<std::string>& token,
                                   const std::optional<std::string>& error) {
    if (state != sdk::kSocialAuthStateSuccess && state != sdk::kSocialAuthStateFailure &&
        state != sdk::kSocialAuthStateCancelled) {
        return;
    }
    const Provider& provider = *providerOfType(type);
    const auto view = hudView();
    if (view && (provider.hudOnlyUntilAuthorized || state != sdk::kSocialAuthStateSuccess)) dismissHUDLoading(*view);
    if (state == sdk::kSocialAuthStateFailure) {
        core::Log::warning(kThirdLoginLogTag, std::string(provider.title) + " sign-in failed: " + error.value_or(""));
    }
    const bool sendable = state == sdk::kSocialAuthStateSuccess && (provider.appleStyle || (token && !token->empty()));
    if (!sendable) {
        if (view) dismissHUDLoading(*view);
        signingIn_ = false;
        return;
    }
    loginRequestWithType(type, token.value_or(""));
}

void PXMThirdLoginVW::loginRequestWithType(int64_t type, const std::string& token) {
    signingIn_ = true;
    const std::weak_ptr<ui::View> weakHudView = hudView();
    PXMUserNetwork::otherLoginOrRegisterWithType(
        type, token, PXMUserNetwork::ModelClass(),
        [weakSelf = core::weakSelf(this), weakHudView, type](const PXMResponseResult& result) {
            onAnswer(weakSelf, weakHudView, type, result);
        });
}

void PXMThirdLoginVW::onAnswer(const std::weak_ptr<PXMThirdLoginVW>& weakSelf,
                               const std::weak_ptr<ui::View>& weakHudView, int64_t type,
                               const PXMResponseResult& result) {
    const auto self = weakSelf.lock();
    if (self) self->signingIn_ = false;
    const auto view = weakHudView.lock();
    if (!result.isSuccess()) {
        if (view) showHUDMessage(*view, result.responseMessage().value_or(""));
        return;
    }
    // A success without a usable token signs nobody in: the screen stays.
    if (!signInWithAnswer(result)) {
        if (view) showHUDMessage(*view, BundleEx::localized("Net_Error"));
        return;
    }
    if (view) dismissHUDLoading(*view);
    if (const Provider* provider = providerOfType(type)) {
        PXMAnalytics::logEvent(kThirdLoginEvent, nlohmann::ordered_json{{"method", provider->analyticsMethod}});
    }
    if (self) leaveSignInScreens();
}

std::shared_ptr<ui::View> PXMThirdLoginVW::hudView() const {
    if (auto view = hudView_.lock()) return view;
    return currentScreenView();
}
