#include "Business/Other/Follow/VW/Data/PXMMasterDealDataHeaderVW.h"

#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/VC/PXMMasterMyFocusedVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"
#include "Business/Other/Follow/VC/PXMMasterRecordVC.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kDataHeaderTop = 243.5;
constexpr double kDataHeaderBelowTop = 129.5;
constexpr double kDataCardHeight = 148.5;
constexpr double kDataSide = 15;
constexpr double kDataAvatar = 45;
constexpr double kDataNameTop = 27;
constexpr double kDataNameHeight = 19;
constexpr double kDataBadgeWidth = 20;
constexpr double kDataBadgeHeight = 11.5;
constexpr double kDataStripSide = 13;
constexpr double kDataStripHeight = 64;
constexpr double kDataBandHeight = 5;
constexpr double kDataShortcutTop = 21;
constexpr double kDataShortcutHeight = 95;
constexpr const char* kDataPlaceholder = "icon_default_profile_photo";

double dataTopHeight() { return PXMSystemProfile::safeAreaTopAdapter(kDataHeaderTop); }
double dataColumnWidth() { return (zt_shorterSide() - 92) / 3 - 1; }

std::shared_ptr<ui::Label> dataLabel(const ui::Font& font, const ui::Color& color, const std::string& text = "") {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setText(text);
    return label;
}

}  // namespace

std::shared_ptr<PXMMasterDealDataHeaderVW> PXMMasterDealDataHeaderVW::create() {
    auto header = std::make_shared<PXMMasterDealDataHeaderVW>();
    header->p_setupViews();
    return header;
}

void PXMMasterDealDataHeaderVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double top = dataTopHeight();
    setFrame({0, 0, width, top + kDataHeaderBelowTop});
    setBackgroundColor(theme.backgroundColor);

    auto panel = std::make_shared<ui::View>(ui::Rect{0, 0, width, top + 3});
    createViewGradientLayerWithFrame(*panel, panel->bounds(), PXMGradientStyle::topToBottom,
                                     *ui::Color::fromHex("90ACFF"), ui::Color::white());
    addSubview(panel);
    card_ = std::make_shared<ui::View>(
        ui::Rect{kDataSide, panel->frame().height() - kDataCardHeight, width - 2 * kDataSide, kDataCardHeight});
    card_->setBackgroundColor(ui::Color::white());
    zt_addRoundedCorners(*card_, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, {6, 6}, card_->bounds());
    panel->addSubview(card_);
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kDataPlaceholder));
    avatar_->setFrame({(width - kDataAvatar) / 2, card_->frame().y() - kDataAvatar / 2, kDataAvatar, kDataAvatar});
    avatar_->layer()->setCornerRadius(kDataAvatar / 2);
    avatar_->setClipsToBounds(true);
    panel->addSubview(avatar_);

    nickNameL_ = std::make_shared<ui::Label>();
    nickNameL_->setFont(ui::Font::system(15, ui::FontWeight::bold));
    nickNameL_->setTextColor(theme.titleColor);
    statusImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_master_status_normal"));
    daysL_ = dataLabel(ui::Font::system(12, ui::FontWeight::medium), *ui::Color::fromHex("9296B9"));
    daysL_->setFrame({kDataSide, kDataNameTop + kDataNameHeight + 5, card_->frame().width() - 2 * kDataSide, 16});
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{nickNameL_, statusImageV_, daysL_}) {
        card_->addSubview(view);
    }
    auto strip = std::make_shared<ui::View>(ui::Rect{kDataStripSide, daysL_->frame().maxY() + 8,
                                                     card_->frame().width() - 2 * kDataStripSide, kDataStripHeight});
    strip->setBackgroundColor(theme.darkBackgroundColor);
    strip->layer()->setCornerRadius(6);
    strip->setClipsToBounds(true);
    card_->addSubview(strip);
    setupCounters(*strip);

    auto band = std::make_shared<ui::View>(ui::Rect{0, panel->frame().maxY(), width, kDataBandHeight});
    band->setBackgroundColor(theme.darkBackgroundColor);
    addSubview(band);
    auto shortcuts = std::make_shared<ui::View>(
        ui::Rect{kDataSide, band->frame().maxY() + kDataShortcutTop, width - 2 * kDataSide, kDataShortcutHeight});
    shortcuts->setBackgroundColor(theme.backgroundColor);
    ui::Layer& layer = *shortcuts->layer();
    layer.setCornerRadius(6);
    layer.setShadowColor(theme.titleColor.withAlpha(0.1));
    layer.setShadowOffset({0, 0});
    layer.setShadowOpacity(1);
    layer.setShadowRadius(4);
    addSubview(shortcuts);
    setupShortcuts(*shortcuts);
}

