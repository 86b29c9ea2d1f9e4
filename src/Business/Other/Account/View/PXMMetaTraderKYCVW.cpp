#include "Business/Other/Account/View/PXMMetaTraderKYCVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Utf16.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <optional>
#include <string>

namespace {

constexpr double kContainerInset = 15;
constexpr double kInviteInset = 12;
constexpr double kContainerCorner = 8;
constexpr double kKYCButtonHeight = 26;
constexpr double kButtonExtraWidth = 32;
constexpr double kButtonRight = 13;
constexpr double kKYCButtonCorner = 13;
constexpr double kTextLeft = 15;
constexpr double kTitleTopWithSubtitle = 10;
constexpr double kSubtitleBelowTitle = 4;
constexpr double kSubtitleBottom = 10;
constexpr double kTitleAlonePadding = 15;
constexpr double kTitleRight = 15;

ui::Color kycHex(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

}  // namespace

std::shared_ptr<PXMMetaTraderKYCVW> PXMMetaTraderKYCVW::create() {
    auto banner = std::make_shared<PXMMetaTraderKYCVW>(Key{});
    banner->p_setupViews();
    return banner;
}

void PXMMetaTraderKYCVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    setCorner(*container_, kContainerCorner);
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kContainerInset);
        make.right().equalTo(*this).offset(-kContainerInset);
        make.top().bottom().equalTo(*this);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    titleLabel_->setTextColor(kycHex("0253B1"));
    titleLabel_->setNumberOfLines(0);
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    subtitleLabel_->setTextColor(theme.lightTitleColor);
    subtitleLabel_->setNumberOfLines(0);
    button_ = std::make_shared<ui::Button>();
    button_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    button_->layer()->setCornerRadius(kKYCButtonCorner);
    button_->addTarget(
        [](auto&&...) { PXMMetaTraderACTManager::shardManager().kycOnController(CommonKit::currentNavigationViewController()); },
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*container_, titleLabel_);
    pxm_addChildView(*container_, subtitleLabel_);
    pxm_addChildView(*container_, button_);

    handleKycStatus();
    button_->sizeToFit();
    const double buttonWidth = button_->frame().width() + kButtonExtraWidth;
    pxm_createMasonries(*button_, [this, buttonWidth](ui::ConstraintMaker& make) {
        make.height().equalTo(kKYCButtonHeight);
        make.width().equalTo(buttonWidth);
        make.centerY().equalTo(*container_);
        make.right().equalTo(*container_).offset(-kButtonRight);
    });
    layOutTexts();
}

void PXMMetaTraderKYCVW::layOutTexts() {
    const bool withSubtitle = !subtitleLabel_->text().empty();
    subtitleLabel_->setHidden(!withSubtitle);
    pxm_createMasonries(*titleLabel_, [this, withSubtitle](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kTextLeft);
        make.top().equalTo(*container_).offset(withSubtitle ? kTitleTopWithSubtitle : kTitleAlonePadding);
        if (!withSubtitle) make.bottom().equalTo(*container_).offset(-kTitleAlonePadding);
        if (button_->isHidden()) {
            make.right().equalTo(*container_).offset(-kTitleRight);
        } else {
            make.right().equalTo(ui::leftAnchor(*button_)).offset(-kTitleRight);
        }
    });
    if (!withSubtitle) return;
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kSubtitleBelowTitle);
        make.bottom().equalTo(*container_).offset(-kSubtitleBottom);
    });
}

void PXMMetaTraderKYCVW::handleKycStatus() {
    const auto& service = PXMMetaTraderACTManager::shardManager();
    const auto& theme = PXMThemeManager::sharedManager();
    const int64_t status = service.openInfoStatus();
    const auto& kyc = service.kycInfo();
    std::optional<std::string> title;
    std::optional<std::string> buttonTitle;
    bool red = false;
    switch (status) {
        case PXMMetaTraderACTManager::kOpenInfoNone:
            title = BundleEx::localized("Mine_Kyc");
            buttonTitle = BundleEx::localized("Home_Authorization");
            break;
        case PXMMetaTraderACTManager::kOpenInfoPendingReview: title = BundleEx::localized("Mine_Kyc_Review"); break;
        case PXMMetaTraderACTManager::kOpenInfoRejected:
            title = BundleEx::localized("Mine_Kyc_Review_Error");
            buttonTitle = BundleEx::localized("Withdrawal_Modify");
            red = true;
            break;
        default: break;
    }

    std::optional<ui::AttributedString> subtitle;
    if (status == PXMMetaTraderACTManager::kOpenInfoRejected || status == PXMMetaTraderACTManager::kOpenInfoApproved) {
        if (kyc && kyc->rejectReason) subtitle = ui::AttributedString(*kyc->rejectReason);
    } else if (kyc && PXMMarketUtil::compare(kyc->bonus, "0") > 0) {
        const std::string bonus = "$" + *kyc->bonus + " " + BundleEx::localized("Bonus_Cash_Bonus");
        ui::AttributedString text(stringWithFormat(BundleEx::localized("Mine_Complete_Get_Bonus"), {bonus}));
        const std::u16string units = utf16::fromUtf8(text.string());
        const std::u16string marked = utf16::fromUtf8(bonus);
        if (const auto at = units.find(marked); at != std::u16string::npos) {
            const ui::Color orange = kycHex("FF902A");
            text.addAttributes({.foregroundColor = orange,
                                .underlineStyle = ui::UnderlineStyle::single,
                                .underlineColor = orange},
                               {at, marked.size()});
        }
        subtitle = std::move(text);
    }

    if (title) titleLabel_->setText(*title);
    if (subtitle) subtitleLabel_->setAttributedText(*subtitle);
    button_->setTitle(buttonTitle, ui::ControlState::normal);
    button_->setTitleColor(red ? kycHex("FE0008") : theme.mainColor, ui::ControlState::normal);
    button_->setBackgroundColor(red ? kycHex("FDEBEB") : kycHex("ECF0FA"));
    button_->setHidden(status == PXMMetaTraderACTManager::kOpenInfoPendingReview);
}

void PXMMetaTraderKYCVW::inviteStyle() {
    const auto& theme = PXMThemeManager::sharedManager();
    container_->setBackgroundColor(kycHex("CEF5F5"));
    button_->setBackgroundColor(theme.backgroundColor);
    button_->setTitleColor(kycHex("009B98"), ui::ControlState::normal);
    titleLabel_->setTextColor(theme.titleColor);
    gpt_adjustMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kInviteInset);
        make.right().equalTo(*this).offset(-kInviteInset);
    });
}
