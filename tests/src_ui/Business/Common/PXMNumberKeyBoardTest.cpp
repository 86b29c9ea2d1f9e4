/*
 * Checks a number keypad that serves as the input view of a text field. A key press first asks the
 * delegate whether editing may begin, then whether the change is allowed, and only after both
 * answers edits the field or calls the block set in place of that edit. The hide key asks nothing
 * and ends editing, unless it has a block of its own. The fixture joins keypad and field, and a
 * recording delegate keeps the questions in order, so the tests can compare the whole exchange as
 * a list of strings.
 */
#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"

#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;

// Answers as told and writes down what it was asked.
class RecordingDelegate : public PXMNumberKeyBoardDelegate {
public:
    bool numberKeyBoardShouldBeginEditing(PXMNumberKeyBoard&) override {
        asked.push_back("begin");
        return mayBegin;
    }
    // Writes the question as "change location,length 'string'". Typing 3 after "12" gives "change
    // 2,0 '3'", an insertion at the end; deleting from "12" gives "change 1,1 ''", the last
    // character replaced by nothing.
    bool numberKeyBoard(PXMNumberKeyBoard&, ui::TextRange range, const std::string& string) override {
        asked.push_back("change " + std::to_string(range.location) + "," + std::to_string(range.length) + " '" +
                        string + "'");
        return mayChange;
    }

    bool mayBegin = true;
    bool mayChange = true;
    std::vector<std::string> asked;
};

class PXMNumberKeyBoardTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        keyBoard = PXMNumberKeyBoard::defaultNumberKeyBoard();
        field = std::make_shared<ui::TextField>(Rect(20, 100, 200, 40));
        // The link goes both ways: the keypad needs the field to edit, and the field needs the
        // keypad as its input view. Both are set before the field becomes first responder, since
        // that is what brings the keypad up for the taps.
        keyBoard->setInputResponder(field);
        field->setInputView(keyBoard);
        field->addTarget([this](ui::Control&) { ++editingChanges; }, ui::ControlEvents::editingChanged);
        window->view()->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        window->layoutIfNeeded();
    }

    std::shared_ptr<ui::Button> key(const std::string& name) const {
        if (name == "0") return keyBoard->zeroButton();
        if (name == ".") return keyBoard->dotButton();
        if (name == "hide") return keyBoard->dismissButton();
        if (name == "delete") return keyBoard->removeButton();
        // Digits 1 to 9 sit at indexes 0 to 8, so "7" is found at index 6. Zero is handled above
        // because it lives in the other panel.
        return keyBoard->digitButtons().at(std::stoul(name) - 1);
    }
    void press(const std::vector<std::string>& keys) {
        for (const auto& name : keys) ASSERT_TRUE(driver->tap(*key(name))) << name;
    }

    std::shared_ptr<PXMNumberKeyBoard> keyBoard;
    std::shared_ptr<ui::TextField> field;
    int editingChanges = 0;
};

