/*
 * Shows the result of a closed position as a pop-up card and lets the user mute such pop-ups for a
 * week. Two flags set at the start of setupViews, profit or loss and demo-only or not, steer the
 * texts, colours and buttons built after them. The views form a vertical chain of badge, panel,
 * check box and buttons, while the gradients are made in layoutSubviews, once sizes are known. The
 * mute is a moment kept in the user defaults: the check box writes or removes it, and isNoMoreTip
 * compares it with the current time. Nothing in the set-up consults the mute, so a caller has to
 * ask before showing the pop-up.
 */
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Decimal.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Utf16.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"

#include <ctime>
#include <string>
#include <utility>

namespace {

constexpr double kCardSideInset = 30;
constexpr double kCardTopBottomInset = 80;
constexpr double kCardCornerRadius = 24;
constexpr double kCloseSide = 24;
constexpr double kProfitAlertCloseInset = 10;
// These three values meet without a jump: a text 130 points wide gets 130 + 30 = 160, the same as
// the fixed width used for shorter texts.
constexpr double kBadgeMinFittedWidth = 130;
constexpr double kBadgeNarrowWidth = 160;
constexpr double kBadgeMargin = 30;
constexpr double kBadgeHeight = 32;
constexpr double kBadgeCornerRadius = 14;
constexpr double kPanelSideInset = 15;
constexpr double kPanelTop = 50;
constexpr double kPanelCornerRadius = 10;
constexpr double kAmountSideInset = 15;
constexpr double kAmountTop = 25;
constexpr double kAmountHeight = 44;
constexpr double kAmountBottom = 25;
constexpr double kRewardBelowAmount = 15;
constexpr double kRewardBottom = 20;
constexpr double kRewardLineSpacing = 3;
constexpr double kCheckBelowPanel = 20;
constexpr double kCheckExtraWidth = 9;
constexpr double kCheckImageSpacing = 8;
constexpr double kOpenLiveSideInset = 25;
constexpr double kOpenLiveHeight = 44;
constexpr double kOpenLiveBelowCheck = 15;
constexpr double kLinkBelowOpenLive = 15;
constexpr double kOutlinedBelowCheck = 20;
constexpr double kOutlinedHeight = 38;
constexpr double kOutlinedExtraWidth = 50;
// Half of kOutlinedHeight, which makes the ends of the outlined button full half circles. Change
// the two together.
constexpr double kOutlinedCornerRadius = 19;
constexpr double kHistoryBottom = 30;

// A string that does not parse as a colour gives black instead of an empty optional.
ui::Color hex(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

// Wall time in seconds with the milliseconds kept as a fraction, so 1500 ms gives 1.5. It serves
// both the writing and the testing of the mute moment, so the two are measured on one clock.
double nowSeconds() { return double(core::RunLoop::main().clock().wallMs()) / 1000; }

// The same clock time seven calendar days on, in the device's time zone.
double sevenDaysFromNow() {
    // The cast drops the fraction of a second, so the mute can end up to one second short of the
    // full seven days.
    const auto now = static_cast<std::time_t>(nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // The day may run past the end of the month, as mktime carries it over: 28 January plus 7 is
    // day 35, which becomes 4 February.
    local.tm_mday += PXMTradingProfitLossAlert::kMuteDays;
    // Lets mktime work out whether daylight saving applies on the target day. With the flag of
    // today, a clock change within the week would shift the result by an hour.
    local.tm_isdst = -1;
    return double(std::mktime(&local));
}

}  // namespace

std::shared_ptr<PXMTradingProfitLossAlert> PXMTradingProfitLossAlert::viewWithModel(
    const PXMMetaTraderPositionDTO& position) {
    // The position is copied into an object the alert owns, so the caller's one may change or go
    // away while the pop-up is showing.
    return create<PXMTradingProfitLossAlert>(std::make_shared<const PXMMetaTraderPositionDTO>(position));
}

bool PXMTradingProfitLossAlert::isNoMoreTip() {
    const auto& defaults = core::UserDefaults::standard();
    // Tells a mute never set, or taken back, from a stored number. A moment that has passed stays
    // in the defaults and simply no longer counts as a mute.
    if (!defaults.objectForKey(kProfitLossAlertNotTip7DaysKey)) return false;
    return defaults.doubleForKey(kProfitLossAlertNotTip7DaysKey) > nowSeconds();
}

std::string PXMTradingProfitLossAlert::historyLink() {
    return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/main") + "?tab=trade&type=history";
}

PXMTradingProfitLossAlert::PXMTradingProfitLossAlert(std::shared_ptr<const PXMMetaTraderPositionDTO> position)
    : position_(std::move(position)) {}

PXMTradingProfitLossAlert::~PXMTradingProfitLossAlert() = default;

void PXMTradingProfitLossAlert::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    // The profit as its amount shows it, as on the Trade rows: only a loss of
    // a cent or more is a loss; "$0.00" is never told as one.
    profit_ = PXMMarketUtil::moneySign(position_->profit) >= 0;
    // Read once and kept, so the panel, the buttons and their constraints agree with each other
    // even if the account status changes while the pop-up is open. Both flags must be set before
    // p_setupViews, which branches on them.
    demoOnly_ = PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusDemoOnly;
    p_setupViews();
}

// Builds the views from back to front and from top to bottom. The check box hangs from the panel
// and the buttons hang from the check box, so the four set-up calls at the end cannot be reordered
// without constraining against a null view.
void PXMTradingProfitLossAlert::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::clear());
    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_profit_bg"));
    backgroundImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    // The picture is built for a loss too and merely hidden, so backgroundImageView() is not null
    // after set-up in either case.
    backgroundImageView_->setHidden(!profit_);
    addSubview(backgroundImageView_);
    ui::ConstraintMaker::makeConstraints(*backgroundImageView_,
                                         [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });

    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kCardCornerRadius);
    addSubview(container_);
    // The card is pinned to the alert on all four sides. Since its own height comes from its
    // contents, the alert becomes 2 x 80 = 160 points taller than the card, which leaves room for
    // the picture around it.
    ui::ConstraintMaker::makeConstraints(*container_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kCardSideInset);
        make.right().equalTo(*this).offset(-kCardSideInset);
        make.top().equalTo(*this).offset(kCardTopBottomInset);
        make.bottom().equalTo(*this).offset(-kCardTopBottomInset);
    });

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close_small"), ui::ControlState::normal);
    // The handler holds the alert weakly. A strong reference would form a cycle, with the alert
    // owning the button and the button owning the handler.
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMTradingProfitLossAlert& self, auto&&...) {
                                   self.doDismissAlertAndSheetView();
                               }));
    container_->addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kCloseSide);
        make.top().equalTo(*container_).offset(kProfitAlertCloseInset);
        make.right().equalTo(*container_).offset(-kProfitAlertCloseInset);
    });
    setupBadge();
    setupPanel();
    setupCheckBox();
    setupButtons();
}