void PXMMasterDealDataHeaderVW::setupCounters(ui::View& strip) {
    const double column = dataColumnWidth();
    const double stripWidth = strip.frame().width();
    const std::array<double, 3> xs{10, (stripWidth - column) / 2, stripWidth - 10 - column};
    const std::array<const char*, 3> captions{"Genius_Fans_Number", "Home_Follows_Number",
                                              "Genius_Publish_Follow_Number"};
    std::array<std::shared_ptr<ui::Label>*, 3> numbers{&fansL_, &followersL_, &publishOrdersL_};
    for (std::size_t index = 0; index < 3; ++index) {
        auto number = dataLabel(ui::Font::system(14, ui::FontWeight::bold),
                                PXMThemeManager::sharedManager().titleColor, "0");
        number->setFrame({xs[index], 11, column, 18});
        auto caption = dataLabel(ui::Font::system(12, ui::FontWeight::medium), *ui::Color::fromHex("9296B9"),
                                 BundleEx::localized(captions[index]));
        caption->setAdjustsFontSizeToFitWidth(true);
        caption->setFrame({xs[index], number->frame().maxY() + 8, column, 16});
        strip.addSubview(number);
        strip.addSubview(caption);
        *numbers[index] = std::move(number);
    }
}

void PXMMasterDealDataHeaderVW::setupShortcuts(ui::View& card) {
    const double column = dataColumnWidth();
    const double cardWidth = card.frame().width();
    struct Shortcut {
        std::shared_ptr<ui::Button>* button;
        double x;
        const char* image;
        const char* title;
    };
    const std::array<Shortcut, 3> shortcuts{{
        {&myFocusedB_, 10, "icon_master_focused", "Genius_Focused_On"},
        {&myFollowB_, (cardWidth - column) / 2, "icon_master_followed", "Genius_Followed_Order"},
        {&historyB_, cardWidth - 10 - column, "icon_master_history", "Genius_Follow_Record"},
    }};
    for (const Shortcut& shortcut : shortcuts) {
        auto button = std::make_shared<ui::Button>();
        button->setFrame({shortcut.x, 0, column, kDataShortcutHeight});
        button->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
        button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
        button->setTitleColor(*ui::Color::fromHex("161E49"), ui::ControlState::normal);
        setWithImage(*button, ui::Image::named(shortcut.image), BundleEx::localized(shortcut.title),
                     KelvaroTitlePosition::bottom, 11, ui::ControlState::normal);
        card.addSubview(button);
        *shortcut.button = std::move(button);
    }
    handleButtonSingleTapEvent(*myFocusedB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterDealDataHeaderVW& header, ui::Button&) {
                                   header.push(std::make_shared<PXMMasterMyFocusedVC>());
                               }));
    handleButtonSingleTapEvent(*myFollowB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterDealDataHeaderVW& header, ui::Button&) {
                                   header.push(std::make_shared<PXMMasterMyFollowedVC>());
                               }));
    handleButtonSingleTapEvent(*historyB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMasterDealDataHeaderVW& header, ui::Button&) {
                                   header.push(std::make_shared<PXMMasterRecordVC>());
                               }));
}

void PXMMasterDealDataHeaderVW::push(const std::shared_ptr<ui::ViewController>& screen) {
    const auto owner = weakSuperVC_.lock();
    const auto navigation = owner ? owner->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(screen, true);
}

void PXMMasterDealDataHeaderVW::setModel(std::shared_ptr<const PXMMasterInfoDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    // The badge shows the signed-in user's own status, whatever the record says.
    statusImageV_->setImage(
        ui::Image::named(PXMMasterManager::isGenius() ? "icon_master_status_highlighted" : "icon_master_status_normal"));
    nickNameL_->setText(model_->nickname.value_or(""));
    ui::setRemoteImage(avatar_, model_->profilePhoto, ui::Image::named(kDataPlaceholder));
    daysL_->setText(stringWithFormat(BundleEx::localized("Genius_Become_Genius_Days"),
                                     {dayCountText(model_->masterDays)}));
    fansL_->setText(std::to_string(model_->fansCount));
    followersL_->setText(std::to_string(model_->followPeopleCount));
    publishOrdersL_->setText(std::to_string(model_->publishOrderCount));
    setNeedsLayout();
}

void PXMMasterDealDataHeaderVW::layoutNameRow() {
    const double room = std::max(0.0, card_->frame().width() - 2 * kDataSide - kDataBadgeWidth - 7);
    const double nameWidth = std::min(room, nickNameL_->sizeThatFits({room, kDataNameHeight}).width);
    const double rowWidth = nameWidth + 7 + kDataBadgeWidth;
    const double x = (card_->frame().width() - rowWidth) / 2;
    nickNameL_->setFrame({x, kDataNameTop, nameWidth, kDataNameHeight});
    statusImageV_->setFrame({x + nameWidth + 7, kDataNameTop + (kDataNameHeight - kDataBadgeHeight) / 2,
                             kDataBadgeWidth, kDataBadgeHeight});
}

void PXMMasterDealDataHeaderVW::layoutSubviews() {
    ui::View::layoutSubviews();
    layoutNameRow();
}
