/*
 * Draws a bordered tile for one amount and passes taps on through selectBlock. A tap does not
 * change the tile's look: the owner answers by calling setSelected, which repaints and reports
 * nothing, so it can be called from inside selectBlock without a loop.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpGirdCL.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kQuickGirdBorder = 1;
constexpr double kQuickGirdCornerRadius = 5;
constexpr double kQuickGirdFont = 18;
constexpr double kQuickGirdMinimumLeft = 10;
constexpr uint32_t kQuickGirdSelectedRgb = 0x006EFF;
constexpr double kQuickGirdSelectedAlpha = 0.1;

}  // namespace

std::shared_ptr<PXMQuickTopUpGirdCL> PXMQuickTopUpGirdCL::viewWithAmount(const std::string& amount) {
    // Built in two steps because setupViews calls shared_from_this, which needs a shared_ptr that
    // already owns the tile; the constructor is too early for that. Key is private to the class,
    // which leaves this function as the way to make a tile.
    auto tile = std::make_shared<PXMQuickTopUpGirdCL>(Key{}, amount);
    tile->setupViews();
    return tile;
}

PXMQuickTopUpGirdCL::PXMQuickTopUpGirdCL(Key, std::string amount) : amount_(std::move(amount)) {}

void PXMQuickTopUpGirdCL::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setBorderWidth(kQuickGirdBorder);
    layer()->setBorderColor(theme.titleColor);
    layer()->setCornerRadius(kQuickGirdCornerRadius);
    setClipsToBounds(true);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setText(amount_);
    amountL_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", kQuickGirdFont));
    amountL_->setTextColor(theme.titleColor);
    amountL_->setTextAlignment(ui::TextAlignment::center);
    pxm_addChildView(*this, amountL_);
    pxm_createMasonries(*amountL_, [this](ui::ConstraintMaker& make) {
        make.center().equalTo(*this);
        // As the label is centred, a left margin of at least 10 also holds on the right, which
        // keeps a long amount off the border.
        make.left().greaterThanOrEqualTo(*this).offset(kQuickGirdMinimumLeft);
    });
    addAction(shared_from_this(),
              core::weakCallback(this, [](PXMQuickTopUpGirdCL& tile, auto&&...) { tile.tapAction(); }));
}

void PXMQuickTopUpGirdCL::tapAction() {
    if (selectBlock) selectBlock();
}

void PXMQuickTopUpGirdCL::setSelected(bool selected) {
    // selected_ starts false and setupViews paints the unchosen border and text, so unselecting a
    // fresh tile has nothing to do.
    if (selected == selected_) return;
    selected_ = selected;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color blue = ui::Color::fromRgbValue(kQuickGirdSelectedRgb);
    setBackgroundColor(selected ? blue.withAlpha(kQuickGirdSelectedAlpha) : theme.darkBackgroundColor);
    layer()->setBorderColor(selected ? blue : theme.titleColor);
    amountL_->setTextColor(selected ? blue : theme.titleColor);
}
