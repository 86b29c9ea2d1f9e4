#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"

#include "Extension/UIImage+PureColor.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

const ui::Color kKeyBoardColor = ui::Color::rgb255(197, 202, 207);
const ui::Color kFunctionKeyColor = ui::Color::rgb255(175, 186, 182);
constexpr double kKeyCornerRadius = 2;
constexpr double kKeyFontSize = 18;
constexpr std::size_t kLeftColumns = 3;
constexpr std::size_t kRightColumns = 2;

}  // namespace

std::shared_ptr<PXMNumberKeyBoard> PXMNumberKeyBoard::defaultNumberKeyBoard() {
    const double width = ui::Screen::main().bounds().width();
    const double height = kKeyBoardHeight + PXMSystemProfile::safeAreaBottomAdapter(0);
    auto keyBoard = std::make_shared<PXMNumberKeyBoard>(Key{}, ui::Rect(0, 0, width, height));
    keyBoard->setupView();
    return keyBoard;
}

PXMNumberKeyBoard::PXMNumberKeyBoard(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMNumberKeyBoard::setupView() {
    setBackgroundColor(kKeyBoardColor);

    auto rightPanel = std::make_shared<ui::View>();
    addSubview(rightPanel);
    ui::ConstraintMaker::makeConstraints(*rightPanel, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kKeySpacing);
        make.right().equalTo(*this).offset(-kKeySpacing);
        make.bottom().equalTo(*this).offset(-PXMSystemProfile::safeAreaBottomAdapter(kKeySpacing));
        make.width().equalTo(*this).multipliedBy(kRightPanelWidthRatio);
    });
    auto leftPanel = std::make_shared<ui::View>();
    addSubview(leftPanel);
    ui::ConstraintMaker::makeConstraints(*leftPanel, [&](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*rightPanel);
        make.left().equalTo(*this).offset(kKeySpacing);
        make.right().equalTo(ui::leftAnchor(*rightPanel)).offset(-kKeySpacing);
    });

    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        auto key = makeKeyButton(digit, false);
        leftPanel->addSubview(key);
        digitButtons_.push_back(std::move(key));
    }
    layoutKeys(digitButtons_, kLeftColumns);

    zeroButton_ = makeKeyButton("0", false);
    dismissButton_ = makeKeyButton("", true);
    dismissButton_->setImage(ui::Image::named("icon_keyboard_hidden"), ui::ControlState::normal);
    dotButton_ = makeKeyButton(".", true);
    removeButton_ = makeKeyButton("", true);
    removeButton_->setImage(ui::Image::named("icon_keyboard_delete"), ui::ControlState::normal);
    const std::vector<std::shared_ptr<ui::Button>> rightKeys{zeroButton_, dismissButton_, dotButton_, removeButton_};
    for (const auto& key : rightKeys) rightPanel->addSubview(key);
    layoutKeys(rightKeys, kRightColumns);
}

std::shared_ptr<ui::Button> PXMNumberKeyBoard::makeKeyButton(const std::string& title, bool isFunctionKey) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto key = std::make_shared<ui::Button>(ui::ButtonType::custom);
    key->setTitle(title, ui::ControlState::normal);
    key->titleLabel()->setFont(ui::Font::system(kKeyFontSize, ui::FontWeight::bold));
    key->setTitleColor(theme.titleColor, ui::ControlState::normal);
    key->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::center);
    key->setContentVerticalAlignment(ui::ControlContentVerticalAlignment::center);
    key->layer()->setCornerRadius(kKeyCornerRadius);
    key->setClipsToBounds(true);
    // Digits light up in the keypad's colour, the function keys in the page's.
    key->setBackgroundColor(isFunctionKey ? kFunctionKeyColor : theme.backgroundColor);
    key->setBackgroundImage(zt_imageWithPureColor(isFunctionKey ? theme.backgroundColor : kKeyBoardColor),
                            ui::ControlState::highlighted);
    key->addTarget(core::weakCallback(this,
                                      [](PXMNumberKeyBoard& self, ui::Control& sender) {
                                          self.onKeyTap(static_cast<ui::Button&>(sender));
                                      }),
                   ui::ControlEvents::touchUpInside);
    return key;
}

void PXMNumberKeyBoard::layoutKeys(const std::vector<std::shared_ptr<ui::Button>>& keys, std::size_t columns) {
    const std::size_t rows = (keys.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ui::View& key = *keys[i];
        const std::size_t column = i % columns;
        const std::size_t row = i / columns;
        ui::ConstraintMaker::makeConstraints(key, [&](ui::ConstraintMaker& make) {
            const auto panel = key.superview();
            if (i == 0) {
                make.left().top().equalTo(*panel);
            } else if (column == 0) {
                ui::View& above = *keys[i - 1];
                make.left().equalTo(*panel);
                make.top().equalTo(ui::bottomAnchor(above)).offset(kKeySpacing);
                make.width().height().equalTo(above);
            } else {
                ui::View& before = *keys[i - 1];
                make.left().equalTo(ui::rightAnchor(before)).offset(kKeySpacing);
                make.top().equalTo(before);
                make.width().height().equalTo(before);
            }
            if (column == columns - 1) make.right().equalTo(*panel);
            if (row == rows - 1) make.bottom().equalTo(*panel);
        });
    }
}

void PXMNumberKeyBoard::onKeyTap(ui::Button& key) {
    if (&key == dismissButton_.get()) {
        dismissKeyboard();
    } else if (&key == removeButton_.get()) {
        removeText();
    } else {
        inputText(key.currentTitle().value_or(""));
    }
}

bool PXMNumberKeyBoard::mayBeginEditing() {
    const auto delegate = this->delegate();
    return !delegate || delegate->numberKeyBoardShouldBeginEditing(*this);
}

void PXMNumberKeyBoard::inputText(const std::string& text) {
    if (!mayBeginEditing()) return;
    const auto field = inputResponder();
    const std::size_t length = field ? ui::utf16::length(field->text()) : 0;
    if (const auto delegate = this->delegate(); delegate && !delegate->numberKeyBoard(*this, {length, 0}, text)) return;
    if (onValueChangeBlock) {
        onValueChangeBlock(text);
        return;
    }
    // The field's key input tells its targets of the change (editing changed)
    // just as typing does.
    if (field) field->insertText(text);
}

void PXMNumberKeyBoard::removeText() {
    const auto field = inputResponder();
    if (!field || field->text().empty()) return;
    if (!mayBeginEditing()) return;
    const std::size_t length = ui::utf16::length(field->text());
    if (const auto delegate = this->delegate(); delegate && !delegate->numberKeyBoard(*this, {length - 1, 1}, "")) {
        return;
    }
    if (onRemoveBlock) {
        onRemoveBlock();
        return;
    }
    // The delegate may have emptied the field meanwhile.
    if (!field->text().empty()) field->deleteBackward();
}

void PXMNumberKeyBoard::dismissKeyboard() {
    if (onDismissBlock) {
        onDismissBlock();
        return;
    }
    if (const auto field = inputResponder()) field->resignFirstResponder();
}
