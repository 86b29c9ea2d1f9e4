/*
 * Builds the demo account's card and keeps its figures current. onInitView() creates the views,
 * joins the service's delegates and then pushes the present capital and mask setting through the
 * same handlers that later changes use. Capital passes through formatCapital() into three stored
 * texts, and showFigures() copies them to the labels unless the eye is selected. Because the texts
 * are stored even while masked, opening the eye needs no new data. A tap on the eye writes the
 * shared setting and posts a notification, which handleSecurity() answers in other cards.
 */
#include "Business/Other/Account/Card/PXMMetaTraderDemoACTCDVW.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPictureInset = 8;
constexpr double kPictureAspect = 166.0 / 357.0;
// The strip under the picture: the 42 high button and its bottom inset of 16 leave 10 between
// picture and button.
constexpr double kBelowPicture = 68;
constexpr ui::Size kOpenButtonSize = {216, 42};
// Half the button's height, which makes its ends semicircles; kPillCorner is likewise half of
// kPillHeight. Change each together with its height.
constexpr double kButtonCorner = 21;
constexpr double kButtonBottomInset = 16;
constexpr ui::Size kEyeSize = {17, 17};
constexpr double kEyeGap = 15;
constexpr double kEyeRaise = 5;
constexpr ui::EdgeInsets kPillInsets = {0, 10, 0, 10};
constexpr double kPillLeft = 18;
constexpr double kPillTop = 20;
constexpr double kPillHeight = 18;
constexpr double kPillCorner = 9;
constexpr double kPillAlpha = 0.94;
constexpr ui::Size kInfoIconSize = {11, 11};
constexpr double kInfoIconRight = 9;
constexpr double kEquityHeight = 34;
constexpr double kEquityBelowPill = 15;
constexpr double kPairLeft = 20;
constexpr double kPairGap = 15;
constexpr double kPairBelowEquity = 16;
constexpr double kPairSpacing = 2;
constexpr double kCaptionAlpha = 0.7;

// One caption with a value below it. The value starts as "--" and is overwritten through
// valueLabel() once figures are shown.
std::shared_ptr<PXMTitleValueNewView> makePair(const std::string& titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto pair = PXMTitleValueNewView::initWithDirection(
        PXMTitleValueDirectionVertical, BundleEx::localized(titleKey), ui::Font::system(12),
        ui::Color::white().withAlpha(kCaptionAlpha), ui::TextAlignment::center, BundleEx::localized("--"),
        CommonKit::numberFontWithFontName("Roboto-Medium", 14), theme.themeTextColor, ui::TextAlignment::center);
    pair->setSpacing(kPairSpacing);
    return pair;
}

}  // namespace

PXMMetaTraderDemoACTCDVW::~PXMMetaTraderDemoACTCDVW() {
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

// The shorter side is the same in portrait and landscape, so the card's size does not depend on
// how the device is held when it is built.
double PXMMetaTraderDemoACTCDVW::pictureWidth() { return zt_shorterSide() - 2 * kPictureInset; }

// On a screen 390 wide the picture is 390 - 16 = 374 wide and 374 x 166 / 357, about 173.9, high;
// the card is then about 241.9 high.
double PXMMetaTraderDemoACTCDVW::pictureHeight() { return pictureWidth() * kPictureAspect; }

void PXMMetaTraderDemoACTCDVW::onInitView() {
    PXMMetaTraderBaseACTCDVW::onInitView();
    // Must follow the base's hook, which sets the ordinary theme background and would otherwise
    // overwrite this one.
    setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    // The size its constraints will give it, so that nothing laid out while
    // it is built squeezes it first.
    setFrame({0, 0, zt_shorterSide(), pictureHeight() + kBelowPicture});
    securityObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        kAmountSecurityChangedNotification, nullptr,
        core::weakCallback(this, [](PXMMetaTraderDemoACTCDVW& self, const auto&) { self.handleSecurity(); }));
    makePicture();
    makeFigures();
    makeOpenLiveButton();

    auto& service = PXMMetaTraderACTManager::shardManager();
    // Works only because create() already holds the card in a shared pointer when it runs this
    // hook; in a constructor shared_from_this() would throw. The views are made first, since the
    // service's callbacks write to their labels.
    service.addDelegate(std::static_pointer_cast<PXMMetaTraderDemoACTCDVW>(shared_from_this()));
    onMTAccountManagerCapitalChanged(service.capitalModel());
    // A new eye is unselected, so the call above has written plain figures; if the setting is on,
    // this selects the eye and masks them.
    handleSecurity();
    // Does nothing in this class. The call is virtual, so a derived card can bring its figures in
    // line with the current account before the size is measured.
    onMTAccountManagerCurrentAccountChanged();

    // Measured last, once the constraints that span the card are in place. The container copies
    // this size, so a card changed in height later would need its frame set again.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, ui::kLayoutFittingCompressedSize,
                                                          ui::LayoutPriority::fittingSizeLevel,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, size.width, size.height});
}

