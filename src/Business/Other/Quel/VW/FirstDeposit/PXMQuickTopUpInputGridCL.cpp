#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"

#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <cctype>

namespace {

constexpr double kWidthInset = 50;
constexpr double kBorderWidth = 0.5;
constexpr double kCorner = 4;
constexpr double kFieldLeftPadding = 15;
constexpr double kAmountInset = 15;
constexpr int kMaxDecimals = 2;
constexpr uint32_t kIdleBorderRgb = 0xE5E5E5;
constexpr uint32_t kAcceptedBorderRgb = 0x4775FF;
constexpr uint32_t kErrorRgb = 0xF41A33;
constexpr uint32_t kErrorBackgroundRgb = 0xFFE5E5;
constexpr uint32_t kInRangeBackgroundRgb = 0xE8EDFF;
constexpr uint32_t kInRangeTextRgb = 0x4673F8;
constexpr uint32_t kAmountRgb = 0x4673FB;
constexpr uint32_t kCustomTitleRgb = 0xA9B6D8;
constexpr uint32_t kPlaceholderRgb = 0xC5C8CD;
constexpr uint32_t kCursorRgb = 0x4775FF;

ui::Color hex(uint32_t rgb) { return ui::Color::fromRgbValue(rgb); }

}  // namespace

std::shared_ptr<PXMQuickTopUpInputGridCL> PXMQuickTopUpInputGridCL::create() {
    auto tile = std::make_shared<PXMQuickTopUpInputGridCL>(Key{});
    tile->p_setupViews();
    return tile;
}

PXMQuickTopUpInputGridCL::PXMQuickTopUpInputGridCL(Key)
    : ui::View(ui::Rect{0, 0, zt_shorterSide() - kWidthInset, kHeight}) {}

bool PXMQuickTopUpInputGridCL::isInRange(const std::string& text, const std::optional<std::string>& minimum,
                                         const std::optional<std::string>& maximum,
                                         const std::optional<std::string>& max2) {
    const auto orZero = [](const std::optional<std::string>& bound) {
        return bound && !bound->empty() ? *bound : std::string("0");
    };
    if (PXMMarketUtil::compare(text, orZero(minimum)) < 0) return false;
    if (PXMMarketUtil::compare(text, orZero(maximum)) > 0) return false;
    return !max2 || PXMMarketUtil::compare(text, *max2) <= 0;
}

std::optional<std::string> PXMQuickTopUpInputGridCL::filteredText(const std::string& current,
                                                                  const std::string& string) {
    if (string == ".") {
        if (current.find('.') != std::string::npos) return std::nullopt;
        return current.empty() ? std::string("0.") : current + string;
    }
    if (string.size() != 1 || !std::isdigit(static_cast<unsigned char>(string[0]))) return std::nullopt;
    if (current == "0") return string;
    const auto point = current.find('.');
    if (point != std::string::npos && current.size() - point - 1 >= kMaxDecimals) return std::nullopt;
    return current + string;
}

void PXMQuickTopUpInputGridCL::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setBorderWidth(kBorderWidth);
    layer()->setCornerRadius(kCorner);
    setClipsToBounds(true);
    setBorderHex(kIdleBorderRgb);

    inputView_ = std::make_shared<PXMActionDisabledTextField>();
    auto padding = std::make_shared<ui::View>(ui::Rect{0, 0, kFieldLeftPadding, kHeight});
    inputView_->setLeftView(padding);
    inputView_->setLeftViewMode(ui::TextField::ViewMode::always);
    inputView_->setTextAlignment(ui::TextAlignment::left);
    inputView_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 17));
    inputView_->setTintColor(hex(kCursorRgb));
    inputView_->setTextColor(theme.titleColor);
    const auto self = core::weakSelf(this).lock();
    auto keyBoard = PXMNumberKeyBoard::defaultNumberKeyBoard();
    keyBoard->setDelegate(self);
    keyBoard->setInputResponder(inputView_);
    inputView_->setInputView(keyBoard);
    inputView_->setDelegate(self);
    inputView_->addTarget(core::weakCallback(this, [](PXMQuickTopUpInputGridCL& tile, auto&&...) {
                              tile.fieldValueChanged();
                          }),
                          ui::ControlEvents::editingChanged);

    customizeB_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    customizeB_->setBackgroundColor(ui::Color::white());
    customizeB_->setTitle(BundleEx::localized("First_Deposit_Custom_Amount"), ui::ControlState::normal);
    customizeB_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::bold));
    customizeB_->setTitleColor(hex(kCustomTitleRgb), ui::ControlState::normal);
    customizeB_->setImage(ui::Image::named("icon_first_topup_edit"), ui::ControlState::normal);
    customizeB_->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::left);
    customizeB_->setImageEdgeInsets({0, 15, 0, 0});
    customizeB_->setTitleEdgeInsets({0, 25, 0, 0});
    customizeB_->addTarget(core::weakCallback(this, [](PXMQuickTopUpInputGridCL& tile, auto&&...) {
                               tile.beginEditing();
                           }),
                           ui::ControlEvents::touchUpInside);

    depositView_ = std::make_shared<ui::View>();
    depositView_->setBackgroundColor(hex(kInRangeBackgroundRgb));
    depositView_->setHidden(true);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setFont(ui::Font::system(15, ui::FontWeight::bold));
    amountL_->setTextColor(hex(kAmountRgb));
    amountL_->setText("$0");
    pxm_addChildView(*depositView_, amountL_);

    for (const std::shared_ptr<ui::View>& face :
         {std::static_pointer_cast<ui::View>(inputView_), std::static_pointer_cast<ui::View>(customizeB_),
          depositView_}) {
        pxm_addChildView(*this, face);
        pxm_createMasonries(*face, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    }
    pxm_createMasonries(*amountL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*depositView_).offset(kAmountInset);
        make.right().equalTo(*depositView_).offset(-kAmountInset);
        make.centerY().equalTo(*depositView_);
    });
}

