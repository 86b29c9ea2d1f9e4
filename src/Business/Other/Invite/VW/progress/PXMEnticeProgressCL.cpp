/*
 * Fills a table row for one invited friend and passes taps in its two step items on to the row's
 * own blocks. pxm_initUI builds the views and must have run before setModel, which writes to them.
 * setModel fills in the friend's details, asks the front configuration for the reward subtitles
 * and lets p_setupDeposit and p_setupKyc choose what each item shows. Those two set hidden flags,
 * texts and button states, while the items place their own contents.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCL.h"

#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeFlowVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCLItemView.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kProgressRowBorderRgb = "E5E5E5";
constexpr double kProgressRowCardInset = 12;
constexpr double kProgressRowCardBottom = 8;
constexpr double kProgressRowCornerRadius = 4;
constexpr double kProgressRowAvatarSide = 38;
constexpr double kProgressRowAvatarLeft = 35;
constexpr double kProgressRowAvatarTop = 21;
constexpr double kProgressRowNameGap = 2;
constexpr double kProgressRowItemsLeft = 102;
constexpr double kProgressRowItemsInset = 3;
// Two items of 52 with a gap of 4 and an inset of 3 above and below need 114, which is the row
// height of 122 less the 8 left free under the card. A change to one of these numbers has to be
// balanced in the others.
constexpr double kProgressRowItemHeight = 52;
constexpr double kProgressRowItemGap = 4;
constexpr double kProgressRowNameRoom = 5;
constexpr const char* kProgressRowPlaceholder = "icon_default_profile_photo";

// The KYC red package's states as the server names them.
constexpr const char* kKycInit = "INIT";
constexpr const char* kKycProcessing = "RECEIVE_PROCESSING";
constexpr const char* kKycTimeout = "TIMEOUT";
constexpr const char* kKycCanReceive = "CAN_RECEIVE";
constexpr const char* kKycReceived = "RECEIVED";

// A value of the reward configuration as text; "" when missing.
std::string progressRewardValue(const std::optional<nlohmann::ordered_json>& config, const char* key) {
    // A missing configuration, one that is not an object and one without the key all give "". The
    // key must be tested first, because operator[] on a const JSON object may not be used with a
    // key that is absent.
    if (!config || !config->is_object() || !config->contains(key)) return "";
    const auto& value = (*config)[key];
    // Strings are taken with get, as dump would keep their quotation marks. A number such as 50
    // becomes "50"; null, booleans and nested values give "".
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

}  // namespace

void PXMEnticeProgressCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->layer()->setCornerRadius(kProgressRowCornerRadius);
    container_->layer()->setBorderColor(*ui::Color::fromHex(kProgressRowBorderRgb));
    container_->layer()->setBorderWidth(theme.separatorHeight);
    contentView()->addSubview(container_);

    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kProgressRowPlaceholder));
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->layer()->setCornerRadius(kProgressRowAvatarSide / 2);
    container_->addSubview(avatarImageView_);
    nicknameLabel_ = std::make_shared<ui::Label>();
    nicknameLabel_->setFont(ui::Font::system(14));
    nicknameLabel_->setTextColor(theme.titleColor);
    nicknameLabel_->setTextAlignment(ui::TextAlignment::center);
    container_->addSubview(nicknameLabel_);
    phoneLabel_ = std::make_shared<ui::Label>();
    phoneLabel_->setFont(ui::Font::system(12));
    phoneLabel_->setTextColor(theme.lightTitleColor);
    phoneLabel_->setTextAlignment(ui::TextAlignment::center);
    container_->addSubview(phoneLabel_);

    depositItem_ = PXMEnticeProgressCLItemView::create();
    depositItem_->depositStyle();
    // The row owns the item and the item owns this callback, so a strong reference back to the row
    // would keep both alive for good. The row's block is looked up at the tap, which lets the page
    // set or replace it after the views are built.
    depositItem_->remindBlock = core::weakCallback(this, [](PXMEnticeProgressCL& cell) {
        if (cell.remindBlock) cell.remindBlock();
    });
    container_->addSubview(depositItem_);
    kycItem_ = PXMEnticeProgressCLItemView::create();
    kycItem_->kycStyle();
    kycItem_->receiveBlock = core::weakCallback(this, [](PXMEnticeProgressCL& cell) {
        if (cell.receiveBlock) cell.receiveBlock();
    });
    container_->addSubview(kycItem_);
}

void PXMEnticeProgressCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    // The 8 left free at the bottom makes the gap between one card and the next.
    container_->setFrame({kProgressRowCardInset, 0, std::max(0.0, area.width() - 2 * kProgressRowCardInset),
                          std::max(0.0, area.height() - kProgressRowCardBottom)});
    const ui::Rect card = container_->bounds();
    avatarImageView_->setFrame({kProgressRowAvatarLeft, kProgressRowAvatarTop, kProgressRowAvatarSide, kProgressRowAvatarSide});
    // The name column is centred under the avatar and ends before the items.
    const double centre = kProgressRowAvatarLeft + kProgressRowAvatarSide / 2;
    // The avatar's centre is at 35 + 19 = 54, and the column may reach to 102 - 5 = 97. Twice the
    // distance of 43 gives a width of 86, from 11 to 97, so long names stay clear of the items.
    const double nameWidth = 2 * (kProgressRowItemsLeft - kProgressRowNameRoom - centre);
    const double nicknameHeight = nicknameLabel_->sizeThatFits({nameWidth, 0}).height;
    const double nicknameTop = kProgressRowAvatarTop + kProgressRowAvatarSide + kProgressRowNameGap;
    nicknameLabel_->setFrame({centre - nameWidth / 2, nicknameTop, nameWidth, nicknameHeight});
    phoneLabel_->setFrame({centre - nameWidth / 2, nicknameTop + nicknameHeight, nameWidth,
                           phoneLabel_->sizeThatFits({nameWidth, 0}).height});
    // In a content view 375 wide the card is 351 and each item 351 - 102 - 3 = 246. The second
    // item starts at 3 + 52 + 4 = 59.
    const double itemWidth = std::max(0.0, card.width() - kProgressRowItemsLeft - kProgressRowItemsInset);
    depositItem_->setFrame({kProgressRowItemsLeft, kProgressRowItemsInset, itemWidth, kProgressRowItemHeight});
    kycItem_->setFrame({kProgressRowItemsLeft, kProgressRowItemsInset + kProgressRowItemHeight + kProgressRowItemGap,
                        itemWidth, kProgressRowItemHeight});
}

void PXMEnticeProgressCL::setModel(std::shared_ptr<PXMEnticeeListDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    // The placeholder goes along with each request so that a reused row has a picture of its own
    // to fall back on, not the earlier friend's.
    ui::setRemoteImage(avatarImageView_, model_->profilePhoto, ui::Image::named(kProgressRowPlaceholder));
    nicknameLabel_->setText(model_->nickname.value_or(""));
    // Another person's number is never shown whole, however short.
    phoneLabel_->setText(CommonKit::otherPhoneMarkedFormatterWith(model_->mobile.value_or("")));
    p_requestSubtitles();
    p_setupDeposit(*model_);
    p_setupKyc(*model_);
    // The name and number heights are measured in layoutSubviews, so new texts need another pass.
    setNeedsLayout();
}

void PXMEnticeProgressCL::p_requestSubtitles() {
    // The answer depends on the configuration alone and not on the friend, so one that comes after
    // the row has been reused still fits. The weak callback keeps a pending request from holding
    // on to the row.
    PXMFrontConfigManager::sharedManager().getResultWithType(
        PXMFrontConfigTypeInviteReward,
        core::weakCallback(this, [](PXMEnticeProgressCL& cell, const std::optional<nlohmann::ordered_json>& config) {
            cell.depositItem_->subtitleLabel()->setText(
                "+" + stringWithFormat(BundleEx::localized("Invite_Friends_Cash_Percent"),
                                       {progressRewardValue(config, "inviteesFirstDeposit")}));
            // The amount as the invitation steps show it, sign and space
            // included; without one there is no reward to name.
            const bool kycReward = !progressRewardValue(config, "inviteesKyc").empty();
            // A non-empty value can only come from a configuration that is present, so kycReward
            // also guards the dereference of config here.
            cell.kycItem_->subtitleLabel()->setText(
                kycReward ? "+" + PXMEnticeFlowVW::kycRewardText(*config) + " " + BundleEx::localized("Bonus_CashBack")
                          : "");
        }));
}

void PXMEnticeProgressCL::p_setupDeposit(const PXMEnticeeListDTO& model) {
    PXMEnticeProgressCLItemView& item = *depositItem_;
    item.receiveButton()->setHidden(true);
    item.completeImageView()->setHidden(!model.firstDeposit);
    item.remindButton()->setHidden(model.firstDeposit);
    // Before the first deposit the button is live until a reminder has been sent, then stays
    // visible but disabled, which brings up its "reminded" title. After the deposit it is hidden
    // and the tick takes over.
    item.remindButton()->setEnabled(!model.firstDeposit && !model.firstDepositRemindStatus);
    // A bonus shows only once the deposit is made, even if the record already carries an amount.
    const bool hasBonus = model.firstDeposit && model.inviterGetCashBonus && !model.inviterGetCashBonus->empty();
    item.amountLabel()->setHidden(!hasBonus);
    if (hasBonus) {
        // A broken amount shows as "--", never as $0.00.
        const std::string money = PXMMarketUtil::currencyString(model.inviterGetCashBonus);
        item.amountLabel()->setText(money == "--" ? money : "+" + money);
    } else {
        item.amountLabel()->setText("");
    }
    // Hides the subtitle once the deposit is made and asks the item for a new layout, which reads
    // the hidden flags set above.
    item.setReached(model.firstDeposit);
}

void PXMEnticeProgressCL::p_setupKyc(const PXMEnticeeListDTO& model) {
    PXMEnticeProgressCLItemView& item = *kycItem_;
    const auto& theme = PXMThemeManager::sharedManager();
    item.completeImageView()->setHidden(true);
    item.amountLabel()->setHidden(true);
    item.amountLabel()->setText("");
    // A record without a status is treated as INIT, which ends in the "undone" badge below.
    const std::string status = model.kycRedPackageStatus.value_or(kKycInit);
    // Both states show the receive button: live for CAN_RECEIVE, disabled with its "received"
    // title for RECEIVED. In every other state the remind button takes its place, so exactly one
    // of the two is visible.
    const bool receivable = status == kKycCanReceive || status == kKycReceived;
    item.receiveButton()->setHidden(!receivable);
    item.receiveButton()->setEnabled(status == kKycCanReceive);
    item.remindButton()->setHidden(receivable);
    // Here the button is only a badge for the state. Being disabled, it shows the title set for
    // that state below and takes no taps.
    item.remindButton()->setEnabled(false);
    // A status this app does not know reads as not done yet: nothing to claim.
    const char* badge = status == kKycProcessing ? "Task_Processing"
                        : status == kKycTimeout  ? "Coupons_Status_Timeout"
                                                 : "Deposit_H5_Undone";
    // Replaces the "reminded" title that the item gives this state when it is built, and is set
    // again for each record so that a reused row does not keep an old badge.
    item.remindButton()->setTitle(BundleEx::localized(badge), ui::ControlState::disabled);

    if (model.name && !model.name->empty()) {
        ui::AttributedString title("KYC", {.font = ui::Font::system(15, ui::FontWeight::medium),
                                           .foregroundColor = theme.titleColor});
        title.append(ui::AttributedString("(" + CommonKit::nameMarkedFormatterWith(*model.name) + ")",
                                          {.font = ui::Font::system(12), .foregroundColor = theme.mainColor}));
        item.titleLabel()->setAttributedText(title);
    } else {
        // Needed for reused rows: without it a friend with no name would keep the masked name of
        // the one before.
        item.titleLabel()->setText("KYC");
    }
    item.setReached(receivable);
}
