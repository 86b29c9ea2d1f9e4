#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProgressVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <cstdio>

namespace {

constexpr int64_t kOpeningSteps = 3;
constexpr double kQuitBadgeHeight = 32;
constexpr double kQuitBadgeCornerRadius = 16;
constexpr double kQuitLinesSpacing = 9;
constexpr const char* kQuitWelcomeColour = "FFA200";

double quitAlertNowSeconds() { return static_cast<double>(core::RunLoop::main().clock().wallMs()) / 1000.0; }

}  // namespace

int64_t PXMOpenACTFlowQuitAT::remainingSeconds(double registered, double now) {
    // Truncation toward zero, and a remainder with the sign of the elapsed time.
    const auto elapsed = static_cast<int64_t>(now - registered);
    return kCycleSeconds - elapsed % kCycleSeconds;
}

std::string PXMOpenACTFlowQuitAT::clockText(int64_t count) {
    const int64_t hours = count / 3600;
    const int64_t minutes = (count - hours * 3600) / 60;
    const int64_t seconds = count - 60 * (minutes + 60 * hours);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

int64_t PXMOpenACTFlowQuitAT::stepsLeft() {
    const auto wizard = std::dynamic_pointer_cast<PXMOpenACTFlowVC>(CommonKit::currentViewController());
    if (!wizard || !wizard->progressView()) return kOpeningSteps;
    return kOpeningSteps + 1 - wizard->progressView()->currentStep();
}

PXMOpenACTFlowQuitAT::~PXMOpenACTFlowQuitAT() {
    if (timer_) timer_->invalidate();
}

std::string PXMOpenACTFlowQuitAT::bonusAmount() const {
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    return bonusText(bonus ? bonus->openAccountCashBonus : std::nullopt);
}

ui::AttributedString PXMOpenACTFlowQuitAT::subTitleText() const {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    const std::string opening = bonusAmount();
    const std::string welcome = bonusText(bonus ? bonus->totalWelcomeBonus : std::nullopt);
    ui::AttributedString text = bulletLine(
        stringWithFormat(countFormat("Open_Account_Flow_Quit_Desc1", stepsLeft()), {std::to_string(stepsLeft()), opening}),
        opening, theme.mainColor);
    text.append(ui::AttributedString("\n", text.attributesAt(0)));
    text.append(bulletLine(stringWithFormat(BundleEx::localized("Open_Account_Flow_Quit_Desc2"), {welcome}), welcome,
                           ui::Color::fromHex(kQuitWelcomeColour).value_or(theme.mainColor)));
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kQuitLinesSpacing;
    text.addAttributes({.paragraphStyle = paragraph}, {0, text.length()});
    return text;
}

PXMBaseAlertSTVW::DismissBlock PXMOpenACTFlowQuitAT::leaveFlowBlock() const {
    return [] {
        if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popViewController(true);
    };
}

void PXMOpenACTFlowQuitAT::setupViews() {
    PXMBonusQuitAlert::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    countDownLabel_ = PXMLabel::labelWithInset({0, 12, 0, 17}, "", theme.themeTextColor,
                                               ui::Font::system(13, ui::FontWeight::semibold), ui::TextAlignment::center);
    countDownLabel_->setBackgroundColor(ui::Color::fromHex("F5A623").value_or(theme.mainColor));
    countDownLabel_->layer()->setCornerRadius(kQuitBadgeCornerRadius);
    countDownLabel_->layer()->setMaskedCorners(ui::Layer::maxXMaxYCorner);
    countDownLabel_->setClipsToBounds(true);
    showCount("00:00:00");
    pxm_addChildView(*container(), countDownLabel_);
    pxm_createMasonries(*countDownLabel_, [this](ui::ConstraintMaker& make) {
        make.top().left().equalTo(*container());
        make.height().equalTo(kQuitBadgeHeight);
    });
    startCountdown();
}

void PXMOpenACTFlowQuitAT::showCount(const std::string& clock) {
    countDownLabel_->setText(stringWithFormat(BundleEx::localized("Open_Account_Flow_Quit_Time"), {clock}));
}

void PXMOpenACTFlowQuitAT::startCountdown() {
    const double now = quitAlertNowSeconds();
    const auto stored = core::UserDefaults::standard().stringForKey(
        JoinUserIDAfterLastCharacter(PXMRegisterVC::kRegisterSuccessTimeKey));
    const double registered = stored ? doubleValueOf(*stored) : now;
    count_ = remainingSeconds(registered, now);
    const auto weak = core::weakSelf(this);
    timer_ = core::Timer::schedule(kTickMs, true, weak, [weak](core::Timer&) {
        if (const auto self = weak.lock()) self->tick();
    });
    // The first tick comes on the next pass of the run loop, then one a second.
    core::dispatchMain([weak] {
        if (const auto self = weak.lock()) self->tick();
    });
}

void PXMOpenACTFlowQuitAT::tick() {
    --count_;
    showCount(clockText(count_));
    if (count_ == 0) count_ = kCycleSeconds;
}