void PXMTradingProfitLossAlert::setupBadge() {
    topLabel_ = std::make_shared<ui::Label>();
    topLabel_->setText(BundleEx::localized(profit_ ? "You_Have_Earned" : "You_Have_Lossed"));
    topLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    topLabel_->setTextColor(hex("6C2500"));
    topLabel_->setTextAlignment(ui::TextAlignment::center);
    const double fitted = topLabel_->sizeThatFits({}).width;
    // Short texts share one badge width and longer ones grow with the text: 90 points gives 160,
    // while 200 points gives 230.
    const double width = fitted < kBadgeMinFittedWidth ? kBadgeNarrowWidth : fitted + kBadgeMargin;
    container_->addSubview(topLabel_);
    ui::ConstraintMaker::makeConstraints(*topLabel_, [this, width](ui::ConstraintMaker& make) {
        make.top().equalTo(*container_);
        make.centerX().equalTo(*container_);
        make.width().equalTo(width);
        make.height().equalTo(kBadgeHeight);
    });
    topGradientView_ = std::make_shared<ui::View>();
    // Index 0 puts the gradient view behind its siblings, the label included, so the text stays
    // readable on top of it. It is a view of its own and follows the label's edges, which keeps
    // both the same size.
    container_->insertSubview(topGradientView_, 0);
    ui::ConstraintMaker::makeConstraints(*topGradientView_,
                                         [this](ui::ConstraintMaker& make) { make.edges().equalTo(*topLabel_); });
}