const std::string& PXMQuickTopUpInputGridCL::text() const { return inputView_->text(); }

void PXMQuickTopUpInputGridCL::setBorderHex(uint32_t rgb) { layer()->setBorderColor(hex(rgb)); }

void PXMQuickTopUpInputGridCL::setMinDeposit(const std::optional<std::string>& minDeposit) {
    minDeposit_ = minDeposit;
    if (!minDeposit_ || !maxDeposit_) return;
    ui::TextAttributes attributes{.font = ui::Font::system(13), .foregroundColor = hex(kPlaceholderRgb)};
    inputView_->setAttributedPlaceholder(ui::AttributedString(*minDeposit_ + "-" + *maxDeposit_, attributes));
}

void PXMQuickTopUpInputGridCL::setMaxDeposit(const std::optional<std::string>& maxDeposit) {
    maxDeposit_ = maxDeposit;
    setMinDeposit(minDeposit_);
}

void PXMQuickTopUpInputGridCL::handlePlaceholder(const std::string& text) {
    customizeB_->setTitle(text, ui::ControlState::normal);
    ui::TextAttributes attributes{.font = customizeB_->titleLabel()->font(), .foregroundColor = hex(kPlaceholderRgb)};
    inputView_->setAttributedPlaceholder(ui::AttributedString(text, attributes));
}

void PXMQuickTopUpInputGridCL::report(const std::optional<std::string>& money) {
    const auto owner = weakSuperView_.lock();
    if (!owner || !owner->customAmountBlock()) return;
    if (!money) {
        owner->customAmountBlock()(std::nullopt);
        return;
    }
    PXMFirstTopUpNoviceRechargeDTO record;
    record.money = money;
    owner->customAmountBlock()(record);
}

void PXMQuickTopUpInputGridCL::reportError() {
    if (const auto owner = weakSuperView_.lock()) owner->handleError(true);
}

void PXMQuickTopUpInputGridCL::beginEditing() {
    if (const auto owner = weakSuperView_.lock()) owner->unselectAll();
    isSelected_ = true;
    customizeB_->setHidden(true);
    depositView_->setHidden(true);
    report(std::nullopt);
    inputView_->becomeFirstResponder();
}

bool PXMQuickTopUpInputGridCL::shouldBeginEditing(ui::TextField&) { return isSelected_; }

bool PXMQuickTopUpInputGridCL::numberKeyBoard(PXMNumberKeyBoard&, ui::TextRange, const std::string& string) {
    if (string.empty()) return true;
    const std::string& current = inputView_->text();
    const auto next = filteredText(current, string);
    if (!next) return false;
    if (*next == current + string) return true;
    // The keypad cannot replace the text itself: set it here and check it as typed.
    inputView_->setText(*next);
    fieldValueChanged();
    return false;
}

void PXMQuickTopUpInputGridCL::fieldValueChanged() {
    const std::string& current = inputView_->text();
    if (current.empty()) {
        report(std::nullopt);
        return;
    }
    if (isInRange(current, minDeposit_, maxDeposit_, max2_)) {
        setBackgroundColor(hex(kInRangeBackgroundRgb));
        inputView_->setTextColor(hex(kInRangeTextRgb));
        setBorderHex(kInRangeTextRgb);
        report(current);
        return;
    }
    setBackgroundColor(hex(kErrorBackgroundRgb));
    inputView_->setTextColor(hex(kErrorRgb));
    setBorderHex(kErrorRgb);
    reportError();
    report(std::nullopt);
}

void PXMQuickTopUpInputGridCL::didEndEditing(ui::TextField&) {
    const std::string current = inputView_->text();
    if (minDeposit_ && maxDeposit_) {
        if (isInRange(current.empty() ? "0" : current, minDeposit_, maxDeposit_, max2_)) {
            amount_ = current;
            report(current);
            showAccepted(false);
            return;
        }
        setBorderHex(kErrorRgb);
        reportError();
        report(std::nullopt);
        return;
    }
    if (!current.empty() && PXMMarketUtil::compare(current, "0") >= 0) {
        amount_ = current;
        report(current);
        showAccepted(false);
        return;
    }
    showIdle();
}

void PXMQuickTopUpInputGridCL::showAccepted(bool fromOutside) {
    const auto& theme = PXMThemeManager::sharedManager();
    amountL_->setText("$" + amount_.value_or(""));
    depositView_->setHidden(false);
    customizeB_->setHidden(true);
    depositView_->setBackgroundColor(fromOutside ? ui::Color::white() : hex(kInRangeBackgroundRgb));
    amountL_->setTextColor(fromOutside ? theme.titleColor : hex(kAmountRgb));
    setBorderHex(fromOutside ? kIdleBorderRgb : kAcceptedBorderRgb);
}

void PXMQuickTopUpInputGridCL::showIdle() {
    customizeB_->setHidden(false);
    depositView_->setHidden(true);
    setBorderHex(kIdleBorderRgb);
}

void PXMQuickTopUpInputGridCL::setText(const std::string& text) {
    inputView_->setText(text);
    amount_ = text;
    report(text);
    showAccepted(true);
}

void PXMQuickTopUpInputGridCL::unselect() {
    if (inputView_->isFirstResponder()) inputView_->resignFirstResponder();
    showIdle();
    isSelected_ = false;
}

void PXMQuickTopUpInputGridCL::judge() {
    fieldValueChanged();
    didEndEditing(*inputView_);
}
