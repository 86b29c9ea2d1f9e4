/*
 * Drives one text field with simulated taps, typed text and direct calls, and checks what it tells
 * its delegate, its targets and the notification center. The fixture shows a field on the screen
 * before each test and records three streams: the delegate's log and changes, the text after each
 * editingChanged event, and the posted notifications. Tests set the delegate's answers, act
 * through the driver or the field, then compare the recordings with the field's state. Ranges
 * count UTF-16 units, while the strings are UTF-8.
 */
#include "ControlTestSupport.h"
#include "core/NotificationCenter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using ui::ControlEvents;
using ui::Keyboard;
using ui::Rect;
using ui::TextField;
using ui::TextRange;

// Writes down what the field asks and tells, and answers as set.
class RecordingTextFieldDelegate : public ui::TextFieldDelegate {
public:
    // One question to the delegate: the range in the text as it stood before the change, and what
    // would take its place. The defaulted comparison lets a test compare whole lists at once.
    struct Change {
        TextRange range;
        std::string replacement;
        bool operator==(const Change&) const = default;
    };

    bool shouldBeginEditing(TextField&) override {
        log.push_back("shouldBegin");
        return allowBegin;
    }
    void didBeginEditing(TextField&) override { log.push_back("didBegin"); }
    bool shouldEndEditing(TextField&) override {
        log.push_back("shouldEnd");
        return allowEnd;
    }
    void didEndEditing(TextField&) override { log.push_back("didEnd"); }
    // The change is written down before the answer is worked out, so refused changes appear in the
    // list too. They stay out of log, which keeps only the begin, end, clear and return calls in
    // order.
    bool shouldChangeCharactersInRange(TextField&, TextRange range, const std::string& replacement) override {
        changes.push_back({range, replacement});
        return accept(replacement);
    }
    bool shouldClear(TextField&) override {
        log.push_back("shouldClear");
        return allowClear;
    }
    bool shouldReturn(TextField&) override {
        log.push_back("shouldReturn");
        return allowReturn;
    }

    std::vector<std::string> log;
    std::vector<Change> changes;
    // Decides by the replacement alone, and a deletion arrives here as an empty string. Tests swap
    // it to refuse certain input.
    std::function<bool(const std::string&)> accept = [](const std::string&) { return true; };
    bool allowBegin = true;
    bool allowEnd = true;
    bool allowClear = true;
    bool allowReturn = true;
};

// GoogleTest builds a new fixture for each test, so the recordings start empty and the delegate
// starts out allowing everything.
class TextFieldTest : public ui::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        field = show(std::make_shared<TextField>(Rect(20, 100, 300, 40)));
        field->setDelegate(delegate);
        // The listener reads the text when the event arrives, so each entry in edits is the text
        // after that change.
        field->addTarget([this](ui::Control&) { edits.push_back(field->text()); }, ControlEvents::editingChanged);
    }

    // Notifications of a name, with their user info.
    void observe(const std::string& name) {
        // The name is captured by value because the observer runs long after observe has returned.
        // The tokens stay with the fixture until the test is over.
        tokens.push_back(core::NotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this, name](const core::Notification& n) { posted[name].push_back(n.userInfo); }));
    }

    std::shared_ptr<TextField> field;
    std::shared_ptr<RecordingTextFieldDelegate> delegate = std::make_shared<RecordingTextFieldDelegate>();
    std::vector<std::string> edits;
    std::vector<core::NotificationCenter::Token> tokens;
    // A name gets its entry when its first notification arrives, but looking a name up with []
    // also creates an empty one. A check that the whole map is empty must therefore come before
    // any such lookup.
    std::map<std::string, std::vector<nlohmann::ordered_json>> posted;
};

