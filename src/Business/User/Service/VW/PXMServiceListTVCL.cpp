/*
 * Builds one contact row and fills it from a service record. pxm_initUI makes the four views once
 * and ties them together, with the icon as the anchor: the name hangs from its top edge, the
 * contact text from its bottom edge, and the badge follows the name. setServiceModel can then run
 * again for another record, because it writes the icon, both texts and the badge each time. It
 * needs the views, so pxm_initUI must have run first.
 */
#include "Business/User/Service/VW/PXMServiceListTVCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <string>

namespace {

constexpr double kServiceCellSide = 15;
constexpr double kServiceNameFont = 15;
constexpr double kServiceInfoFont = 12;
constexpr double kServiceRewardFont = 12;
constexpr double kServiceRewardGap = 10;
constexpr double kServiceRewardHeight = 20;
constexpr double kServiceRewardRadius = 10;
constexpr const char* kServiceRewardBackground = "FDEBED";
constexpr const char* kServiceEmailIcon = "icon_service_email";
constexpr const char* kServiceTypeKeyPrefix = "Service_Type_";

// The two lines of text a row shows, worked out together so that one choice of channel decides
// both.
struct PXMServiceRowTexts {
    std::string name;
    std::string info;
};

// Picks the wording by contactType. A missing type or info counts as empty text, so such a record
// falls through to the last line and shows its own contactTypeName.
PXMServiceRowTexts serviceRowTexts(const PXMServiceDTO& model) {
    const std::string kind = model.contactType.value_or("");
    const std::string info = model.info.value_or("");
    if (kind == "AGENT") return {BundleEx::localized("User_Agent"), info};
    if (kind == "OFFICIAL_GROUP") return {BundleEx::localized("Official_Group_Chat"), info};
    // Live chat has no contact text of its own to show: a fixed localized sentence replaces info,
    // and the name's key ends in UDESK, not in the type.
    if (kind == "LIVE_CHAT") {
        return {BundleEx::localized(std::string(kServiceTypeKeyPrefix) + "UDESK"),
                BundleEx::localized("Service_Info_OnlineConversation")};
    }
    // The type itself completes the key here: PHONE looks up "Service_Type_PHONE". A new type may
    // join this line only if a text exists under its key.
    if (kind == "PHONE" || kind == "EMAIL") return {BundleEx::localized(kServiceTypeKeyPrefix + kind), info};
    return {model.contactTypeName.value_or(""), info};
}

}  // namespace

void PXMServiceListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    iconImageView_ = std::make_shared<ui::ImageView>();
    iconImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    iconImageView_->setClipsToBounds(true);
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kServiceNameFont));
    nameLabel_->setTextColor(theme.titleColor);
    nameLabel_->setTextAlignment(ui::TextAlignment::left);
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::system(kServiceInfoFont));
    infoLabel_->setTextColor(theme.subtitleColor);
    infoLabel_->setTextAlignment(ui::TextAlignment::left);
    rewardLabel_ = PXMLabel::labelWithInset({3, 8, 3, 8}, "", theme.mainColor,
                                            ui::Font::system(kServiceRewardFont, ui::FontWeight::medium),
                                            ui::TextAlignment::center);
    // fromHex gives an optional that is read unchecked, so the constant must stay a valid hex
    // colour.
    rewardLabel_->setBackgroundColor(*ui::Color::fromHex(kServiceRewardBackground));
    rewardLabel_->layer()->setCornerRadius(kServiceRewardRadius);
    // The radius is half the badge's height, which rounds the ends fully; the bottom-left corner
    // is left out and stays square, like a speech bubble.
    rewardLabel_->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner |
                                            ui::Layer::maxXMaxYCorner);
    rewardLabel_->setClipsToBounds(true);
    rewardLabel_->setHidden(true);
    pxm_addChildView(content, iconImageView_);
    pxm_addChildView(content, nameLabel_);
    pxm_addChildView(content, infoLabel_);
    pxm_addChildView(content, rewardLabel_);

    // Pinned above and below with a fixed size, the icon is what gives the row its height.
    pxm_createMasonries(*iconImageView_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kServiceCellSide);
        make.top().equalTo(content).offset(kIconMargin);
        make.bottom().equalTo(content).offset(-kIconMargin);
        make.centerY().equalTo(content);
        make.width().height().equalTo(kIconSize);
    });
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*iconImageView_)).offset(kServiceCellSide);
        make.top().equalTo(*iconImageView_);
    });
    pxm_createMasonries(*rewardLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*nameLabel_)).offset(kServiceRewardGap);
        make.centerY().equalTo(*nameLabel_);
        make.height().equalTo(kServiceRewardHeight);
    });
    pxm_createMasonries(*infoLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel_);
        make.right().equalTo(content).offset(-kServiceCellSide);
        make.bottom().equalTo(*iconImageView_);
    });
}

void PXMServiceListTVCL::setServiceModel(const PXMServiceDTO& model) {
    ui::setRemoteImage(iconImageView_, model.icon);
    // Comes after the remote image call so that the bundled icon replaces what that call has just
    // set.
    if (model.u_type() == PXMServiceDTO::kTypeEmail) iconImageView_->setImage(ui::Image::named(kServiceEmailIcon));
    const auto texts = serviceRowTexts(model);
    nameLabel_->setText(texts.name);
    infoLabel_->setText(texts.info);
    // A missing amount and an empty one both mean no badge. The else values matter too: a reused
    // cell would otherwise keep the previous record's reward. "50" shows as "+$50".
    const bool hasReward = model.rewardMoney && !model.rewardMoney->empty();
    rewardLabel_->setHidden(!hasReward);
    rewardLabel_->setText(hasReward ? SafeStringsJoin({"+$", model.rewardMoney}) : "");
}