void PXMMetaTraderDemoACTCDVW::makePicture() {
    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_bg_demo"));
    // The eye and the pill are children of the picture, so it has to accept touches for their taps
    // to arrive.
    backgroundImageView_->setUserInteractionEnabled(true);
    pxm_addChildView(*this, backgroundImageView_);
    // These constraints also size the card: the fixed width plus both side insets gives its width,
    // and the fixed height plus the strip below gives its height. Dropping the bottom one would
    // leave the card's height undetermined.
    pxm_createMasonries(*backgroundImageView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.left().equalTo(*this).offset(kPictureInset);
        make.right().equalTo(*this).offset(-kPictureInset);
        make.width().equalTo(pictureWidth());
        make.height().equalTo(pictureHeight());
        make.bottom().equalTo(*this).offset(-kBelowPicture);
    });

    const auto& theme = PXMThemeManager::sharedManager();
    titleView_ = PXMLabel::labelWithInset(kPillInsets, "DEMO", theme.titleColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    titleView_->setBackgroundColor(ui::Color::white().withAlpha(kPillAlpha));
    titleView_->layer()->setCornerRadius(kPillCorner);
    titleView_->setClipsToBounds(true);
    pxm_addChildView(*backgroundImageView_, titleView_);
    // No width is set, so the pill is left to its text and insets.
    pxm_createMasonries(*titleView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*backgroundImageView_).offset(kPillLeft);
        make.top().equalTo(*backgroundImageView_).offset(kPillTop);
        make.height().equalTo(kPillHeight);
    });
    titleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_account_info"));
    // Stays hidden in this class. A derived card can reveal it through titleImageView() and
    // receives its taps in titleViewTapped().
    titleImageView_->setHidden(true);
    addAction(titleImageView_, core::weakCallback(this, [](PXMMetaTraderDemoACTCDVW& self, auto&&...) {
                  self.titleViewTapped();
              }));
    pxm_addChildView(*titleView_, titleImageView_);
    pxm_createMasonries(*titleImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kInfoIconSize);
        make.centerY().equalTo(*titleView_);
        make.right().equalTo(*titleView_).offset(-kInfoIconRight);
    });
}

void PXMMetaTraderDemoACTCDVW::makeFigures() {
    totalEquityLabel_ = std::make_shared<ui::Label>();
    totalEquityLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 30));
    totalEquityLabel_->setTextColor(ui::Color::white());
    totalEquityLabel_->setTextAlignment(ui::TextAlignment::left);
    pxm_addChildView(*backgroundImageView_, totalEquityLabel_);
    // Left without a width on purpose of the layout: the eye is pinned to the label's right edge
    // and so moves with the length of the amount.
    pxm_createMasonries(*totalEquityLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleView_);
        make.height().equalTo(kEquityHeight);
        make.top().equalTo(ui::bottomAnchor(*titleView_)).offset(kEquityBelowPill);
    });

    eyeButton_ = std::make_shared<ui::Button>();
    eyeButton_->setImage(ui::Image::named("orvel_image_account_eye_open"), ui::ControlState::normal);
    // Selected means hidden throughout this class: the button's selected state is itself the
    // card's mask flag, and showFigures() and eyeButtonTapped() read it from there.
    eyeButton_->setImage(ui::Image::named("orvel_image_account_eye_close"), ui::ControlState::selected);
    eyeButton_->addTarget(core::weakCallback(this, [](PXMMetaTraderDemoACTCDVW& self, auto&&...) { self.p_onEyeTap(); }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(*backgroundImageView_, eyeButton_);
    pxm_createMasonries(*eyeButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kEyeSize);
        make.left().equalTo(ui::rightAnchor(*totalEquityLabel_)).offset(kEyeGap);
        make.bottom().equalTo(*totalEquityLabel_).offset(-kEyeRaise);
    });

    profitView_ = makePair("Capital_TotalProfit");
    pxm_addChildView(*backgroundImageView_, profitView_);
    // The pairs start 20 + 18 + 15 + 34 + 16 = 103 below the picture's top. On a screen 390 wide
    // each is (390 - 85) / 2 = 152.5 wide, so with the left inset and the gap they end at 340 of
    // the picture's 374.
    pxm_createMasonries(*profitView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*backgroundImageView_).offset(kPairLeft);
        make.width().equalTo((zt_shorterSide() - 85) / 2);
        make.top().equalTo(ui::bottomAnchor(*totalEquityLabel_)).offset(kPairBelowEquity);
    });
    levelView_ = makePair("Capital_MarginLevel");
    pxm_addChildView(*backgroundImageView_, levelView_);
    pxm_createMasonries(*levelView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*profitView_)).offset(kPairGap);
        // Top and width come from the first pair, so moving or resizing that one carries this one
        // along.
        make.top().width().equalTo(*profitView_);
    });
}

