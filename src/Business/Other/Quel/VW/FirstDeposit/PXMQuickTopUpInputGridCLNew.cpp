#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCLNew.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr uint32_t kInputGridNewFaceRgb = 0x343434;
constexpr double kInputGridNewIconSize = 15;
constexpr double kInputGridNewIconInset = 12;
constexpr double kInputGridNewTitleTop = 8;
constexpr double kInputGridNewAmountFont = 21;
constexpr double kInputGridNewBonusFont = 13;

}  // namespace

std::shared_ptr<PXMQuickTopUpInputGridCLNew> PXMQuickTopUpInputGridCLNew::create() {
    auto tile = std::make_shared<PXMQuickTopUpInputGridCLNew>(Key{});
    tile->orvel_setupViews();
    return tile;
}

PXMQuickTopUpInputGridCLNew::PXMQuickTopUpInputGridCLNew(Key) : PXMQuickTopUpInputGridBase(ui::Rect{}) {}

void PXMQuickTopUpInputGridCLNew::orvel_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    customizeButtonView_ = std::make_shared<ui::View>();
    customizeButtonView_->setBackgroundColor(ui::Color::fromRgbValue(kInputGridNewFaceRgb));
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_edit_new"));
    customizeButtonTextLabel_ = std::make_shared<ui::Label>();
    customizeButtonTextLabel_->setText(BundleEx::localized("First_Deposit_Custom_Amount"));
    customizeButtonTextLabel_->setFont(ui::Font::system(13));
    customizeButtonTextLabel_->setTextColor(theme.lightTitleColor);
    pxm_addChildView(*customizeButtonView_, icon);
    pxm_addChildView(*customizeButtonView_, customizeButtonTextLabel_);
    pxm_createMasonries(*icon, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kInputGridNewIconSize, kInputGridNewIconSize});
        make.left().top().equalTo(*customizeButtonView_).offset(kInputGridNewIconInset);
    });
    pxm_createMasonries(*customizeButtonTextLabel_, [&icon](ui::ConstraintMaker& make) {
        make.left().equalTo(*icon);
        make.top().equalTo(ui::bottomAnchor(*icon)).offset(kInputGridNewTitleTop);
    });
    setupFaces(customizeButtonView_);
    amountL()->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", kInputGridNewAmountFont));
    amountL()->setTextColor(theme.titleColor);
    amountL()->setNumberOfLines(0);
    const auto startEditing = core::weakCallback(this, [](PXMQuickTopUpInputGridCLNew& tile, auto&&...) {
        tile.beginEditingAfterTap();
    });
    addAction(customizeButtonView_, startEditing);
    addAction(depositView(), startEditing);
}

ui::View& PXMQuickTopUpInputGridCLNew::customFace() { return *customizeButtonView_; }

std::string PXMQuickTopUpInputGridCLNew::amountText(const std::optional<std::string>& amount) const {
    return PXMMarketUtil::currencyString(amount);
}

void PXMQuickTopUpInputGridCLNew::applyAcceptedLook() {
    const auto& theme = PXMThemeManager::sharedManager();
    depositView()->setBackgroundColor(theme.backgroundColor);
    amountL()->setTextColor(theme.titleColor);
}

void PXMQuickTopUpInputGridCLNew::handleBonus(const std::string& text) {
    // Built from the amount each time, so that a new line replaces the last one.
    ui::AttributedString shown(amountText(amount()) + "\n", ui::TextAttributes{.font = amountL()->font()});
    shown.append(ui::AttributedString(text, ui::TextAttributes{.font = ui::Font::system(kInputGridNewBonusFont)}));
    amountL()->setAttributedText(shown);
}
