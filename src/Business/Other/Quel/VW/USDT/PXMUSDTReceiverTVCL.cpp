#include "Business/Other/Quel/VW/USDT/PXMUSDTReceiverTVCL.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Extension/UIImage+NEAQRCode.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/Pasteboard.h"
#include "Util/PXMPhotoAlbumSaver.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kGap = 15;
constexpr double kUSDTReceiverButtonHeight = 30;
constexpr double kUSDTReceiverButtonFont = 14;
constexpr double kUSDTReceiverButtonCorner = 15;
constexpr double kLabelSide = 20;
constexpr double kLabelFont = 14;
constexpr ui::EdgeInsets kButtonInsets{0, 10, 0, 10};

std::shared_ptr<ui::Button> makeButton(const char* titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(titleKey), ui::ControlState::normal);
    button->setTitleColor(theme.mainColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kUSDTReceiverButtonFont));
    button->setBackgroundColor(theme.mainColor.withAlpha(0.2));
    button->layer()->setBorderWidth(1);
    button->layer()->setBorderColor(theme.mainColor);
    button->layer()->setCornerRadius(kUSDTReceiverButtonCorner);
    button->setClipsToBounds(true);
    button->setContentEdgeInsets(kButtonInsets);
    return button;
}

}  // namespace

void PXMUSDTReceiverTVCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *bgView();
    aImageView_ = std::make_shared<ui::ImageView>();
    saveButton_ = makeButton("USDT_SaveQRCode");
    addresButton_ = makeButton("USDT_CopyURL");
    addresLabel_ = std::make_shared<ui::Label>();
    addresLabel_->setTextAlignment(ui::TextAlignment::center);
    addresLabel_->setFont(ui::Font::system(kLabelFont));
    addresLabel_->setTextColor(theme.titleColor);
    addresLabel_->setAdjustsFontSizeToFitWidth(true);
    saveButton_->addTarget(core::weakCallback(this, [](PXMUSDTReceiverTVCL& self, auto&&...) { self.p_onSaveAction(); }),
                           ui::ControlEvents::touchUpInside);
    addresButton_->addTarget(
        core::weakCallback(this, [](PXMUSDTReceiverTVCL& self, auto&&...) { self.p_onCopytAction(); }),
        ui::ControlEvents::touchUpInside);
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{aImageView_, saveButton_, addresLabel_, addresButton_}) {
        pxm_addChildView(card, view);
    }
    pxm_createMasonries(*aImageView_, [&card](ui::ConstraintMaker& make) {
        make.centerX().equalTo(card);
        make.top().equalTo(card).offset(kGap);
        make.width().height().equalTo(kQRCodeSide);
    });
    pxm_createMasonries(*saveButton_, [this, &card](ui::ConstraintMaker& make) {
        make.centerX().equalTo(card);
        make.top().equalTo(ui::bottomAnchor(*aImageView_)).offset(kGap);
        make.height().equalTo(kUSDTReceiverButtonHeight);
    });
    pxm_createMasonries(*addresLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kLabelSide);
        make.right().equalTo(card).offset(-kLabelSide);
        make.top().equalTo(ui::bottomAnchor(*saveButton_)).offset(kGap);
    });
    pxm_createMasonries(*addresButton_, [this, &card](ui::ConstraintMaker& make) {
        make.centerX().equalTo(card);
        make.top().equalTo(ui::bottomAnchor(*addresLabel_)).offset(kGap);
        make.height().equalTo(kUSDTReceiverButtonHeight);
        make.bottom().equalTo(card).offset(-kGap);
    });
}

void PXMUSDTReceiverTVCL::updateTxtId(const std::string& address) {
    aImageView_->setImage(nullptr);
    // The code is drawn at the view's fixed side, so it is the same before and after layout.
    gd_QRCodeImageWithQRCodeImageSize(kQRCodeSide, ui::Color::black(), ui::Color::white(), nullptr, address,
                                      [this](ui::ImagePtr image) { aImageView_->setImage(std::move(image)); });
    addresLabel_->setText(address);
    const bool hasAddress = !address.empty();
    saveButton_->setEnabled(hasAddress && aImageView_->image());
    addresButton_->setEnabled(hasAddress);
}

void PXMUSDTReceiverTVCL::p_onSaveAction() {
    PXMPhotoAlbumSaver::savePicture(
        aImageView_->image(),
        core::weakCallback(this, [](PXMUSDTReceiverTVCL& self, const std::optional<std::string>& failure) {
            showHUDMessage(self, failure ? *failure : BundleEx::localized("Msg_Successful"));
        }));
}

void PXMUSDTReceiverTVCL::p_onCopytAction() {
    const std::string address = addresLabel_->text();
    if (address.empty()) return;
    core::Pasteboard::general().setString(address);
    showHUDMessage(*this, BundleEx::localized("Msg_CopySuccess"));
}
