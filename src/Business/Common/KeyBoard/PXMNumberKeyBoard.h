#pragma once

#include "Business/Common/KeyBoard/PXMNumberKeyBoardDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class TextField;
}  // namespace ui

// The in-app numeric keypad that stands in for the system keyboard of number
// inputs (lots, prices, stop loss and take profit, amounts). The editing view
// makes it the input view of its text field, points it at that field and
// becomes its delegate. The keypad only produces key presses: the delegate
// decides what may be typed, asked before each change.
//
// Nine digits on the left; on the right "0", hide, "." and delete.
class PXMNumberKeyBoard : public ui::View {
    struct Key {};

public:
    // The keypad's own height, over the bottom safe-area inset.
    static constexpr double kKeyBoardHeight = 130;
    static constexpr double kKeySpacing = 5;
    // The right-hand block's share of the keypad's width.
    static constexpr double kRightPanelWidthRatio = 0.3;

    // Screen-wide, kKeyBoardHeight tall plus the bottom safe-area inset.
    static std::shared_ptr<PXMNumberKeyBoard> defaultNumberKeyBoard();

    PXMNumberKeyBoard(Key, const ui::Rect& frame);

    std::shared_ptr<PXMNumberKeyBoardDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<PXMNumberKeyBoardDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<ui::TextField> inputResponder() const { return inputResponder_.lock(); }
    void setInputResponder(const std::shared_ptr<ui::TextField>& field) { inputResponder_ = field; }

    // Each, when set, takes the place of the keypad's own handling: hiding
    // the keypad, inserting the key's text, deleting the last character.
    std::function<void()> onDismissBlock;
    std::function<void(const std::string& text)> onValueChangeBlock;
    std::function<void()> onRemoveBlock;

    const std::shared_ptr<ui::Button>& zeroButton() const { return zeroButton_; }
    const std::shared_ptr<ui::Button>& dismissButton() const { return dismissButton_; }
    const std::shared_ptr<ui::Button>& dotButton() const { return dotButton_; }
    const std::shared_ptr<ui::Button>& removeButton() const { return removeButton_; }
    // "1" to "9", row by row.
    const std::vector<std::shared_ptr<ui::Button>>& digitButtons() const { return digitButtons_; }

private:
    void setupView();
    std::shared_ptr<ui::Button> makeKeyButton(const std::string& title, bool isFunctionKey);
    // Lays keys out as a grid of equal keys filling panel, columns wide.
    static void layoutKeys(const std::vector<std::shared_ptr<ui::Button>>& keys, std::size_t columns);
    void onKeyTap(ui::Button& key);
    void inputText(const std::string& text);
    void removeText();
    void dismissKeyboard();
    bool mayBeginEditing();

    std::weak_ptr<PXMNumberKeyBoardDelegate> delegate_;
    std::weak_ptr<ui::TextField> inputResponder_;
    std::shared_ptr<ui::Button> zeroButton_;
    std::shared_ptr<ui::Button> dismissButton_;
    std::shared_ptr<ui::Button> dotButton_;
    std::shared_ptr<ui::Button> removeButton_;
    std::vector<std::shared_ptr<ui::Button>> digitButtons_;
};
