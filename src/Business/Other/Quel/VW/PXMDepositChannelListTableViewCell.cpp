#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/AsciiText.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr double kDepositChannelListTableViewCellCardSide = 12;
constexpr double kDepositChannelListTableViewCellCardTop = 16;
constexpr double kDepositChannelListTableViewCellCardCorner = 5;
constexpr double kLogoSize = 36;
constexpr double kLogoInset = 13;
constexpr double kNameLeftOfLogo = 8;
constexpr double kNameAboveCentre = 10;
constexpr double kHotSize = 14;
constexpr double kHotGap = 5;
constexpr double kInnerSide = 15;
constexpr double kLineBelowLogo = 12;
constexpr double kLimitBelowLine = 6;
constexpr double kTextLineHeight = 18;
constexpr double kDescriptionBottom = 12;
constexpr double kStripHeight = 15;
constexpr double kStripAboveLogoBottom = 2;
constexpr double kStripCorner = 2;
constexpr double kBadgeHeight = 18;
constexpr double kBadgeCorner = 8;
constexpr uint32_t kLimitRgb = 0x0253B1;
constexpr uint32_t kOfferRgb = 0x1BB35C;
constexpr uint32_t kStripRgb = 0xEAF8F0;
constexpr uint32_t kStripBorderRgb = 0x8AD7A4;
constexpr uint32_t kBadgeRgb = 0xF7B500;
constexpr int64_t kDepositChannelListTableViewCellTickMs = 1000;

}  // namespace

PXMDepositChannelListTableViewCell::~PXMDepositChannelListTableViewCell() { stopTimer(); }

std::string PXMDepositChannelListTableViewCell::countdownText(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds - hours * 3600) / 60;
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

std::string PXMDepositChannelListTableViewCell::percentText(const std::optional<std::string>& commission) {
    if (commission && isAboveZeroDecimalText(*commission)) return *commission + "%";
    return "0.00%";
}

void PXMDepositChannelListTableViewCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.darkBackgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kDepositChannelListTableViewCellCardCorner);
    container_->layer()->setBorderColor(theme.mainColor);
    logoImageView_ = std::make_shared<ui::ImageView>();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(15, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    tagImageView_ = std::make_shared<ui::ImageView>();
    tagImageView_->setImage(ui::Image::named("icon_hot"));
    tagImageView_->setHidden(true);
    feeLabel_ = std::make_shared<ui::Label>();
    feeLabel_->setFont(ui::Font::system(13));
    feeLabel_->setTextColor(theme.lightTitleColor);
    feeLabel_->setTextAlignment(ui::TextAlignment::right);
    seperator_ = std::make_shared<ui::View>();
    seperator_->setBackgroundColor(theme.separatorColor);
    limitLabel_ = std::make_shared<ui::Label>();
    limitLabel_->setFont(ui::Font::system(12));
    limitLabel_->setTextColor(ui::Color::fromRgbValue(kLimitRgb));
    descriptionLabel_ = std::make_shared<ui::Label>();
    descriptionLabel_->setFont(ui::Font::system(12));
    descriptionLabel_->setTextColor(theme.lightTitleColor);
    cashContainer_ = std::make_shared<ui::View>();
    cashContainer_->setBackgroundColor(ui::Color::fromRgbValue(kStripRgb));
    cashContainer_->layer()->setCornerRadius(kStripCorner);
    cashContainer_->layer()->setBorderColor(ui::Color::fromRgbValue(kStripBorderRgb));
    cashContainer_->layer()->setBorderWidth(theme.separatorHeight);
    cashContainer_->setClipsToBounds(true);
    countdownLabel_ = PXMLabel::labelWithInset({0, 4, 0, 4}, "", theme.themeTextColor,
                                               CommonKit::numberFontWithFontName("Roboto-Medium", 10),
                                               ui::TextAlignment::center);
    countdownLabel_->setBackgroundColor(ui::Color::fromRgbValue(kOfferRgb));
    cashBonusL_ = PXMLabel::labelWithInset({0, 4, 0, 4}, "", ui::Color::fromRgbValue(kOfferRgb),
                                           ui::Font::system(10, ui::FontWeight::medium), ui::TextAlignment::center);
    openTimeLabel_ = PXMLabel::labelWithInset({0, 3, 0, 6}, "", ui::Color::white(),
                                              ui::Font::system(10, ui::FontWeight::medium),
                                              ui::TextAlignment::center);
    openTimeLabel_->setBackgroundColor(ui::Color::fromRgbValue(kBadgeRgb));
    openTimeLabel_->setHidden(true);
    cashContainer_->setHidden(true);
    countdownLabel_->setHidden(true);
    cashBonusL_->setHidden(true);
    layout();
}

