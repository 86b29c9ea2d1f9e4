#include "Business/User/Me/VW/PXMUserFundsCardView.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFundsCornerRadius = 2;
constexpr double kFundsTitleLeft = 12;
constexpr double kFundsFontSize = 14;
constexpr const char* kFundsNumberFont = "Roboto-Medium";

}  // namespace

std::shared_ptr<PXMUserFundsCardView> PXMUserFundsCardView::create(const std::string& titleKey) {
    auto card = std::make_shared<PXMUserFundsCardView>(Key{});
    card->setupView(titleKey);
    return card;
}

std::string PXMUserFundsCardView::amountText(const std::optional<std::string>& amount) {
    // An amount not known yet is no amount of zero.
    if (!amount) return BundleEx::localized("--");
    return "$" + (amount->empty() ? std::string("0") : *amount);
}

void PXMUserFundsCardView::setupView(const std::string& titleKey) {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    layer()->setCornerRadius(kFundsCornerRadius);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized(titleKey) + ": ");
    titleLabel_->setFont(ui::Font::system(kFundsFontSize, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kFundsTitleLeft);
        make.centerY().equalTo(*this);
    });
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(CommonKit::numberFontWithFontName(kFundsNumberFont, kFundsFontSize));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setTextAlignment(ui::TextAlignment::right);
    contentLabel_->setNumberOfLines(0);
    pxm_addChildView(*this, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kFundsTitleLeft);
        make.left().greaterThanOrEqualTo(ui::rightAnchor(*titleLabel_));
        make.centerY().equalTo(*this);
    });
    handle(std::nullopt);
}

void PXMUserFundsCardView::handle(const std::optional<std::string>& amount) { contentLabel_->setText(amountText(amount)); }

