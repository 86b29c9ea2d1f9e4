#include "Business/Other/Quel/VW/Quel/PXMQuelFirstDepositCashBackView.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kCashBackWidthInset = 60;
constexpr double kCashBackPatchWidth = 20;
constexpr double kCashBackTagWidth = 130;
constexpr double kCashBackNameLeft = 10;
constexpr double kCashBackNameWidth = 101.5;
constexpr uint32_t kCashBackStripRgb = 0xEEF1FA;
constexpr uint32_t kCashBackTextRgb = 0x8E9DBC;

}  // namespace

std::shared_ptr<PXMQuelFirstDepositCashBackView> PXMQuelFirstDepositCashBackView::create() {
    auto strip = std::make_shared<PXMQuelFirstDepositCashBackView>(Key{});
    strip->p_setupViews();
    return strip;
}

PXMQuelFirstDepositCashBackView::PXMQuelFirstDepositCashBackView(Key)
    : ui::View(ui::Rect{0, 0, zt_shorterSide() - kCashBackWidthInset, kHeight}) {}

std::string PXMQuelFirstDepositCashBackView::bonusText(const PXMFirstTopUpNoviceRechargeDTO& tier) {
    std::string text;
    if (tier.bonus && isAboveZeroDecimalText(*tier.bonus)) {
        text += "+$" + *tier.bonus + " " + BundleEx::localized("Bonus_CashBack");
    }
    if (tier.cashReward) text += "  +$" + *tier.cashReward + " " + BundleEx::localized("Bonus_Cash_Bonus");
    return text;
}

void PXMQuelFirstDepositCashBackView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::fromRgbValue(kCashBackStripRgb));
    auto patch = std::make_shared<ui::View>();
    patch->setBackgroundColor(theme.backgroundColor);
    bgImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_cashback_bg"));
    firstDepositL_ = std::make_shared<ui::Label>();
    firstDepositL_->setText(BundleEx::localized("First_Deposit_Activity"));
    firstDepositL_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    firstDepositL_->setTextColor(ui::Color::white());
    firstDepositL_->setTextAlignment(ui::TextAlignment::center);
    firstDepositL_->setAdjustsFontSizeToFitWidth(true);
    cashBackL_ = std::make_shared<ui::Label>();
    cashBackL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    cashBackL_->setTextColor(ui::Color::fromRgbValue(kCashBackTextRgb));
    cashBackL_->setAdjustsFontSizeToFitWidth(true);
    pxm_addChildView(*this, patch);
    pxm_addChildView(*this, bgImageV_);
    pxm_addChildView(*bgImageV_, firstDepositL_);
    pxm_addChildView(*this, cashBackL_);
    pxm_createMasonries(*patch, [this](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(*this);
        make.width().equalTo(kCashBackPatchWidth);
    });
    pxm_createMasonries(*bgImageV_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*this);
        make.size().equalTo(ui::Size{kCashBackTagWidth, kHeight});
    });
    pxm_createMasonries(*firstDepositL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*bgImageV_).offset(kCashBackNameLeft);
        make.top().bottom().equalTo(*bgImageV_);
        make.width().equalTo(kCashBackNameWidth);
    });
    pxm_createMasonries(*cashBackL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*bgImageV_));
        make.right().top().bottom().equalTo(*this);
    });
}

void PXMQuelFirstDepositCashBackView::setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
    if (!model) return;
    cashBackL_->setText(bonusText(*model));
}

void PXMQuelFirstDepositCashBackView::setBonusTag(const std::optional<std::string>& bonusTag) {
    firstDepositL_->setText(bonusTag.value_or(""));
}