void PXMDepositChannelListTableViewCell::layout() {
    ui::View& content = *contentView();
    pxm_addChildView(content, container_);
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(logoImageView_), std::static_pointer_cast<ui::View>(titleLabel_),
          std::static_pointer_cast<ui::View>(tagImageView_), std::static_pointer_cast<ui::View>(feeLabel_),
          seperator_, std::static_pointer_cast<ui::View>(limitLabel_),
          std::static_pointer_cast<ui::View>(descriptionLabel_), cashContainer_,
          std::static_pointer_cast<ui::View>(openTimeLabel_)}) {
        pxm_addChildView(*container_, view);
    }
    pxm_addChildView(*cashContainer_, countdownLabel_);
    pxm_addChildView(*cashContainer_, cashBonusL_);
    ui::View& card = *container_;
    pxm_createMasonries(card, [&content](ui::ConstraintMaker& make) {
        make.edges().equalTo(content).insets({kDepositChannelListTableViewCellCardTop, kDepositChannelListTableViewCellCardSide, 0, kDepositChannelListTableViewCellCardSide});
    });
    pxm_createMasonries(*logoImageView_, [&card](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kLogoSize, kLogoSize});
        make.left().top().equalTo(card).offset(kLogoInset);
    });
    placeName();
    pxm_createMasonries(*tagImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kHotSize, kHotSize});
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(kHotGap);
        make.centerY().equalTo(*titleLabel_);
    });
    pxm_createMasonries(*feeLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kInnerSide);
        make.centerY().equalTo(*logoImageView_);
    });
    const double line = PXMThemeManager::sharedManager().separatorHeight;
    pxm_createMasonries(*seperator_, [this, &card, line](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kInnerSide);
        make.right().equalTo(card).offset(-kInnerSide);
        make.top().equalTo(ui::bottomAnchor(*logoImageView_)).offset(kLineBelowLogo);
        make.height().equalTo(line);
    });
    pxm_createMasonries(*limitLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kInnerSide);
        make.right().equalTo(card).offset(-kInnerSide);
        make.top().equalTo(ui::bottomAnchor(*seperator_)).offset(kLimitBelowLine);
        make.height().equalTo(kTextLineHeight);
    });
    pxm_createMasonries(*descriptionLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*limitLabel_);
        make.top().equalTo(ui::bottomAnchor(*limitLabel_));
        make.height().equalTo(kTextLineHeight);
        make.bottom().equalTo(card).offset(-kDescriptionBottom);
    });
    pxm_createMasonries(*cashContainer_, [this](ui::ConstraintMaker& make) {
        make.height().equalTo(kStripHeight);
        make.left().equalTo(*titleLabel_);
        make.bottom().equalTo(*logoImageView_).offset(-kStripAboveLogoBottom);
    });
    pxm_createMasonries(*countdownLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(*cashContainer_);
        make.width().equalTo(0).priority(ui::LayoutPriority::defaultLow);
    });
    pxm_createMasonries(*cashBonusL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*countdownLabel_));
        make.top().bottom().right().equalTo(*cashContainer_);
    });
    pxm_createMasonries(*openTimeLabel_, [&card](ui::ConstraintMaker& make) {
        make.top().right().equalTo(card);
        make.height().equalTo(kBadgeHeight);
    });
}

void PXMDepositChannelListTableViewCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    openTimeLabel_->layer()->setCornerRadius(kBadgeCorner);
    openTimeLabel_->layer()->setMaskedCorners(ui::Layer::minXMaxYCorner);
    openTimeLabel_->setClipsToBounds(true);
}

void PXMDepositChannelListTableViewCell::placeName() {
    const bool offset = !cashContainer_->isHidden();
    gpt_recreateMasonries(*titleLabel_, [this, offset](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logoImageView_)).offset(kNameLeftOfLogo);
        make.centerY().equalTo(*logoImageView_).offset(offset ? -kNameAboveCentre : 0);
    });
}

void PXMDepositChannelListTableViewCell::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    container_->layer()->setBorderWidth(selectFlag ? 1 : 0);
}

void PXMDepositChannelListTableViewCell::fillHot(const std::optional<std::string>& tag) {
    tagImageView_->setHidden(!(tag && core::asciiLowercase(*tag).find("hot") != std::string::npos));
}