// Builds the amount and, where it applies, the reward line below it. The panel has no height of
// its own: whichever label comes last is tied to its bottom edge, so exactly one of the two must
// set that constraint.
void PXMTradingProfitLossAlert::setupPanel() {
    const auto& theme = PXMThemeManager::sharedManager();
    panel_ = std::make_shared<ui::View>();
    panel_->setBackgroundColor(theme.backgroundColor);
    panel_->layer()->setCornerRadius(kPanelCornerRadius);
    container_->addSubview(panel_);
    ui::ConstraintMaker::makeConstraints(*panel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kPanelSideInset);
        make.right().equalTo(*container_).offset(-kPanelSideInset);
        make.top().equalTo(*container_).offset(kPanelTop);
    });

    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setText(addSymbol(PXMMarketUtil::currencyString(position_->profit)));
    amountLabel_->setFont(ui::Font::system(36, ui::FontWeight::heavy));
    amountLabel_->setTextColor(profit_ ? theme.increasePriceColor : theme.decreasePriceColor);
    amountLabel_->setTextAlignment(ui::TextAlignment::center);
    // Keeps a long amount on its line by shrinking the font, as the label's width is bound to the
    // panel and its height is fixed.
    amountLabel_->setAdjustsFontSizeToFitWidth(true);
    panel_->addSubview(amountLabel_);

    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // The reward line needs a demo-only user, a bonus record and a bonus above zero. A missing
    // bonus is tested as empty text, and the dereference of totalWelcomeBonus further down relies
    // on that text not counting as above zero.
    const bool reward = demoOnly_ && bonus && isAboveZeroDecimalText(bonus->totalWelcomeBonus.value_or(""));
    ui::ConstraintMaker::makeConstraints(*amountLabel_, [this, reward](ui::ConstraintMaker& make) {
        make.left().equalTo(*panel_).offset(kAmountSideInset);
        make.right().equalTo(*panel_).offset(-kAmountSideInset);
        make.top().equalTo(*panel_).offset(kAmountTop);
        make.height().equalTo(kAmountHeight);
        // Without a reward line the amount closes the panel, which is then 25 + 44 + 25 = 94
        // points high. With one, this constraint must be left out, or it would clash with the
        // reward label's and squeeze that label out.
        if (!reward) make.bottom().equalTo(*panel_).offset(-kAmountBottom);
    });
    // From here on the bonus is known to be present. rewardLabel_ stays null after this return, so
    // users of rewardLabel() have to check it.
    if (!reward) return;

    const std::string amount = "$" + zt_decimalNumberStringWithText(*bonus->totalWelcomeBonus);
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kRewardLineSpacing;
    paragraph.alignment = ui::TextAlignment::center;
    ui::AttributedString text(stringWithFormat(BundleEx::localized("Open_Live_Account_Reward"), {amount}),
                              {.font = ui::Font::system(14, ui::FontWeight::medium),
                               .foregroundColor = theme.titleColor,
                               .paragraphStyle = paragraph});
    // The range for the attributes is counted in UTF-16 units, so the search runs on a UTF-16
    // copy. In a text such as "é $50" the amount starts at unit 2 but at byte 3, and a byte offset
    // would colour the wrong characters.
    const std::u16string units = utf16::fromUtf8(text.string());
    // Colours the first occurrence of the amount. If the translated sentence does not contain it,
    // the text keeps its plain colour.
    if (const auto at = units.find(utf16::fromUtf8(amount)); at != std::u16string::npos) {
        text.addAttributes({.foregroundColor = theme.increasePriceColor},
                           {at, utf16::fromUtf8(amount).size()});
    }
    rewardLabel_ = std::make_shared<ui::Label>();
    // Zero means no limit on lines, so a long translation wraps and the panel grows with it.
    rewardLabel_->setNumberOfLines(0);
    rewardLabel_->setTextAlignment(ui::TextAlignment::center);
    rewardLabel_->setAttributedText(text);
    panel_->addSubview(rewardLabel_);
    ui::ConstraintMaker::makeConstraints(*rewardLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*amountLabel_);
        make.top().equalTo(ui::bottomAnchor(*amountLabel_)).offset(kRewardBelowAmount);
        make.bottom().equalTo(*panel_).offset(-kRewardBottom);
    });
}