TEST_F(PXMNumberKeyBoardTest, KeysAskTheDelegateAndFollowItsAnswers) {
    enum Delegate { none, yes, refusesBegin, refusesChange };
    struct Case {
        const char* label;
        Delegate delegate;
        std::string text;
        std::vector<std::string> keys;
        std::string expectedText;
        std::vector<std::string> expectedAsks;
        int expectedEditingChanges;
    };
    const Case cases[] = {
        {"no delegate: every key goes in, dots and zeros too", none, "", {"0", "0", ".", ".", "7"}, "00..7", {}, 5},
        {"key press asks with the empty range at the end", yes, "12", {"3"}, "123", {"begin", "change 2,0 '3'"}, 1},
        {"delete asks with the range of the last character", yes, "12", {"delete"}, "1",
         {"begin", "change 1,1 ''"}, 1},
        {"refused change leaves the text", refusesChange, "12", {"5", "delete"}, "12",
         {"begin", "change 2,0 '5'", "begin", "change 1,1 ''"}, 0},
        {"refused editing blocks keys and delete before the change is asked", refusesBegin, "12", {"9", "delete"},
         "12", {"begin", "begin"}, 0},
        {"delete on an empty field asks nothing", yes, "", {"delete"}, "", {}, 0},
        {"the hide key asks nothing", yes, "4", {"hide"}, "4", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto delegate = std::make_shared<RecordingDelegate>();
        delegate->mayBegin = c.delegate != refusesBegin;
        delegate->mayChange = c.delegate != refusesChange;
        // Without a delegate the recorder is still created but not attached, so its list stays
        // empty and the same comparison works for that case too.
        keyBoard->setDelegate(c.delegate == none ? nullptr : delegate);
        // The hide key takes the field out of editing, so the keypad is called up again for every
        // case, whatever the one before pressed.
        field->becomeFirstResponder();
        window->layoutIfNeeded();
        field->setText(c.text);
        // Cleared after the text is set, so that only changes made by the keys are counted.
        editingChanges = 0;
        press(c.keys);
        EXPECT_EQ(field->text(), c.expectedText);
        EXPECT_EQ(delegate->asked, c.expectedAsks);
        EXPECT_EQ(editingChanges, c.expectedEditingChanges);
    }
}

TEST_F(PXMNumberKeyBoardTest, BlocksTakeThePlaceOfTheKeypadsOwnHandling) {
    auto delegate = std::make_shared<RecordingDelegate>();
    keyBoard->setDelegate(delegate);
    std::vector<std::string> calls;
    keyBoard->onValueChangeBlock = [&](const std::string& text) { calls.push_back("value " + text); };
    keyBoard->onRemoveBlock = [&] { calls.push_back("remove"); };
    keyBoard->onDismissBlock = [&] { calls.push_back("dismiss"); };
    field->setText("12");

    press({"7", ".", "delete", "hide"});
    // The value block gets the single key pressed, not the resulting text. With blocks set, the
    // field keeps its "12", sends no editing event and even stays first responder after the hide
    // key.
    EXPECT_EQ(calls, (std::vector<std::string>{"value 7", "value .", "remove", "dismiss"}));
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(editingChanges, 0);
    EXPECT_TRUE(field->isFirstResponder());
    // The blocks come after the delegate's yes.
    EXPECT_EQ(delegate->asked.size(), 6u);

    // Refused, the block is not called; on an empty field delete calls nothing.
    delegate->mayChange = false;
    press({"7"});
    field->setText("");
    delegate->mayChange = true;
    press({"delete"});
    // Still the four calls from before: one key was refused by the delegate, and the delete met an
    // empty field.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(PXMNumberKeyBoardTest, HideKeyEndsEditingWhateverTheDelegateSays) {
    auto delegate = std::make_shared<RecordingDelegate>();
    // A refusal to begin editing would block a digit key, but it must not trap the user in the
    // keypad.
    delegate->mayBegin = false;
    keyBoard->setDelegate(delegate);
    press({"hide"});
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(keyBoard->superview(), nullptr);
}

TEST_F(PXMNumberKeyBoardTest, LaysOutTwoPanelsOfEqualKeysAboveTheHomeIndicator) {
    struct Case {
        const char* label;
        ui::EdgeInsets safeArea;
        double expectedHeight;
    };
    const Case cases[] = {
        {"home indicator", ui::Screen::kDefaultSafeAreaInsets, 164},
        {"classic phone", {20, 0, 0, 0}, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the keypad is made, because its height is checked before any layout. That
        // height is 120 for the keys plus 5 above and 5 below, 130, plus the bottom inset: 164
        // with a home indicator.
        ui::Screen::main().setPortraitSafeAreaInsets(c.safeArea);
        auto pad = PXMNumberKeyBoard::defaultNumberKeyBoard();
        EXPECT_EQ(pad->frame(), Rect(0, 0, 375, c.expectedHeight));
        pad->layoutIfNeeded();

        // The right panel takes 30 percent of the width, 112.5, and the left one what remains
        // after three gaps of 5, 247.5. Two gaps inside the left panel leave three keys of about
        // 79.17 each, and the height splits into three rows of about 36.67.
        const double rightWidth = 375 * 0.3;
        const double leftWidth = 375 - 15 - rightWidth;
        const double digitWidth = (leftWidth - 10) / 3;
        const double digitHeight = (120 - 10) / 3.0;
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i + 1);
            const Rect frame = pad->digitButtons()[i]->convertRectTo(pad->digitButtons()[i]->bounds(), pad.get());
            // Column is i % 3 and row is i / 3. Key 5 has i = 4, so column 1 and row 1, which puts
            // it at about x = 89.17, y = 46.67.
            EXPECT_NEAR(frame.x(), 5 + (i % 3) * (digitWidth + 5), 1e-6);
            EXPECT_NEAR(frame.y(), 5 + (i / 3) * (digitHeight + 5), 1e-6);
            EXPECT_NEAR(frame.width(), digitWidth, 1e-6);
            EXPECT_NEAR(frame.height(), digitHeight, 1e-6);
        }
        const double rightKeyWidth = (rightWidth - 5) / 2;
        const double rightKeyHeight = (120 - 5) / 2.0;
        // Listed row by row, as the position formula below expects: zero and hide on top, dot and
        // delete under them.
        const std::shared_ptr<ui::Button> right[] = {pad->zeroButton(), pad->dismissButton(), pad->dotButton(),
                                                     pad->removeButton()};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Rect frame = right[i]->convertRectTo(right[i]->bounds(), pad.get());
            // The panel starts at 375 - 5 - 112.5 = 257.5. Its keys are 53.75 by 57.5, so the
            // second column begins at 316.25 and the second row at y = 67.5.
            EXPECT_NEAR(frame.x(), 375 - 5 - rightWidth + (i % 2) * (rightKeyWidth + 5), 1e-6);
            EXPECT_NEAR(frame.y(), 5 + (i / 2) * (rightKeyHeight + 5), 1e-6);
            EXPECT_NEAR(frame.width(), rightKeyWidth, 1e-6);
            EXPECT_NEAR(frame.height(), rightKeyHeight, 1e-6);
        }
        EXPECT_EQ(pad->zeroButton()->currentTitle(), "0");
        EXPECT_EQ(pad->dotButton()->currentTitle(), ".");
        EXPECT_NE(pad->dismissButton()->currentImage(), nullptr);
        EXPECT_NE(pad->removeButton()->currentImage(), nullptr);
    }
}

}  // namespace
