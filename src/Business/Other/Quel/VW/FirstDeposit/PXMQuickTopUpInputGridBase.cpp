/*
 * Runs the editing cycle of a custom-amount tile by showing and hiding three stacked faces.
 * beginEditing uncovers the field; each keypad key passes numberKeyBoard, each changed text passes
 * fieldValueChanged, and didEndEditing decides which face stays on show. Both checks rest on
 * isInRange and tell the owner the outcome through report and reportError. The owner is held
 * weakly, and without one the tile still works but reports to nobody. setupFaces must have run
 * before any of this, as it creates the field and the accepted face.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridBase.h"

#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr double kInputGridFieldLeftPadding = 15;
constexpr double kInputGridAmountInset = 15;
// Used both for filtering keys and for checking whole texts, so the keypad cannot type an amount
// the check refuses for its decimals.
constexpr int kInputGridMaxDecimals = 2;
constexpr uint32_t kInputGridIdleBorderRgb = 0xE5E5E5;
constexpr uint32_t kInputGridAcceptedBorderRgb = 0x4775FF;
constexpr uint32_t kInputGridErrorRgb = 0xF41A33;
constexpr uint32_t kInputGridErrorBackgroundRgb = 0xFFE5E5;
constexpr uint32_t kInputGridInRangeBackgroundRgb = 0xE8EDFF;
constexpr uint32_t kInputGridInRangeTextRgb = 0x4673F8;
constexpr uint32_t kInputGridPlaceholderRgb = 0xC5C8CD;
constexpr uint32_t kInputGridCursorRgb = 0x4775FF;

ui::Color inputGridHex(uint32_t rgb) { return ui::Color::fromRgbValue(rgb); }

// Digits with at most one point and at most two digits after it.
bool inputGridIsAmountText(const std::string& text) {
    // Without a point, find gives npos and substr takes the whole text. A second point lands in
    // the fraction and fails the digit test: "1.2.3" splits into "1" and "2.3".
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto allDigits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // An empty part passes allDigits, so "5." and ".5" are amounts; the first test is there to
    // refuse "" and ".".
    return !(whole.empty() && fraction.empty()) && allDigits(whole) && allDigits(fraction) &&
           fraction.size() <= kInputGridMaxDecimals;
}

// A channel without a maximum sends none, or "0".
bool inputGridHasMaximum(const std::optional<std::string>& maximum) {
    return maximum && isAboveZeroDecimalText(*maximum);
}

}  // namespace

PXMQuickTopUpInputGridBase::PXMQuickTopUpInputGridBase(const ui::Rect& frame) : ui::View(frame) {}

bool PXMQuickTopUpInputGridBase::isInRange(const std::string& text, const std::optional<std::string>& minimum,
                                           const std::optional<std::string>& maximum,
                                           const std::optional<std::string>& max2) {
    // Comes first so that the comparisons below see only well-formed amounts.
    if (!inputGridIsAmountText(text)) return false;
    const auto orZero = [](const std::optional<std::string>& bound) {
        return bound && !bound->empty() ? *bound : std::string("0");
    };
    if (PXMMarketUtil::compare(text, orZero(minimum)) < 0) return false;
    if (inputGridHasMaximum(maximum) && PXMMarketUtil::compare(text, *maximum) > 0) return false;
    // Unlike maximum, a max2 of "0" is a real limit: with it "0" passes and "1" does not. With
    // minimum "10", maximum "0" and no max2, "5000" is in range.
    return !max2 || PXMMarketUtil::compare(text, *max2) <= 0;
}

std::optional<std::string> PXMQuickTopUpInputGridBase::filteredText(const std::string& current,
                                                                    const std::string& string) {
    if (string == ".") {
        if (current.find('.') != std::string::npos) return std::nullopt;
        // A point typed first becomes "0.", so the text never starts with a bare point.
        return current.empty() ? std::string("0.") : current + string;
    }
    // Takes one digit at a time; a key that sends several characters, such as "00", is refused.
    if (string.size() != 1 || !std::isdigit(static_cast<unsigned char>(string[0]))) return std::nullopt;
    // Replaces the zero, so "0" and then "5" gives "5", while another "0" leaves "0".
    if (current == "0") return string;
    const auto point = current.find('.');
    // For "1.25" this is 4 - 1 - 1 = 2 decimals already, so a further digit is refused.
    if (point != std::string::npos && current.size() - point - 1 >= kInputGridMaxDecimals) return std::nullopt;
    return current + string;
}

void PXMQuickTopUpInputGridBase::setupFaces(const std::shared_ptr<ui::View>& customFace) {
    const auto& theme = PXMThemeManager::sharedManager();
    setBorderHex(kInputGridIdleBorderRgb);
    inputView_ = std::make_shared<PXMActionDisabledTextField>();
    auto padding = std::make_shared<ui::View>(ui::Rect{0, 0, kInputGridFieldLeftPadding, bounds().height()});
    inputView_->setLeftView(padding);
    inputView_->setLeftViewMode(ui::TextField::ViewMode::always);
    inputView_->setTextAlignment(ui::TextAlignment::left);
    inputView_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 17));
    inputView_->setTintColor(inputGridHex(kInputGridCursorRgb));
    inputView_->setTextColor(theme.titleColor);
    // Needs a shared_ptr that already owns the tile, so a look class calls setupFaces after
    // construction and not from its constructor.
    const auto self = core::weakSelf(this).lock();
    auto keyBoard = PXMNumberKeyBoard::defaultNumberKeyBoard();
    keyBoard->setDelegate(self);
    keyBoard->setInputResponder(inputView_);
    inputView_->setInputView(keyBoard);
    inputView_->setDelegate(self);
    inputView_->addTarget(core::weakCallback(this, [](PXMQuickTopUpInputGridBase& tile, auto&&...) {
                              tile.fieldValueChanged();
                          }),
                          ui::ControlEvents::editingChanged);

    depositView_ = std::make_shared<ui::View>();
    depositView_->setBackgroundColor(inputGridHex(kInputGridInRangeBackgroundRgb));
    depositView_->setHidden(true);
    amountL_ = std::make_shared<ui::Label>();
    amountL_->setText("$0");
    pxm_addChildView(*depositView_, amountL_);
    // Adding order is stacking order. All three fill the tile, so a face that is not hidden covers
    // the ones before it, and the field shows only when both others are hidden.
    for (const std::shared_ptr<ui::View>& face :
         {std::static_pointer_cast<ui::View>(inputView_), customFace, depositView_}) {
        pxm_addChildView(*this, face);
        pxm_createMasonries(*face, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    }
    pxm_createMasonries(*amountL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*depositView_).offset(kInputGridAmountInset);
        make.right().equalTo(*depositView_).offset(-kInputGridAmountInset);
        make.centerY().equalTo(*depositView_);
    });
}

const std::string& PXMQuickTopUpInputGridBase::text() const { return inputView_->text(); }

void PXMQuickTopUpInputGridBase::setBorderHex(uint32_t rgb) { layer()->setBorderColor(inputGridHex(rgb)); }

void PXMQuickTopUpInputGridBase::setMinDeposit(const std::optional<std::string>& minDeposit) {
    minDeposit_ = minDeposit;
    if (!minDeposit_) return;
    ui::TextAttributes attributes{.font = ui::Font::system(13), .foregroundColor = inputGridHex(kInputGridPlaceholderRgb)};
    // Without a maximum only the lowest amount is a limit to show.
    const std::string limits =
        inputGridHasMaximum(maxDeposit_) ? *minDeposit_ + "-" + *maxDeposit_ : "\u2265" + *minDeposit_;
    inputView_->setAttributedPlaceholder(ui::AttributedString(limits, attributes));
}

void PXMQuickTopUpInputGridBase::setMaxDeposit(const std::optional<std::string>& maxDeposit) {
    maxDeposit_ = maxDeposit;
    // The hint names both bounds, so it is rebuilt here too, and the two setters may be called in
    // either order.
    setMinDeposit(minDeposit_);
}

void PXMQuickTopUpInputGridBase::report(const std::optional<std::string>& money) {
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

void PXMQuickTopUpInputGridBase::reportError() {
    // The tile passes true and never false; that an amount is acceptable again reaches the owner
    // through report.
    if (const auto owner = weakSuperView_.lock()) owner->handleError(true);
}

void PXMQuickTopUpInputGridBase::beginEditing() {
    if (const auto owner = weakSuperView_.lock()) owner->unselectAll();
    // Must be set before becomeFirstResponder, because shouldBeginEditing returns this flag. It
    // also comes after unselectAll, since an owner that answers by calling unselect would clear it
    // again.
    isSelected_ = true;
    customFace().setHidden(true);
    depositView_->setHidden(true);
    // The field keeps its earlier text, but the owner holds no amount until the next change or the
    // end of the edit.
    report(std::nullopt);
    inputView_->becomeFirstResponder();
}

void PXMQuickTopUpInputGridBase::beginEditingAfterTap() {
    core::dispatchMain(core::weakCallback(this, [](PXMQuickTopUpInputGridBase& tile) { tile.beginEditing(); }));
}

bool PXMQuickTopUpInputGridBase::shouldBeginEditing(ui::TextField&) { return isSelected_; }

bool PXMQuickTopUpInputGridBase::numberKeyBoard(PXMNumberKeyBoard&, ui::TextRange, const std::string& string) {
    // An empty string is a deletion, which can be made without the filter; the shortened text is
    // checked by fieldValueChanged.
    if (string.empty()) return true;
    const std::string& current = inputView_->text();
    const auto next = filteredText(current, string);
    if (!next) return false;
    // True lets the keyboard insert the key itself. That fits "1" + "2", but not "0" + "5", where
    // the filter wants "5" and plain insertion would give "05".
    if (*next == current + string) return true;
    // The keypad cannot replace the text itself: set it here and check it as typed.
    inputView_->setText(*next);
    fieldValueChanged();
    return false;
}

void PXMQuickTopUpInputGridBase::fieldValueChanged() {
    const std::string& current = inputView_->text();
    if (current.empty()) {
        report(std::nullopt);
        return;
    }
    // Runs on each change, so with a minimum of 10 the "5" on the way to "50" already turns the
    // tile red and reports an error; the "0" after it brings the blue back and reports "50".
    if (isInRange(current, minDeposit_, maxDeposit_, max2_)) {
        setBackgroundColor(inputGridHex(kInputGridInRangeBackgroundRgb));
        inputView_->setTextColor(inputGridHex(kInputGridInRangeTextRgb));
        setBorderHex(kInputGridInRangeTextRgb);
        report(current);
        return;
    }
    setBackgroundColor(inputGridHex(kInputGridErrorBackgroundRgb));
    inputView_->setTextColor(inputGridHex(kInputGridErrorRgb));
    setBorderHex(kInputGridErrorRgb);
    reportError();
    report(std::nullopt);
}

void PXMQuickTopUpInputGridBase::didEndEditing(ui::TextField&) {
    const std::string current = inputView_->text();
    if (minDeposit_ || maxDeposit_) {
        // Empty text is judged as 0, so leaving the field empty under a minimum of 10 ends in the
        // error branch.
        if (isInRange(current.empty() ? "0" : current, minDeposit_, maxDeposit_, max2_)) {
            amount_ = current;
            // Shown before it is reported, so that what the owner adds under it stays.
            showAccepted(false);
            report(current);
            return;
        }
        // Both covering faces stay hidden here, so the refused text remains visible in the field.
        setBorderHex(kInputGridErrorRgb);
        reportError();
        report(std::nullopt);
        return;
    }
    // With neither bound set, text that is not empty and not below 0 is accepted; an untouched
    // field goes back to the custom face.
    if (!current.empty() && PXMMarketUtil::compare(current, "0") >= 0) {
        amount_ = current;
        showAccepted(false);
        report(current);
        return;
    }
    showIdle();
}

void PXMQuickTopUpInputGridBase::showAccepted(bool fromOutside) {
    amountL_->setText(amountText(amount_));
    depositView_->setHidden(false);
    customFace().setHidden(true);
    if (fromOutside) {
        depositView_->setBackgroundColor(ui::Color::white());
        amountL_->setTextColor(PXMThemeManager::sharedManager().titleColor);
        setBorderHex(kInputGridIdleBorderRgb);
        return;
    }
    // Sets the colours anew because an earlier setText may have left the face white.
    applyAcceptedLook();
    setBorderHex(kInputGridAcceptedBorderRgb);
}

void PXMQuickTopUpInputGridBase::showIdle() {
    // Only the look changes: the field's text and amount_ are kept, and nothing is reported.
    customFace().setHidden(false);
    depositView_->setHidden(true);
    setBorderHex(kInputGridIdleBorderRgb);
}

void PXMQuickTopUpInputGridBase::setText(const std::string& text) {
    inputView_->setText(text);
    amount_ = text;
    showAccepted(true);
    report(text);
}

void PXMQuickTopUpInputGridBase::unselect() {
    // Giving up focus runs didEndEditing, which may report an amount and show the accepted face.
    // showIdle has to follow it to have the last word on the look.
    if (inputView_->isFirstResponder()) inputView_->resignFirstResponder();
    showIdle();
    isSelected_ = false;
}

void PXMQuickTopUpInputGridBase::judge() {
    // Both steps report, so the owner hears an amount within its bounds twice and must cope with
    // the repeat.
    fieldValueChanged();
    didEndEditing(*inputView_);
}