void PXMTradingProfitLossAlert::setupCheckBox() {
    const auto& theme = PXMThemeManager::sharedManager();
    checkButton_ = std::make_shared<ui::Button>();
    checkButton_->setTitle(BundleEx::localized("Not_Remind_7_Day"), ui::ControlState::normal);
    checkButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    checkButton_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    checkButton_->setImage(ui::Image::named("icon_checkbox_normal"), ui::ControlState::normal);
    checkButton_->setImage(ui::Image::named("icon_checkbox_select"), ui::ControlState::selected);
    // Measured once title, font and images are in place, since they decide the size. The 9 points
    // added to the width cover the 8 points of spacing between image and title: a fitted width of
    // 150 becomes 159. The frame and the constraint below must use the same sum.
    const ui::Size fitted = checkButton_->sizeThatFits({});
    checkButton_->setFrame({0, 0, fitted.width + kCheckExtraWidth, fitted.height});
    adjustAt(*checkButton_, KelvaroTitlePosition::right, kCheckImageSpacing);
    handleButtonSingleTapEvent(*checkButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMTradingProfitLossAlert& self, auto&&...) {
                                   self.p_onCheckAction();
                               }));
    container_->addSubview(checkButton_);
    ui::ConstraintMaker::makeConstraints(*checkButton_, [this, fitted](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*panel_)).offset(kCheckBelowPanel);
        make.centerX().equalTo(*container_);
        make.width().equalTo(fitted.width + kCheckExtraWidth);
        make.height().equalTo(fitted.height);
    });
}

// Builds the bottom of the card in one of two forms. Demo-only users get a filled button that
// starts a live account, with the history button as an underlined link below it; others get the
// history button alone, with an outline. The second constraint block repeats the test on
// demoOnly_, so both branches must stay in step.
void PXMTradingProfitLossAlert::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    historyButton_ = std::make_shared<ui::Button>();
    const std::string historyTitle = BundleEx::localized("View_Order_Detail");
    if (demoOnly_) {
        openLiveButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("AccountList_OpenLiveTitle"));
        handleButtonSingleTapEvent(*openLiveButton_, ui::ControlEvents::touchUpInside,
                                   core::weakCallback(this, [](PXMTradingProfitLossAlert& self, auto&&...) {
                                       self.onOpenLiveAction();
                                   }));
        container_->addSubview(openLiveButton_);
        ui::ConstraintMaker::makeConstraints(*openLiveButton_, [this](ui::ConstraintMaker& make) {
            make.left().equalTo(*container_).offset(kOpenLiveSideInset);
            make.right().equalTo(*container_).offset(-kOpenLiveSideInset);
            make.height().equalTo(kOpenLiveHeight);
            make.top().equalTo(ui::bottomAnchor(*checkButton_)).offset(kOpenLiveBelowCheck);
        });
        historyButton_->setAttributedTitle(
            ui::AttributedString(historyTitle, {.font = ui::Font::system(14),
                                                .foregroundColor = theme.subtitleColor,
                                                .underlineStyle = ui::UnderlineStyle::single}),
            ui::ControlState::normal);
    } else {
        historyButton_->setTitle(historyTitle, ui::ControlState::normal);
        historyButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
        historyButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
        historyButton_->layer()->setCornerRadius(kOutlinedCornerRadius);
        historyButton_->layer()->setBorderColor(theme.mainColor);
        historyButton_->layer()->setBorderWidth(theme.separatorHeight);
    }
    handleButtonSingleTapEvent(*historyButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMTradingProfitLossAlert& self, auto&&...) {
                                   self.onHistoryAction();
                               }));
    container_->addSubview(historyButton_);
    // The fitted size depends on the title and font set in the branch above, so it is taken after
    // them.
    const ui::Size fitted = historyButton_->sizeThatFits({});
    ui::ConstraintMaker::makeConstraints(*historyButton_, [this, fitted](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        // Closes the vertical chain at the card's bottom edge, and with the top offset in either
        // branch below it gives the card its height.
        make.bottom().equalTo(*container_).offset(-kHistoryBottom);
        if (demoOnly_) {
            make.width().equalTo(fitted.width);
            make.height().equalTo(fitted.height);
            // openLiveButton_ exists only when demoOnly_ is set, so this line is valid in this
            // branch alone.
            make.top().equalTo(ui::bottomAnchor(*openLiveButton_)).offset(kLinkBelowOpenLive);
        } else {
            make.width().equalTo(fitted.width + kOutlinedExtraWidth);
            make.height().equalTo(kOutlinedHeight);
            make.top().equalTo(ui::bottomAnchor(*checkButton_)).offset(kOutlinedBelowCheck);
        }
    });
}

