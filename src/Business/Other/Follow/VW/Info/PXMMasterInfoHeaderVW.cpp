/*
 * Builds the whole header in one go, fixes its frame from constants and the status bar padding,
 * and later only refills texts, images and flags from a profile record. Layout works downward from
 * the photo: name and pill stand beside it, counters and the like button below it, and the card
 * last. The height computed at setup and the positions computed at layout use the same sums, so
 * the two have to change together. A tap on the like button is passed to the screen, and the
 * button's selected state is set only when a record is filled in.
 */
#include "Business/Other/Follow/VW/Info/PXMMasterInfoHeaderVW.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kHeaderPlaceholder = "icon_default_profile_photo";
constexpr uint32_t kHeaderBackground = 0xFDF8EA;
constexpr uint32_t kHeaderGradientStart = 0xF9DFCC;
constexpr uint32_t kHeaderPillBackground = 0x232323;
constexpr double kHeaderPhoto = 56;
constexpr double kHeaderPhotoTop = 65;
constexpr double kHeaderPhotoRight = 35;
constexpr double kHeaderEdge = 20;
constexpr double kHeaderNameHeight = 24;
constexpr double kHeaderPillHeight = 22;
constexpr double kHeaderCounterTop = 16;
constexpr double kHeaderCounterHeight = 17;
constexpr double kHeaderCounterMinWidth = 48;
constexpr double kHeaderCounterGap = 24;
constexpr double kHeaderWatchSize[2] = {86, 28};
constexpr double kHeaderWatchTop = 20;
constexpr double kHeaderCardTop = 22;
constexpr double kHeaderCardSide = 15;
constexpr double kHeaderCardInset = 10;
constexpr double kHeaderResultHeight = 40;
constexpr double kHeaderBottom = 20;

// One column of the card. It shows "--" until the first record replaces the value, while the title
// stays as set here.
std::shared_ptr<PXMTitleValueNewView> headerResult(const char* titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto view = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized(titleKey), ui::Font::system(13), theme.lightTitleColor,
        ui::TextAlignment::center, "--", CommonKit::numberFontWithFontName("Roboto-Medium", 16), theme.titleColor,
        ui::TextAlignment::center);
    view->setSpacing(5);
    return view;
}

// Both the fixed height and the layout start from this value, so the extra status bar padding
// moves the contents down and makes the header taller by the same amount.
double headerPhotoTop() { return kHeaderPhotoTop + PXMSystemProfile::iPhoneXOffStatusBarPadding(); }

}  // namespace

// The constructor is private, which rules out std::make_shared. The views are set up only once a
// shared_ptr owns the header, so it is already owned when its weak callback is made.
std::shared_ptr<PXMMasterInfoHeaderVW> PXMMasterInfoHeaderVW::create() {
    std::shared_ptr<PXMMasterInfoHeaderVW> header(new PXMMasterInfoHeaderVW());
    header->setupViews();
    return header;
}

PXMMasterInfoHeaderVW::PXMMasterInfoHeaderVW() = default;

void PXMMasterInfoHeaderVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setBackgroundColor(ui::Color::fromRgbValue(kHeaderBackground));

    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kHeaderPlaceholder));
    avatar_->layer()->setCornerRadius(kHeaderPhoto / 2);
    avatar_->layer()->setBorderWidth(0.5);
    avatar_->layer()->setBorderColor(ui::Color::white());
    avatar_->setClipsToBounds(true);
    avatar_->setContentMode(ui::ContentMode::scaleAspectFill);
    nickNameL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(20, ui::FontWeight::semibold),
                                                 theme.titleColor, ui::TextAlignment::left);
    // The left inset of 28 makes room for the flag laid over the pill: the flag starts 8 in and is
    // 16 wide, so it ends at 24, with 4 left before the text.
    becomeGeniusL_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 28, 0, 8}, std::string(), theme.themeTextColor,
                                              ui::Font::system(12), ui::TextAlignment::center);
    becomeGeniusL_->setBackgroundColor(ui::Color::fromRgbValue(kHeaderPillBackground));
    becomeGeniusL_->layer()->setCornerRadius(kHeaderPillHeight / 2);
    becomeGeniusL_->setClipsToBounds(true);
    statusImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_master_flag"));
    // The order matters for the last two: the flag is added after the pill and so draws on top of
    // it.
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{avatar_, nickNameL_, becomeGeniusL_, statusImageV_}) {
        addSubview(view);
    }
    // These three calls fix the order of the counter titles, and layoutCounters pairs titles and
    // values by position, so its array must list the values in the same order.
    addCounter("Home_Follows_Number", followersL_);
    addCounter("Genius_Fans_Number", fansCountL_);
    addCounter("Genius_Publish_Follow_Number", publishOrdersCountL_);

    // The bar's factory makes this button too, so both like buttons look the same. Its corner
    // radius is half of the bar's button height, 28, which the height used here has to match to
    // keep the round ends.
    watchB_ = PXMMasterInfoNavigationView::makeWatchButton();
    watchB_->setIdentifier("masterHeaderWatch");
    handleButtonSingleTapEvent(*watchB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterInfoHeaderVW& header, auto&&...) {
                                   // The screen is held weakly; once it is gone the tap does
                                   // nothing.
                                   if (const auto screen = header.weakSuperVC_.lock()) screen->watchAction();
                               }));
    addSubview(watchB_);

    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(theme.backgroundColor);
    card_->layer()->setCornerRadius(11);
    returnView_ = headerResult("Genius_Recently_Profit");
    profitView_ = headerResult("Genius_Profit_Amount");
    lossView_ = headerResult("Genius_Loss_Amount");
    for (const auto& result : {returnView_, profitView_, lossView_}) card_->addSubview(result);
    addSubview(card_);

    const double photoBottom = headerPhotoTop() + kHeaderPhoto;
    const double cardTop = photoBottom + kHeaderWatchTop + kHeaderWatchSize[1] + kHeaderCardTop;
    // With no status bar padding the photo ends at 121, the card starts at 121 + 20 + 28 + 22 =
    // 191 and the header is 191 + 20 + 40 + 20 = 271 high.
    const double height = cardTop + 2 * kHeaderCardInset + kHeaderResultHeight + kHeaderBottom;
    setFrame(ui::Rect{0, 0, width, height});
    // The gradient takes its size from the bounds, so the frame has to be set first.
    createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::leftToRight,
                                     ui::Color::fromRgbValue(kHeaderGradientStart),
                                     ui::Color::fromRgbValue(kHeaderBackground));
}

// Adds a title and a value label, handing the value back through the reference so that setModel
// can fill the member. The title needs no member of its own, as counterTitles_ keeps it for
// layout.
void PXMMasterInfoHeaderVW::addCounter(const char* titleKey, std::shared_ptr<ui::Label>& value) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto title = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13), theme.lightTitleColor,
                                                 ui::TextAlignment::center);
    title->setText(BundleEx::localized(titleKey));
    value = createACustomStyleLabelWithText(std::nullopt, CommonKit::numberFontWithFontName("Roboto-Bold", 16),
                                            theme.titleColor, ui::TextAlignment::center);
    counterTitles_.push_back(title);
    addSubview(title);
    addSubview(value);
}

void PXMMasterInfoHeaderVW::setModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kHeaderPlaceholder));
    nickNameL_->setText(model_->nickname.value_or(""));
    // A negative day count is shown as 0.
    becomeGeniusL_->setText(stringWithFormat(BundleEx::localized("Genius_Become_Genius_Days"),
                                             {dayCountText(std::max<int64_t>(0, model_->masterDays))}));
    watchB_->setSelected(model_->followFlag);
    statusImageV_->setImage(ui::Image::named(model_->master ? "icon_master_flag" : "icon_master_flag_gray"));
    // A counter the server sends as text or below zero reads 0, never a negative audience.
    followersL_->setText(std::to_string(std::max<int64_t>(0, model_->followPeopleCount)));
    fansCountL_->setText(std::to_string(std::max<int64_t>(0, model_->fansCount)));
    publishOrdersCountL_->setText(std::to_string(std::max<int64_t>(0, model_->publishOrderCount)));
    returnView_->valueLabel()->setText(model_->rateText());
    profitView_->valueLabel()->setText(PXMMarketUtil::currencyString(model_->totalProfit));
    lossView_->valueLabel()->setText(PXMMarketUtil::currencyString(model_->lossProfit));
    // One's own profile offers no like; the button never comes back on this header.
    const auto& user = PXMUserManager::sharedManager().user();
    // Both ids must be present to match, so a signed-in user and a profile that both lack an id
    // don't count as the same person.
    if (user && user->userId && model_->userId && *user->userId == *model_->userId) watchB_->setHidden(true);
    // The pill is as wide as its text, so a new day count needs a new layout pass.
    setNeedsLayout();
}

void PXMMasterInfoHeaderVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    const double photoTop = headerPhotoTop();
    const double photoLeft = width - kHeaderPhotoRight - kHeaderPhoto;
    avatar_->setFrame(ui::Rect{photoLeft, photoTop, kHeaderPhoto, kHeaderPhoto});
    nickNameL_->setFrame(
        ui::Rect{kHeaderEdge, photoTop + 4, std::max(0.0, photoLeft - kHeaderEdge - 10), kHeaderNameHeight});
    // Has to follow the name's frame, from whose bottom edge the pill is placed.
    layoutPill();
    const double photoBottom = photoTop + kHeaderPhoto;
    layoutCounters(photoBottom + kHeaderCounterTop);
    // The right margin of 15 equals the card's side margin, so the button and the card end on the
    // same line.
    watchB_->setFrame(ui::Rect{width - 15 - kHeaderWatchSize[0], photoBottom + kHeaderWatchTop, kHeaderWatchSize[0],
                               kHeaderWatchSize[1]});
    const double cardTop = photoBottom + kHeaderWatchTop + kHeaderWatchSize[1] + kHeaderCardTop;
    const double cardWidth = width - 2 * kHeaderCardSide;
    card_->setFrame(ui::Rect{kHeaderCardSide, cardTop, cardWidth, 2 * kHeaderCardInset + kHeaderResultHeight});
    // Three columns leave four gaps of 10. At width 375 the card is 345 wide and each column about
    // 101.7, so the last one ends at 335, 10 before the card's edge.
    const double resultWidth = (cardWidth - 4 * kHeaderCardInset) / 3;
    double left = kHeaderCardInset;
    for (const auto& result : {returnView_, profitView_, lossView_}) {
        result->setFrame(ui::Rect{left, kHeaderCardInset, resultWidth, kHeaderResultHeight});
        left += resultWidth + kHeaderCardInset;
    }
}

// With the photo at 65 the name ends at 93, the pill runs from 101 to 123 and the flag, centred in
// it, from 104 to 120.
void PXMMasterInfoHeaderVW::layoutPill() {
    const double top = nickNameL_->frame().maxY() + 8;
    const ui::Size fitted = becomeGeniusL_->sizeThatFits(ui::Size{bounds().size.width, kHeaderPillHeight});
    becomeGeniusL_->setFrame(ui::Rect{kHeaderEdge, top, fitted.width, kHeaderPillHeight});
    statusImageV_->setFrame(ui::Rect{kHeaderEdge + 8, top + (kHeaderPillHeight - 16) / 2, 16, 16});
}

// Each column is as wide as its title but at least 48, and the number below gets the same width. A
// title 60 wide puts the next column at 20 + 60 + 24 = 104; one 30 wide still takes 48, so the
// next starts at 92.
void PXMMasterInfoHeaderVW::layoutCounters(double top) {
    const std::shared_ptr<ui::Label> values[] = {followersL_, fansCountL_, publishOrdersCountL_};
    double left = kHeaderEdge;
    for (std::size_t index = 0; index < counterTitles_.size(); ++index) {
        const auto& title = counterTitles_[index];
        const double fitted = title->sizeThatFits(ui::Size{bounds().size.width, kHeaderCounterHeight}).width;
        const double columnWidth = std::max(kHeaderCounterMinWidth, fitted);
        title->setFrame(ui::Rect{left, top, columnWidth, kHeaderCounterHeight});
        // The index comes from the titles, so another addCounter call needs another entry in the
        // values array, or this would read past its end.
        values[index]->setFrame(ui::Rect{left, top + kHeaderCounterHeight + 5, columnWidth, kHeaderCounterHeight});
        left += columnWidth + kHeaderCounterGap;
    }
}
