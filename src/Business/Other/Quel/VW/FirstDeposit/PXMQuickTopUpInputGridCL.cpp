/*
 * Gives the custom-amount tile its look: a titled button as the custom face and blue accepted
 * colours, while the editing and checking stay in the base class. create makes the tile and then
 * runs p_setupViews, which hands the button to setupFaces. Later the base calls back through
 * customFace, amountText and applyAcceptedLook whenever it switches faces.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kWidthInset = 50;
constexpr double kBorderWidth = 0.5;
constexpr double kCorner = 4;
// The same colour the base gives the tile while an amount in range is typed, so the background
// does not jump when the edit ends.
constexpr uint32_t kInRangeBackgroundRgb = 0xE8EDFF;
constexpr uint32_t kAmountRgb = 0x4673FB;
constexpr uint32_t kCustomTitleRgb = 0xA9B6D8;
constexpr uint32_t kPlaceholderRgb = 0xC5C8CD;

ui::Color hex(uint32_t rgb) { return ui::Color::fromRgbValue(rgb); }

}  // namespace

std::shared_ptr<PXMQuickTopUpInputGridCL> PXMQuickTopUpInputGridCL::create() {
    auto tile = std::make_shared<PXMQuickTopUpInputGridCL>(Key{});
    // Has to wait until make_shared is done, because the setup takes weak and shared references to
    // the tile itself.
    tile->p_setupViews();
    return tile;
}

PXMQuickTopUpInputGridCL::PXMQuickTopUpInputGridCL(Key)
    : PXMQuickTopUpInputGridBase(ui::Rect{0, 0, zt_shorterSide() - kWidthInset, kHeight}) {}

void PXMQuickTopUpInputGridCL::p_setupViews() {
    layer()->setBorderWidth(kBorderWidth);
    layer()->setCornerRadius(kCorner);
    setClipsToBounds(true);

    customizeB_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    customizeB_->setBackgroundColor(ui::Color::white());
    customizeB_->setTitle(BundleEx::localized("First_Deposit_Custom_Amount"), ui::ControlState::normal);
    customizeB_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::bold));
    customizeB_->setTitleColor(hex(kCustomTitleRgb), ui::ControlState::normal);
    customizeB_->setImage(ui::Image::named("icon_first_topup_edit"), ui::ControlState::normal);
    customizeB_->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::left);
    // The title's inset is 10 larger than the image's, which leaves a gap between icon and text.
    customizeB_->setImageEdgeInsets({0, 15, 0, 0});
    customizeB_->setTitleEdgeInsets({0, 25, 0, 0});
    customizeB_->addTarget(core::weakCallback(this, [](PXMQuickTopUpInputGridCL& tile, auto&&...) {
                               tile.beginEditingAfterTap();
                           }),
                           ui::ControlEvents::touchUpInside);
    // The button must exist by now, as it is stacked between field and accepted face; depositView
    // and amountL exist only after this call.
    setupFaces(customizeB_);
    // The accepted face covers the field, so it needs its own tap handling to let the user edit
    // the amount again.
    addAction(depositView(), core::weakCallback(this, [](PXMQuickTopUpInputGridCL& tile, auto&&...) {
                  tile.beginEditingAfterTap();
              }));
    amountL()->setFont(ui::Font::system(15, ui::FontWeight::bold));
    amountL()->setTextColor(hex(kAmountRgb));
}

// Valid only once p_setupViews has made the button.
ui::View& PXMQuickTopUpInputGridCL::customFace() { return *customizeB_; }

std::string PXMQuickTopUpInputGridCL::amountText(const std::optional<std::string>& amount) const {
    // Money reads one way across the app; an empty tile shows the bare sign.
    return PXMMarketUtil::currencyString(amount, "$");
}

void PXMQuickTopUpInputGridCL::applyAcceptedLook() {
    // The base calls this for an amount the user finished typing; one put in through setText keeps
    // the white face and the theme's text colour.
    depositView()->setBackgroundColor(hex(kInRangeBackgroundRgb));
    amountL()->setTextColor(hex(kAmountRgb));
}

void PXMQuickTopUpInputGridCL::handlePlaceholder(const std::string& text) {
    customizeB_->setTitle(text, ui::ControlState::normal);
    ui::TextAttributes attributes{.font = customizeB_->titleLabel()->font(), .foregroundColor = hex(kPlaceholderRgb)};
    // The base writes its limits into this same placeholder, so a later setMinDeposit or
    // setMaxDeposit with a minimum present replaces this text, while the button's title stays.
    inputView()->setAttributedPlaceholder(ui::AttributedString(text, attributes));
}
