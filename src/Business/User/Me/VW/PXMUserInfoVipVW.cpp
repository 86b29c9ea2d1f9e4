/*
 * Builds one icon and one label and reuses them for each look: handleVip() and setTrust() choose a
 * style method, and the style methods pass an image name and a text to showLook(). The background
 * takes a separate path, as layoutSubviews() makes the gradient from trust_ at layout time.
 * handleVip() leaves trust_ alone, so it changes the content and never the gradient.
 */
#include "Business/User/Me/VW/PXMUserInfoVipVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kVipCornerRadius = 10;
constexpr double kVipIconSize = 12;
constexpr double kVipIconLeft = 6;
// Top inset, icon and bottom inset add up to 4 + 12 + 4 = 20, which is kHeight; a change to one of
// them has to keep that sum. The corner radius of 10 is half of it, which rounds the ends fully.
constexpr double kVipIconVertical = 4;
constexpr double kVipTextGap = 2;
constexpr double kVipTextRight = 5;
constexpr double kVipFontSize = 10;
constexpr const char* kVipTextColor = "F6DAC0";
constexpr const char* kVipShortText = "VIP";
constexpr const char* kTrustGradientFrom = "DBDBDB";
constexpr const char* kTrustGradientTo = "E9E9E9";
constexpr const char* kVipGradientFrom = "472712";
constexpr const char* kVipGradientTo = "7E543E";

}  // namespace

std::shared_ptr<PXMUserInfoVipVW> PXMUserInfoVipVW::create() {
    auto badge = std::make_shared<PXMUserInfoVipVW>(Key{});
    // showLook() dereferences the image view and the label, and both exist only once setupView()
    // has run.
    badge->setupView();
    return badge;
}

void PXMUserInfoVipVW::setupView() {
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    layer()->setCornerRadius(kVipCornerRadius);
    setClipsToBounds(true);
    vipImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_vip_false"));
    pxm_addChildView(*this, vipImageView_);
    pxm_createMasonries(*vipImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kVipIconSize);
        make.left().equalTo(*this).offset(kVipIconLeft);
        make.top().equalTo(*this).offset(kVipIconVertical);
        make.bottom().equalTo(*this).offset(-kVipIconVertical);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kVipFontSize));
    titleLabel_->setTextColor(*ui::Color::fromHex(kVipTextColor));
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*vipImageView_)).offset(kVipTextGap);
        make.centerY().equalTo(*this);
        // With the label pinned at both ends the text sets the badge's width: 6 + 12 + 2 + text +
        // 5, so a text 20 pt wide gives 45 pt.
        make.right().equalTo(*this).offset(-kVipTextRight);
    });
}

void PXMUserInfoVipVW::handleVip(bool vip, bool shortText) {
    if (vip) {
        p_vipStyle(shortText);
    } else {
        p_normalStyle(shortText);
    }
}

void PXMUserInfoVipVW::setTrust(bool trust) {
    trust_ = trust;
    if (trust) {
        p_trustStyle();
    } else {
        // This replaces a VIP look too, so a caller that wants VIP shown calls handleVip() after
        // setTrust(false).
        p_normalStyle(false);
    }
    // The gradient colours are picked in layoutSubviews(); without this request the old gradient
    // would stay until some other layout.
    setNeedsLayout();
}

void PXMUserInfoVipVW::p_vipStyle(bool shortText) {
    showLook("icon_vip_true", shortText ? kVipShortText : BundleEx::localized("Vip_Already") + ">");
}

void PXMUserInfoVipVW::p_normalStyle(bool shortText) {
    showLook("icon_vip_false", shortText ? kVipShortText : BundleEx::localized("Vip_Deposit_Enjoy") + ">");
}

void PXMUserInfoVipVW::p_trustStyle() {
    // The tag is read once per call, so a change of account shows only after the next
    // setTrust(true). Without a current account the text is empty.
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    showLook("icon_trust", account ? account->tag : std::string());
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
}

void PXMUserInfoVipVW::showLook(const char* image, const std::string& text) {
    vipImageView_->setImage(ui::Image::named(image));
    titleLabel_->setText(text);
}

void PXMUserInfoVipVW::layoutSubviews() {
    ui::View::layoutSubviews();
    // The layer is made for the bounds and the flag of this pass, so it is replaced and not
    // resized. It is null on the first pass.
    if (gradientLayer_) gradientLayer_->removeFromSuperlayer();
    gradientLayer_ = createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::leftToRight,
                                                      *ui::Color::fromHex(trust_ ? kTrustGradientFrom : kVipGradientFrom),
                                                      *ui::Color::fromHex(trust_ ? kTrustGradientTo : kVipGradientTo));
}
