#include "Business/Other/Quel/VW/Quel/PXMTopUpPaxyWayTVCL.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTopUpPaxyWayCardInset = 15;
constexpr double kTopUpPaxyWayCardCorner = 8;
constexpr double kTopUpPaxyWayTitleTop = 13;
constexpr double kTopUpPaxyWayIconSize = 30;
constexpr double kIconBelowTitle = 18;
constexpr double kNameLeft = 8;
constexpr double kTopUpPaxyWayNameHeight = 19;
constexpr double kNameAboveIcon = 3;
constexpr double kLimitHeight = 16;
constexpr double kCardBelowLimit = 18;
constexpr double kArrowRight = 15;
constexpr uint32_t kTopUpPaxyWayLimitRgb = 0x0253B1;

}  // namespace

void PXMTopUpPaxyWayTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kTopUpPaxyWayCardCorner);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(13));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setText(BundleEx::localized("Deposit_Options"));
    logoImageView_ = std::make_shared<ui::ImageView>();
    channelLabel_ = std::make_shared<ui::Label>();
    channelLabel_->setFont(ui::Font::system(15, ui::FontWeight::medium));
    channelLabel_->setTextColor(theme.titleColor);
    limitLabel_ = std::make_shared<ui::Label>();
    limitLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Regular", 12));
    limitLabel_->setTextColor(ui::Color::fromRgbValue(kTopUpPaxyWayLimitRgb));
    exchangeImageV_ = std::make_shared<ui::ImageView>();
    exchangeImageV_->setImage(ui::Image::named("icon_exchange_new"));
    pxm_addChildView(content, container_);
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(titleLabel_), std::static_pointer_cast<ui::View>(logoImageView_),
          std::static_pointer_cast<ui::View>(channelLabel_), std::static_pointer_cast<ui::View>(limitLabel_),
          std::static_pointer_cast<ui::View>(exchangeImageV_)}) {
        pxm_addChildView(*container_, view);
    }
    ui::View& card = *container_;
    pxm_createMasonries(card, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kTopUpPaxyWayCardInset);
        make.right().equalTo(content).offset(-kTopUpPaxyWayCardInset);
        make.bottom().equalTo(content);
    });
    pxm_createMasonries(*titleLabel_, [&card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kTopUpPaxyWayCardInset);
        make.top().equalTo(card).offset(kTopUpPaxyWayTitleTop);
    });
    pxm_createMasonries(*logoImageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kTopUpPaxyWayIconSize, kTopUpPaxyWayIconSize});
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kIconBelowTitle);
    });
    pxm_createMasonries(*exchangeImageV_, [this, &card](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kArrowRight);
        make.centerY().equalTo(*logoImageView_);
    });
    pxm_createMasonries(*channelLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logoImageView_)).offset(kNameLeft);
        make.height().equalTo(kTopUpPaxyWayNameHeight);
        make.top().equalTo(*logoImageView_).offset(-kNameAboveIcon);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*exchangeImageV_)).offset(-kNameLeft);
    });
    pxm_createMasonries(*limitLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(*channelLabel_);
        make.top().equalTo(ui::bottomAnchor(*channelLabel_));
        make.height().equalTo(kLimitHeight);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*exchangeImageV_)).offset(-kNameLeft);
        make.bottom().equalTo(card).offset(-kCardBelowLimit);
    });
}

void PXMTopUpPaxyWayTVCL::setChannelModel(const std::optional<PXMChannelDTO>& channelModel) {
    if (!channelModel) return;
    ui::setRemoteImage(logoImageView_, channelModel->icon);
    channelLabel_->setText(channelModel->name.value_or(""));
    limitLabel_->setText(PXMTopUpHelper::limitRangeText(channelModel->limitMinMoney, channelModel->limitMaxMoney));
    limitLabel_->setHidden(false);
}

void PXMTopUpPaxyWayTVCL::setDrawChannelModel(const std::optional<PXMCashOutChannelDTO>& drawChannelModel) {
    if (!drawChannelModel) return;
    ui::setRemoteImage(logoImageView_, drawChannelModel->icon);
    channelLabel_->setText(drawChannelModel->name.value_or(""));
    limitLabel_->setHidden(true);
    gpt_recreateMasonries(*channelLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logoImageView_)).offset(kNameLeft);
        make.height().equalTo(kTopUpPaxyWayNameHeight);
        make.centerY().equalTo(*logoImageView_);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*exchangeImageV_)).offset(-kNameLeft);
    });
}
