#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The gold strip above the order bar of a quote detail page that tells a
// live-account user without VIP spreads the symbol's spread now and with
// VIP, with a button to the VIP page and a close button that hides the strip
// for three days for that user (the closing times of all users sit in one
// user-defaults dictionary). The page decides whether a new strip shows
// (shouldShow) and places it; its size is fixed at creation.
class PXMMarketDetailVipVW : public ui::View {
    struct Key {};

public:
    static constexpr const char* kClosedTimesKey = "kQuotationDetailVipViewKey";
    static constexpr const char* kSignedOutKey = "UNLOGIN";
    static constexpr double kQuietSeconds = 259200;
    static constexpr double kHeight = 42;

    static std::shared_ptr<PXMMarketDetailVipVW> create();
    explicit PXMMarketDetailVipVW(Key);

    // "Current spread: 12, VIP spread: " and the VIP spread (spread minus the
    // VIP difference, exact) in the main colour.
    void updateSpread(const std::optional<std::string>& spread, const std::optional<std::string>& vipDiff);

    // What the page checks before it shows a new strip.
    struct Audience {
        bool signedIn = false;
        bool liveAccount = false;
        bool vip = false;
        bool vipTrial = false;
        std::optional<std::string> priceDiff;
        std::optional<double> closedAt;  // seconds since 1970, for this user
        double now = 0;                  // seconds since 1970
    };
    static bool shouldShow(const Audience& audience);
    // The current user's audience, from the session, the trading accounts and
    // the user defaults.
    static Audience currentAudience(const std::optional<std::string>& priceDiff);

    const std::shared_ptr<ui::Label>& spreadLabel() const { return spreadLabel_; }
    const std::shared_ptr<ui::Button>& vipButton() const { return vipButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void p_setupViews();
    void p_close();
    static std::string currentUserKey();

    std::shared_ptr<ui::ImageView> leftImageView_;
    std::shared_ptr<ui::Label> spreadLabel_;
    std::shared_ptr<ui::Button> vipButton_;
    std::shared_ptr<ui::Button> closeButton_;
};