void PXMDepositChannelListTableViewCell::setChannelModel(const std::optional<PXMChannelDTO>& channelModel) {
    if (!channelModel) return;
    channelModel_ = channelModel;
    const PXMChannelDTO& channel = *channelModel;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::setRemoteImage(logoImageView_, channel.icon);
    titleLabel_->setText(channel.name.value_or(""));
    descriptionLabel_->setText(channel.remark.value_or(""));
    limitLabel_->setText(PXMTopUpHelper::limitRangeText(channel.limitMinMoney, channel.limitMaxMoney));
    const std::string percent = percentText(channel.commission);
    ui::AttributedString fee(BundleEx::localized("Remit_Fee") + " " + percent);
    changeWithText(fee, percent, ui::TextAttributes{.foregroundColor = theme.titleColor});
    feeLabel_->setAttributedText(fee);
    fillHot(channel.tag);
    const bool hasPeriod = channel.showPeriod && !channel.showPeriod->empty();
    openTimeLabel_->setText(hasPeriod ? BundleEx::localized("Deposit_Channel_Open_Time") + ": " + *channel.showPeriod
                                      : std::string());
    openTimeLabel_->setHidden(!hasPeriod);

    stopTimer();
    seconds_ = 0;
    countdownLabel_->setHidden(true);
    cashContainer_->setHidden(false);
    const auto offer = [](const std::optional<std::string>& percentText, const char* wordKey) {
        return "+" + trimmedDecimalText(percentText.value_or("")).value_or("") + "% " + BundleEx::localized(wordKey);
    };
    if (channel.rewardCashbonus && isAboveZeroDecimalText(*channel.rewardCashbonus)) {
        showOffer(offer(channel.rewardCashbonus, "Bonus_Cash_Bonus"), channel.cashbonusDeadline);
    } else if (channel.rewardCashback && isAboveZeroDecimalText(*channel.rewardCashback)) {
        showOffer(offer(channel.rewardCashback, "Bonus_CashBack"), channel.cashbackDeadline);
    } else {
        hideOffer();
    }
    placeName();
}

void PXMDepositChannelListTableViewCell::showOffer(const std::string& offerText,
                                                   const std::optional<std::string>& deadline) {
    cashBonusL_->setText(offerText);
    cashBonusL_->setHidden(false);
    if (!deadline || deadline->empty()) {
        countdownLabel_->setText("");
        return;
    }
    const int64_t nowSeconds = core::RunLoop::main().clock().wallMs() / 1000;
    const int64_t remaining = std::strtoll(deadline->c_str(), nullptr, 10) / 1000 - nowSeconds;
    const int64_t days = remaining / kSecondsPerDay;
    if (days >= kCountdownDays) {
        countdownLabel_->setText(
            stringWithFormat(BundleEx::localized("Demo_Account_Expired_In_Days"), {dayCountText(days)}));
        countdownLabel_->setHidden(false);
    } else if (remaining > 0) {
        seconds_ = remaining;
        countdownLabel_->setHidden(false);
        timer_ = core::Timer::schedule(
            kDepositChannelListTableViewCellTickMs, true,
            core::weakCallback(this, [](PXMDepositChannelListTableViewCell& self, core::Timer&) { self.p_handleTimer(); }));
        p_handleTimer();
    } else {
        hideOffer();
    }
}

void PXMDepositChannelListTableViewCell::hideOffer() {
    cashBonusL_->setText("");
    cashContainer_->setHidden(true);
    cashBonusL_->setHidden(true);
    countdownLabel_->setHidden(true);
}

void PXMDepositChannelListTableViewCell::p_handleTimer() {
    if (seconds_ <= 0) {
        stopTimer();
        hideOffer();
        placeName();
        return;
    }
    --seconds_;
    countdownLabel_->setText(countdownText(seconds_));
}

void PXMDepositChannelListTableViewCell::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void PXMDepositChannelListTableViewCell::setDrawChannelModel(
    const std::optional<PXMCashOutChannelDTO>& drawChannelModel) {
    if (!drawChannelModel) return;
    drawChannelModel_ = drawChannelModel;
    const PXMCashOutChannelDTO& channel = *drawChannelModel;
    const auto& theme = PXMThemeManager::sharedManager();
    ui::setRemoteImage(logoImageView_, channel.icon);
    titleLabel_->setText(channel.name.value_or(""));
    const bool hasRemark = channel.remark && !channel.remark->empty();
    descriptionLabel_->setText(hasRemark ? *channel.remark : channel.type.value_or(""));
    limitLabel_->setText(PXMTopUpHelper::limitRangeText(channel.bottom, channel.top));
    const std::string commission = channel.commission.value_or("");
    ui::AttributedString fee(BundleEx::localized("Remit_Fee") + " " + commission);
    changeWithText(fee, commission, ui::TextAttributes{.foregroundColor = theme.titleColor});
    feeLabel_->setAttributedText(fee);
    fillHot(channel.tag);
}