TEST_F(TextFieldTest, TapAsksTheDelegateBeforeEditingBegins) {
    delegate->allowBegin = false;
    driver->tap(*field);
    EXPECT_FALSE(field->isFirstResponder());
    // With the beginning refused no field takes the keys, so the driver reports that the text went
    // nowhere.
    EXPECT_FALSE(driver->typeText("x"));
    EXPECT_EQ(field->text(), "");

    delegate->allowBegin = true;
    // The refused tap has already logged a shouldBegin, which would otherwise stand in front of
    // the two expected entries.
    delegate->log.clear();
    std::vector<std::string> events;
    field->addTarget([&](ui::Control&) { events.push_back("begin"); }, ControlEvents::editingDidBegin);
    driver->tap(*field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldBegin", "didBegin"}));
    EXPECT_EQ(events, std::vector<std::string>{"begin"});
}

TEST_F(TextFieldTest, DelegateVetsEveryTypedChangeInUtf16Units) {
    field->becomeFirstResponder();
    delegate->accept = [](const std::string& replacement) { return replacement != "1"; };
    // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
    // and "1b" would become part of it. The call returns true although one of the characters is
    // refused.
    EXPECT_TRUE(
        driver->typeText("a\xF0\x9F\x98\x80"
                         "1b"));  // a, grinning face, 1, b
    EXPECT_EQ(field->text(),
              "a\xF0\x9F\x98\x80"
              "b");
    // The "a" fills unit 0 and the emoji, a surrogate pair, units 1 and 2, so the next character
    // goes in at 3. The refused "1" leaves the caret there, and "b" is therefore asked for at 3 as
    // well.
    const std::vector<RecordingTextFieldDelegate::Change> typed = {
        {{0, 0}, "a"}, {{1, 0}, "\xF0\x9F\x98\x80"}, {{3, 0}, "1"}, {{3, 0}, "b"}};
    EXPECT_EQ(delegate->changes, typed);
    // Only the changes that happened are reported.
    EXPECT_EQ(edits, (std::vector<std::string>{"a", "a\xF0\x9F\x98\x80",
                                               "a\xF0\x9F\x98\x80"
                                               "b"}));

    delegate->changes.clear();
    // The text is now four units long. The first deletion takes "b" at {3, 1}, the second takes
    // both halves of the emoji at {1, 2}, not one half of the pair.
    driver->deleteBackward(2);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(delegate->changes, (std::vector<RecordingTextFieldDelegate::Change>{{{3, 1}, ""}, {{1, 2}, ""}}));
}

TEST_F(TextFieldTest, DeleteRemovesAWholeCharacterMadeOfSeveralCodePoints) {
    field->becomeFirstResponder();
    // Thumbs up with a skin tone: two code points, four UTF-16 units.
    field->insertText("ok\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    // insertText asks the delegate as typing does, so its entry is dropped to leave the deletion
    // alone in the list.
    delegate->changes.clear();
    field->deleteBackward();
    EXPECT_EQ(field->text(), "ok");
    // Both code points go in one change: the four units after "ok", starting at 2.
    EXPECT_EQ(delegate->changes, (std::vector<RecordingTextFieldDelegate::Change>{{{2, 4}, ""}}));

    // A refused deletion keeps the text.
    delegate->accept = [](const std::string&) { return false; };
    field->deleteBackward();
    EXPECT_EQ(field->text(), "ok");
}

TEST_F(TextFieldTest, TypingReplacesTheSelection) {
    field->setText("1.2345");
    field->becomeFirstResponder();
    // Units 2 to 4 are "234". Typing "9" over them leaves "1." and "5" around it, which gives
    // "1.95", with the caret behind the new digit at 2 + 1 = 3.
    field->setSelectedTextRange({2, 3});
    driver->typeText("9");
    EXPECT_EQ(field->text(), "1.95");
    EXPECT_EQ(delegate->changes.back(), (RecordingTextFieldDelegate::Change{{2, 3}, "9"}));
    EXPECT_EQ(field->selectedTextRange(), (TextRange{3, 0}));
}

TEST_F(TextFieldTest, TextSetFromCodeSendsNothing) {
    // The observer is in place before the text is set, so an empty map really means that nothing
    // was posted.
    observe(TextField::kTextDidChangeNotification);
    field->setText("100");
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(delegate->changes.empty());

    field->becomeFirstResponder();
    // The same listeners do hear a typed character, which shows that the silence above comes from
    // setText and not from a broken recording. The digit lands behind the text set from code.
    driver->typeText("5");
    EXPECT_EQ(field->text(), "1005");
    EXPECT_EQ(posted[TextField::kTextDidChangeNotification].size(), 1u);
}

TEST_F(TextFieldTest, SecureEntryShowsTheSameBulletForEveryCharacter) {
    // Measures the ink of the whole rendered screen, on which the field is the only control shown.
    // If nothing is drawn, the empty Rect gives a width of 0.
    const auto inkWidth = [&](const std::string& text, bool secure) {
        field->setSecureTextEntry(secure);
        field->setText(text);
        return ui::test::inkBounds(render()).value_or(Rect()).width();
    };
    const double wide = inkWidth("WWWWWW", false);
    const double narrow = inkWidth("iiiiii", false);
    // The plain widths must differ clearly first, or equal widths in secure mode would prove
    // nothing.
    EXPECT_GT(wide, narrow + 20);
    const double wideSecure = inkWidth("WWWWWW", true);
    const double narrowSecure = inkWidth("iiiiii", true);
    EXPECT_NEAR(wideSecure, narrowSecure, 0.5);
    // Six bullets are wider than six letters "i", so it is not the letters themselves that were
    // drawn. The text property still returns the real characters.
    EXPECT_GT(narrowSecure, narrow);
    EXPECT_EQ(field->text(), "iiiiii");
}

TEST_F(TextFieldTest, ClearButtonShowsByItsModeAndEmptiesTheFieldWhenAllowed) {
    field->setClearButtonMode(TextField::ViewMode::whileEditing);
    field->setText("EURUSD");
    // There is text to clear, but the mode asks for editing as well, so the button waits for the
    // first responder.
    EXPECT_FALSE(field->isClearButtonShown());
    field->becomeFirstResponder();
    EXPECT_TRUE(field->isClearButtonShown());
    const Rect clear = field->clearButtonRectForBounds(field->bounds());
    EXPECT_LE(field->editingRectForBounds(field->bounds()).maxX(), clear.minX());
    // The button's rectangle is in the field's coordinates and tapAt is given a point of the
    // screen, hence the conversion. The field stays where it is, so one point serves both taps.
    const ui::Point clearOnScreen = field->convertPointTo(clear.center(), screen.get());

    delegate->allowClear = false;
    driver->tapAt(clearOnScreen);
    EXPECT_EQ(field->text(), "EURUSD");
    delegate->allowClear = true;
    driver->tapAt(clearOnScreen);
    EXPECT_EQ(field->text(), "");
    // Exactly one entry: neither setText nor the refused tap reported a change, while the allowed
    // clearing reports the empty text.
    EXPECT_EQ(edits, std::vector<std::string>{""});
    EXPECT_FALSE(field->isClearButtonShown());
    // Clearing is not a typed change.
    EXPECT_TRUE(delegate->changes.empty());
}

TEST_F(TextFieldTest, MarkedTextIsComposedInPlaceAndCommitted) {
    field->setText("ab");
    field->becomeFirstResponder();
    // Puts the caret between "a" and "b", where the composition will start.
    field->setSelectedTextRange({1, 0});
    field->setMarkedText("n", {1, 0});
    // The second composition replaces the first, so the delegate is asked about {1, 1}, the old
    // "n". The selection passed in counts from the start of the marked text: {2, 0} within a text
    // marked at 1 becomes {3, 0} in the field.
    field->setMarkedText("ni", {2, 0});
    EXPECT_EQ(field->text(), "anib");
    EXPECT_EQ(field->markedTextRange(), (TextRange{1, 2}));
    EXPECT_EQ(field->selectedTextRange(), (TextRange{3, 0}));
    EXPECT_EQ(delegate->changes.back(), (RecordingTextFieldDelegate::Change{{1, 1}, "ni"}));

    // Choosing a candidate replaces the marked text.
    field->insertText("\xE4\xBD\xA0");  // a Chinese character
    EXPECT_EQ(field->text(),
              "a\xE4\xBD\xA0"
              "b");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(delegate->changes.back(), (RecordingTextFieldDelegate::Change{{1, 2}, "\xE4\xBD\xA0"}));

    // Committing keeps the composed text; an empty composition removes it.
    field->setMarkedText("x", {1, 0});
    // The "x" was composed at the caret behind the Chinese character, and unmarking leaves it
    // there as ordinary text.
    field->unmarkText();
    EXPECT_EQ(field->text(), "a\xE4\xBD\xA0xb");
    EXPECT_FALSE(field->markedTextRange());
    field->setMarkedText("yy", {2, 0});
    // An empty marked text takes the "yy" out again and also ends the composition, so no marked
    // range of length 0 remains.
    field->setMarkedText("", {0, 0});
    EXPECT_EQ(field->text(), "a\xE4\xBD\xA0xb");
    EXPECT_FALSE(field->markedTextRange());
}

TEST_F(TextFieldTest, ReturnResignsOnlyWhenSomeoneListensToTheExit) {
    field->becomeFirstResponder();
    // The line break is a request to the delegate and does not enter the text. Nobody listens for
    // editingDidEndOnExit yet, so even an allowed return keeps the field editing.
    driver->typeText("\n");
    EXPECT_EQ(delegate->log.back(), "shouldReturn");
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "");

    int exits = 0;
    field->addTarget([&](ui::Control&) { ++exits; }, ControlEvents::editingDidEndOnExit);
    // The delegate comes before the listener: its refusal keeps the exit event from being sent,
    // and the field stays first responder.
    delegate->allowReturn = false;
    driver->typeText("\n");
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(field->isFirstResponder());

    delegate->allowReturn = true;
    driver->typeText("\n");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(delegate->log.back(), "didEnd");
}

TEST_F(TextFieldTest, DisabledFieldStopsEditingAndCannotStartAgain) {
    field->becomeFirstResponder();
    field->setEnabled(false);
    EXPECT_FALSE(field->isFirstResponder());
    // Disabling ends the editing in the usual way, with didEnd as the last call to the delegate.
    // After that neither a tap nor a direct call can start it again.
    EXPECT_EQ(delegate->log.back(), "didEnd");
    driver->tap(*field);
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextFieldTest, RefusingToEndKeepsTheFieldFirstResponder) {
    // The second field has no delegate of its own, so when it fails to become first responder,
    // that is due to the first field's refusal to end.
    auto other = show(std::make_shared<TextField>(Rect(20, 200, 300, 40)));
    field->becomeFirstResponder();
    delegate->allowEnd = false;
    EXPECT_FALSE(other->becomeFirstResponder());
    EXPECT_TRUE(field->isEditing());
    delegate->allowEnd = true;
    EXPECT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(other->isEditing());
}

TEST_F(TextFieldTest, KeyboardAnnouncesItsFrameAndDocksAnInputView) {
    observe(Keyboard::kWillShowNotification);
    observe(Keyboard::kWillHideNotification);
    field->becomeFirstResponder();
    ASSERT_EQ(posted[Keyboard::kWillShowNotification].size(), 1u);
    // This refers into the recorded vector, so it must be read before the next show notification
    // is added, as that can move the elements.
    const auto& shown = posted[Keyboard::kWillShowNotification][0];
    // The screen is 375 by 812 points. The keyboard ends flush with the bottom edge and begins
    // just below it, at y = 812, with the same size.
    EXPECT_EQ(Keyboard::frameFromValue(shown[Keyboard::kFrameEndUserInfoKey]),
              Rect(0, 812 - Keyboard::kSystemKeyboardHeight, 375, Keyboard::kSystemKeyboardHeight));
    EXPECT_EQ(Keyboard::frameFromValue(shown[Keyboard::kFrameBeginUserInfoKey]),
              Rect(0, 812, 375, Keyboard::kSystemKeyboardHeight));
    field->resignFirstResponder();
    ASSERT_EQ(posted[Keyboard::kWillHideNotification].size(), 1u);

    // A keypad in the keyboard's place types through the key input.
    auto keypad = std::make_shared<ui::View>(Rect(0, 0, 375, 130));
    auto seven = std::make_shared<ui::Button>(Rect(10, 10, 60, 40));
    seven->setTitle("7", ui::ControlState::normal);
    // A strong pointer in the closure could let field, keypad, button and closure keep one another
    // alive.
    std::weak_ptr<TextField> weakField = field;
    seven->addTarget(
        [weakField](ui::Control&) {
            if (auto target = weakField.lock()) target->insertText("7");
        },
        ControlEvents::touchUpInside);
    keypad->addSubview(seven);
    field->setInputView(keypad);
    field->becomeFirstResponder();
    EXPECT_EQ(keypad->superview(), screen);
    // The keypad keeps its height of 130 and docks at the bottom: 812 - 130 = 682. The second show
    // notification, at index 1, announces this frame instead of the system keyboard's.
    EXPECT_EQ(keypad->frame(), Rect(0, 682, 375, 130));
    EXPECT_EQ(Keyboard::frameFromValue(posted[Keyboard::kWillShowNotification][1][Keyboard::kFrameEndUserInfoKey]),
              keypad->frame());
    EXPECT_TRUE(driver->tap(*seven));
    // A second tap shows that touching the keypad does not end the editing or take the keypad
    // away.
    driver->tap(*seven);
    EXPECT_EQ(field->text(), "77");
    field->resignFirstResponder();
    EXPECT_EQ(keypad->superview(), nullptr);
}

TEST_F(TextFieldTest, LeftAndRightViewsShowByTheirModesAndNarrowTheText) {
    auto left = std::make_shared<ui::View>(Rect(0, 0, 30, 20));
    auto right = std::make_shared<ui::View>(Rect(0, 0, 40, 40));
    field->setLeftView(left);
    field->setLeftViewMode(TextField::ViewMode::always);
    field->setRightView(right);
    field->setRightViewMode(TextField::ViewMode::unlessEditing);
    // The side views get their frames during layout, so it has to run before they are read. In a
    // field of 300 by 40 the left view is centred vertically at (40 - 20) / 2 = 10, and the right
    // one starts at 300 - 40 = 260. The text gets the 230 points between them.
    screen->layoutIfNeeded();
    EXPECT_EQ(left->frame(), Rect(0, 10, 30, 20));
    EXPECT_EQ(right->frame(), Rect(260, 0, 40, 40));
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(field->textRectForBounds(field->bounds()), Rect(30, 0, 230, 40));

    field->becomeFirstResponder();
    screen->layoutIfNeeded();
    EXPECT_TRUE(right->isHidden());
    // The hidden right view gives its 40 points back: 300 - 30 = 270.
    EXPECT_EQ(field->editingRectForBounds(field->bounds()), Rect(30, 0, 270, 40));
}

TEST_F(TextFieldTest, CaretGoesWhereTheFingerTapsWhileEditing) {
    field->setText("0123456789");
    field->becomeFirstResponder();
    EXPECT_EQ(field->selectedTextRange(), (TextRange{10, 0}));
    // One point from the left edge, at half the field's height, lies ahead of the first digit's
    // middle, so the caret moves from 10 to 0 and the next character goes in front.
    driver->tapAt(field->convertPointTo({1, 20}, screen.get()));
    EXPECT_EQ(field->selectedTextRange(), (TextRange{0, 0}));
    driver->typeText("-");
    EXPECT_EQ(field->text(), "-0123456789");
}

TEST_F(TextFieldTest, AFieldThatAdjustsShrinksItsFontToTheMinimumThenCutsOrScrolls) {
    field->setFont(ui::Font::system(14));
    field->setFrame(Rect(20, 100, 60, 24));
    field->setText("-$10,699.90");
    screen->layoutIfNeeded();
    EXPECT_EQ(field->currentFontScale(), 1) << "a field shrinks nothing unless asked";
    EXPECT_TRUE(field->isTextTruncated());

    field->setAdjustsFontSizeToFitWidth(true);
    field->setMinimumFontSize(9);
    EXPECT_LT(field->currentFontScale(), 1);
    EXPECT_GE(field->font().pointSize() * field->currentFontScale(), 9);
    EXPECT_FALSE(field->isTextTruncated());
    EXPECT_LE(field->textInkRect()->maxX(), field->textClipRect().maxX());

    // The scale is worked out anew for each text, so a short one is not left with the size that a
    // longer one needed.
    field->setText("$1");
    EXPECT_EQ(field->currentFontScale(), 1) << "a text that fits keeps the font's size";

    field->setText("-$1,234,567,890.12");
    // Shrinking stops exactly at the minimum, here at a scale of 9 / 14, even though the text
    // still does not fit.
    EXPECT_DOUBLE_EQ(field->font().pointSize() * field->currentFontScale(), 9);
    EXPECT_TRUE(field->isTextTruncated()) << "too long even at the minimum: cut short";
    field->becomeFirstResponder();
    EXPECT_DOUBLE_EQ(field->font().pointSize() * field->currentFontScale(), 9);
    EXPECT_FALSE(field->isTextTruncated());
    // The clip starts to the right of the ink's left edge, so the beginning of the text has moved
    // out of view and its end, with the caret, can be seen.
    EXPECT_GT(field->textClipRect().minX(), field->textInkRect()->minX()) << "while editing it scrolls to the caret";
}

}  // namespace
