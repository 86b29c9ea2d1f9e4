#include "Business/Other/Quel/VW/Quel/Binance/PXMTopUpBinanceTVCL.h"

#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBinanceCardInset = 15;
constexpr double kBinanceCardCorner = 8;
constexpr double kBinanceLogoSize = 40;
constexpr double kBinanceLogoInset = 13;
constexpr double kBinanceNameLeft = 4;
constexpr double kBinanceNameTop = 4;
constexpr double kBinanceDescTop = 2;
constexpr double kBinanceDescRight = 5;
constexpr double kBinanceBuyExtraWidth = 20;
constexpr double kBinanceBuyHeight = 25;
constexpr double kBinanceBuyCorner = 3;
constexpr double kBinanceLineBelowLogo = 13;
constexpr double kBinanceLineBelowDesc = 8;
constexpr double kBinanceVideoHeight = 36;
constexpr double kBinanceVideoWidthInset = 56;
constexpr double kBinanceVideoImageGap = 10;
constexpr double kBinanceFont = 13;
constexpr uint32_t kBinanceBuyRgb = 0xFFCA21;
constexpr const char* kBinanceName = "BINANCE";

// The string tables keep these two texts encoded; a text that does not
// decode shows as nothing rather than as its code.
std::string binanceDecodedText(const char* key) {
    return base64DecodeThenReversed(BundleEx::localized(key)).value_or("");
}

}  // namespace

void PXMTopUpBinanceTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kBinanceCardCorner);
    pxm_addChildView(content, container_);
    ui::View& card = *container_;
    pxm_createMasonries(card, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kBinanceCardInset);
        make.right().equalTo(content).offset(-kBinanceCardInset);
        make.bottom().equalTo(content).priority(ui::LayoutPriority::defaultLow);
    });

    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_quel_binance"));
    auto name = std::make_shared<ui::Label>();
    name->setText(kBinanceName);
    name->setFont(ui::Font::system(kBinanceFont, ui::FontWeight::medium));
    name->setTextColor(theme.titleColor);
    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setText(binanceDecodedText("Quel_Coin_Desc"));
    descLabel_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    descLabel_->setTextColor(theme.subtitleColor);
    descLabel_->setNumberOfLines(0);
    buyButton_ = std::make_shared<ui::Button>();
    buyButton_->setTitle(binanceDecodedText("Quel_Coin_Buy"), ui::ControlState::normal);
    buyButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    buyButton_->titleLabel()->setFont(ui::Font::system(kBinanceFont, ui::FontWeight::medium));
    buyButton_->setBackgroundColor(ui::Color::fromRgbValue(kBinanceBuyRgb));
    buyButton_->layer()->setCornerRadius(kBinanceBuyCorner);
    buyButton_->setClipsToBounds(true);
    const double buyWidth = buyButton_->sizeThatFits({0, 0}).width + kBinanceBuyExtraWidth;
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    videoButton_ = std::make_shared<ui::Button>(
        ui::Rect{0, 0, zt_shorterSide() - kBinanceVideoWidthInset, kBinanceVideoHeight});
    videoButton_->setTitle(BundleEx::localized("Quel_Coin_Video"), ui::ControlState::normal);
    videoButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    videoButton_->titleLabel()->setFont(ui::Font::system(kBinanceFont, ui::FontWeight::medium));
    videoButton_->setImage(ui::Image::named("icon_quel_binance_video"), ui::ControlState::normal);
    videoButton_->setTitleEdgeInsets({0, kBinanceVideoImageGap, 0, 0});
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(logo), std::static_pointer_cast<ui::View>(name),
          std::static_pointer_cast<ui::View>(descLabel_), std::static_pointer_cast<ui::View>(buyButton_), line,
          std::static_pointer_cast<ui::View>(videoButton_)}) {
        pxm_addChildView(card, view);
    }
    pxm_createMasonries(*logo, [&card](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kBinanceLogoSize, kBinanceLogoSize});
        make.left().top().equalTo(card).offset(kBinanceLogoInset);
    });
    pxm_createMasonries(*name, [&logo](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logo)).offset(kBinanceNameLeft);
        make.top().equalTo(*logo).offset(kBinanceNameTop);
    });
    pxm_createMasonries(*buyButton_, [&card, &logo, buyWidth](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{buyWidth, kBinanceBuyHeight});
        make.right().equalTo(card).offset(-kBinanceCardInset);
        make.centerY().equalTo(*logo);
    });
    pxm_createMasonries(*descLabel_, [this, &name](ui::ConstraintMaker& make) {
        make.left().equalTo(*name);
        make.top().equalTo(ui::bottomAnchor(*name)).offset(kBinanceDescTop);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*buyButton_)).offset(-kBinanceDescRight);
    });
    const double lineHeight = theme.separatorHeight;
    pxm_createMasonries(*line, [this, &card, &logo, lineHeight](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kBinanceCardInset);
        make.right().equalTo(card).offset(-kBinanceCardInset);
        make.height().equalTo(lineHeight);
        make.top().greaterThanOrEqualTo(ui::bottomAnchor(*logo)).offset(kBinanceLineBelowLogo);
        make.top().greaterThanOrEqualTo(ui::bottomAnchor(*descLabel_)).offset(kBinanceLineBelowDesc);
    });
    pxm_createMasonries(*videoButton_, [&card, &line](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kBinanceCardInset);
        make.right().equalTo(card).offset(-kBinanceCardInset);
        make.top().equalTo(ui::bottomAnchor(*line));
        make.height().equalTo(kBinanceVideoHeight);
        make.bottom().equalTo(card);
    });
    buyButton_->addTarget(core::weakCallback(this, [](PXMTopUpBinanceTVCL& self, auto&&...) {
                              if (self.buyBlock_) self.buyBlock_();
                          }),
                          ui::ControlEvents::touchUpInside);
    videoButton_->addTarget(core::weakCallback(this, [](PXMTopUpBinanceTVCL& self, auto&&...) {
                                if (self.videoBlock_) self.videoBlock_();
                            }),
                            ui::ControlEvents::touchUpInside);
}