void PXMMetaTraderDemoACTCDVW::makeOpenLiveButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    openLiveButton_ = createACustomStyleButtonWith(
        BundleEx::localized("AccountList_OpenLiveTitle"), theme.mainColor,
        ui::Font::system(14, ui::FontWeight::medium), [](ui::Button&) {
            PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                CommonKit::currentNavigationViewController());
        });
    openLiveButton_->setBackgroundColor(theme.backgroundColor);
    openLiveButton_->layer()->setCornerRadius(kButtonCorner);
    openLiveButton_->layer()->setBorderWidth(1);
    openLiveButton_->layer()->setBorderColor(theme.mainColor);
    pxm_addChildView(*this, openLiveButton_);
    pxm_createMasonries(*openLiveButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kOpenButtonSize);
        make.centerX().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kButtonBottomInset);
    });
}

void PXMMetaTraderDemoACTCDVW::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    formatCapital(capital.get());
    showFigures();
}

// Changes only the stored texts; the labels follow with showFigures(). Without a capital, profit
// and equity are formatted from "0" and the margin level from an empty optional, which differs
// from the "--" that formatNoCapital() stores.
void PXMMetaTraderDemoACTCDVW::formatCapital(const PXMMetaTraderCapitalDTO* capital) {
    if (capital) {
        profit_ = PXMMarketUtil::currencyString(capital->floatProfitLoss);
        equity_ = PXMMarketUtil::currencyString(capital->equity);
        level_ = PXMMarketUtil::marginLevelPercentFormmate(capital->marginLevel);
    } else {
        profit_ = equity_ = PXMMarketUtil::currencyString(std::string("0"));
        level_ = PXMMarketUtil::marginLevelPercentFormmate(std::nullopt);
    }
}

void PXMMetaTraderDemoACTCDVW::formatNoCapital() {
    profit_ = equity_ = level_ = BundleEx::localized("--");
}

void PXMMetaTraderDemoACTCDVW::showFigures() {
    // New figures arriving while masked must not reach the labels; they wait in the stored texts
    // until the eye is opened.
    if (eyeButton_->isSelected()) return;
    profitView_->valueLabel()->setText(profit_);
    levelView_->valueLabel()->setText(level_);
    totalEquityLabel_->setText(equity_);
}

void PXMMetaTraderDemoACTCDVW::p_onEyeTap() {
    eyeButton_->setSelected(!eyeButton_->isSelected());
    // Stored before the post, because observers read the setting and not the notification; the
    // other way round they could still see the old value. This card's own observer finds eye and
    // setting equal and returns, so the last call is what updates its labels.
    core::UserDefaults::standard().setBool(eyeButton_->isSelected(), kAmountSecurityKey);
    core::NotificationCenter::defaultCenter().post(kAmountSecurityChangedNotification);
    eyeButtonTapped(*eyeButton_);
}

// Reads the selected state without changing it, so the caller has to flip the eye first, as
// p_onEyeTap() and handleSecurity() do.
void PXMMetaTraderDemoACTCDVW::eyeButtonTapped(ui::Button& eye) {
    const bool masked = eye.isSelected();
    totalEquityLabel_->setText(masked ? kMaskedAmount : equity_);
    profitView_->valueLabel()->setText(masked ? kMaskedAmount : profit_);
    levelView_->valueLabel()->setText(masked ? kMaskedAmount : level_);
}

void PXMMetaTraderDemoACTCDVW::handleSecurity() {
    const bool stored = core::UserDefaults::standard().boolForKey(kAmountSecurityKey);
    // Equal values mean there is nothing to follow, as in the card whose eye was tapped. Past this
    // line the two differ, so flipping the eye makes it match. Nothing is stored or posted here,
    // which keeps one tap from setting off further notifications.
    if (stored == eyeButton_->isSelected()) return;
    eyeButton_->setSelected(!eyeButton_->isSelected());
    configSecurity();
}

void PXMMetaTraderDemoACTCDVW::configSecurity() {
    if (core::UserDefaults::standard().boolForKey(kAmountSecurityKey)) eyeButtonTapped(*eyeButton_);
}
