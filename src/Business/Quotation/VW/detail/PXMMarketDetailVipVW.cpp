/*
 * Decides whether the VIP strip may appear, builds it, and remembers when each user closed it.
 * currentAudience collects the user's state into a plain struct and shouldShow judges that struct
 * alone, without reading any global state. Closing writes the time under the same user key and
 * from the same clock that currentAudience later reads, which is what makes the quiet period work
 * across new strips.
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

// The account manager status that currentAudience counts as a live account.
constexpr int64_t kVipLiveAccountStatus = 2;

ui::Color vipHex(const char* hex) { return ui::Color::fromHex(hex).value_or(ui::Color::black()); }

// Milliseconds become seconds with the fraction kept: 1500 ms gives 1.5.
double vipNowSeconds() { return static_cast<double>(core::RunLoop::main().clock().wallMs()) / 1000.0; }

}  // namespace

std::shared_ptr<PXMMarketDetailVipVW> PXMMarketDetailVipVW::create() {
    auto banner = std::make_shared<PXMMarketDetailVipVW>(Key{});
    banner->p_setupViews();
    return banner;
}

// The width is settled here, 355 on a screen whose shorter side is 375, because p_setupViews draws
// the gradient from the bounds before layout.
PXMMarketDetailVipVW::PXMMarketDetailVipVW(Key) : ui::View(ui::Rect(0, 0, zt_shorterSide() - 20, kHeight)) {}

// A missing difference, or one not above zero, means VIP has no gain to offer, so the strip stays
// away. A user who never closed it passes the last test. Otherwise the full period must have run:
// closed at 1000000, it is still hidden at 1259199 and may show again at 1259200.
bool PXMMarketDetailVipVW::shouldShow(const Audience& audience) {
    if (!audience.signedIn || !audience.liveAccount) return false;
    if (audience.vip || audience.vipTrial) return false;
    if (!audience.priceDiff || !isAboveZeroDecimalText(*audience.priceDiff)) return false;
    return !audience.closedAt || audience.now - *audience.closedAt >= kQuietSeconds;
}

// No user, no id and an empty id all share the signed-out key, so an empty string never becomes a
// dictionary key.
std::string PXMMarketDetailVipVW::currentUserKey() {
    const auto& user = PXMUserManager::sharedManager().user();
    return user && user->userId && !user->userId->empty() ? *user->userId : kSignedOutKey;
}

PXMMarketDetailVipVW::Audience PXMMarketDetailVipVW::currentAudience(const std::optional<std::string>& priceDiff) {
    Audience audience;
    const auto& session = PXMUserManager::sharedManager();
    audience.signedIn = session.isLogin();
    audience.liveAccount = PXMMetaTraderACTManager::shardManager().status() == kVipLiveAccountStatus;
    if (const auto& user = session.user()) {
        audience.vip = user->vip;
        audience.vipTrial = user->u_trail();
    }
    audience.priceDiff = priceDiff;
    // The stored value is checked for its type at both levels. Anything but an object holding a
    // number for this user counts as never closed, instead of making the JSON conversion throw.
    const auto times = core::UserDefaults::standard().objectForKey(kClosedTimesKey);
    const std::string key = currentUserKey();
    if (times && times->is_object() && times->contains(key) && (*times)[key].is_number()) {
        audience.closedAt = (*times)[key].get<double>();
    }
    audience.now = vipNowSeconds();
    return audience;
}

void PXMMarketDetailVipVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::leftToRight, vipHex("EBD2B9"), vipHex("EED5BB"));
    setCorner(*this, 8);

    leftImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_vip_spread"));
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_quotation_vip_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketDetailVipVW& banner, ui::Button&) {
                                   banner.p_close();
                               }));
    vipButton_ = createACustomStyleButtonWith(BundleEx::localized("Market_Detail_Open_Vip"), vipHex("ECD3BA"),
                                              ui::Font::system(12), [](ui::Button&) {
                                                  PXMRouter::openURLString(PXMH5Url::vipUrl());
                                              });
    vipButton_->setBackgroundColor(vipHex("1C1C1C"));
    setCorner(*vipButton_, 4);
    // The button is sized to its localized title first, and 15 points are added as side padding: a
    // fitted width of 60 gives 75. The constraint below uses this number, so title and font must
    // be set before it is measured.
    vipButton_->sizeToFit();
    const double vipWidth = vipButton_->frame().size.width + 15;
    spreadLabel_ = createACustomStyleLabelWithText("", ui::Font::system(13, ui::FontWeight::medium), theme.titleColor,
                                                   ui::TextAlignment::left);
    spreadLabel_->setNumberOfLines(0);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{leftImageView_, closeButton_, vipButton_,
                                                                            spreadLabel_}) {
        addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*leftImageView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(10);
        make.centerY().equalTo(*this);
        make.size().equalTo(ui::Size{20, 20});
    });
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        make.top().right().equalTo(*this);
        make.size().equalTo(ui::Size{17, 17});
    });
    ui::ConstraintMaker::makeConstraints(*vipButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-24);
        make.centerY().equalTo(*this);
        make.height().equalTo(22);
        make.width().equalTo(vipWidth);
    });
    ui::ConstraintMaker::makeConstraints(*spreadLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*leftImageView_)).offset(5);
        make.centerY().equalTo(*this);
        // An upper limit, not a fixed edge: short text keeps its own width, while long text stops
        // 15 points before the button and wraps, as the label has no line limit.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*vipButton_)).offset(-15);
    });
}

// A spread of 12 with a difference of 3 shows 12 as the current spread and 9, in the main colour,
// as the VIP one. A missing spread, or a subtraction without a result, leaves its place blank
// while the captions stay.
void PXMMarketDetailVipVW::updateSpread(const std::optional<std::string>& spread,
                                        const std::optional<std::string>& vipDiff) {
    ui::AttributedString text(BundleEx::localized("Market_Detail_Current_Spread") + ": " + spread.value_or("") + ", " +
                              BundleEx::localized("Market_Detail_Vip_Spread") + ": ");
    const auto vip = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, spread, vipDiff);
    text.append(ui::AttributedString(vip.value_or(""),
                                     ui::TextAttributes{.foregroundColor = PXMThemeManager::sharedManager().mainColor}));
    spreadLabel_->setAttributedText(text);
}

// Reads the whole dictionary, changes this user's entry and writes it all back, so the times of
// other users survive. A missing or non-object value is replaced by a fresh object. Hiding affects
// this strip alone; the stored time is what holds back later ones.
void PXMMarketDetailVipVW::p_close() {
    auto& defaults = core::UserDefaults::standard();
    auto times = defaults.objectForKey(kClosedTimesKey).value_or(nlohmann::json::object());
    if (!times.is_object()) times = nlohmann::json::object();
    times[currentUserKey()] = vipNowSeconds();
    defaults.setObject(times, kClosedTimesKey);
    setHidden(true);
}