// May run many times, for instance after a size change. Gradient layers take a fixed frame and do
// not follow constraints, so both are made anew from the current bounds on each pass.
void PXMTradingProfitLossAlert::layoutSubviews() {
    PXMBaseAlertSTVW::layoutSubviews();
    // The previous layer has to go first, or every layout pass would leave one more gradient
    // stacked in the card. It is null on the first pass.
    if (gradientLayer_) gradientLayer_->removeFromSuperlayer();
    gradientLayer_ = createViewGradientLayerWithFrame(*container_, container_->bounds(), PXMGradientStyle::topToBottom,
                                                      hex(profit_ ? "FFF9D9" : "FADFDA"),
                                                      hex(profit_ ? "FFFCEC" : "FFFFFF"));
    gradientLayer_->setCornerRadius(kCardCornerRadius);
    // Rounds the two lower corners, as y grows downwards. The badge hangs from the card's top
    // edge, so its upper corners stay square here.
    zt_addRoundedCorners(*topGradientView_, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner,
                         {kBadgeCornerRadius, kBadgeCornerRadius}, topGradientView_->bounds());
    if (topLabelGradientLayer_) topLabelGradientLayer_->removeFromSuperlayer();
    topLabelGradientLayer_ = createViewGradientLayerWithFrame(*topGradientView_, topGradientView_->bounds(),
                                                              PXMGradientStyle::leftToRight,
                                                              hex(profit_ ? "FFF3C4" : "FFD4CD"),
                                                              hex(profit_ ? "FFE391" : "FFB2A7"));
}

// Takes effect at the tap, whichever way the pop-up is closed later. Ticking stores a moment seven
// days after the tap; unticking removes the key, which also wipes a mute stored earlier. Ticking
// again starts a new period from that tap.
void PXMTradingProfitLossAlert::p_onCheckAction() {
    checkButton_->setSelected(!checkButton_->isSelected());
    auto& defaults = core::UserDefaults::standard();
    if (checkButton_->isSelected()) {
        defaults.setDouble(sevenDaysFromNow(), kProfitLossAlertNotTip7DaysKey);
    } else {
        defaults.removeObjectForKey(kProfitLossAlertNotTip7DaysKey);
    }
}

void PXMTradingProfitLossAlert::onOpenLiveAction() {
    // The follow-up is handed to the dismissal as a block instead of being run beside it. It
    // captures nothing, so it does not depend on the alert still being alive, and it looks up the
    // navigation controller when it runs, not at the tap.
    doDismissAlertAndSheetView([] {
        PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
            CommonKit::currentNavigationViewController());
    });
}

void PXMTradingProfitLossAlert::onHistoryAction() {
    doDismissAlertAndSheetView([] { PXMRouter::openURLString(historyLink(), nullptr); });
}
