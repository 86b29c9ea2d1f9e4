/*
 * Drives a text view through simulated taps and typing, then checks its text, layout, drawing and
 * link handling. The fixture shows one view at a fixed frame with a recording delegate attached,
 * so a test can compare what the view asked with what it changed. The link test also reads the
 * shared application's list of opened URLs, which it clears before and after use.
 */
#include "ControlTestSupport.h"
#include "ui/controls/TextView.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::TextRange;
using ui::TextView;

class RecordingTextViewDelegate : public ui::TextViewDelegate {
public:
    // Records the question before answering it, so a refused replacement appears in asked but
    // leaves no entry in texts.
    bool shouldChangeTextInRange(TextView&, TextRange range, const std::string& replacement) override {
        asked.push_back(std::to_string(range.location) + "," + std::to_string(range.length) + ":" + replacement);
        return replacement != refused;
    }
    void didChange(TextView& textView) override { texts.push_back(textView.text()); }
    bool shouldInteractWithURL(TextView&, const std::string& url) override { return url != refusedLink; }

    std::string refused = "\t";
    std::string refusedLink;
    std::vector<std::string> asked;
    std::vector<std::string> texts;
};

class TextViewTest : public ui::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        textView = show(std::make_shared<TextView>(Rect(20, 100, 200, 80)));
        textView->setFont(ui::Font::system(15));
        textView->setDelegate(delegate);
    }

    std::shared_ptr<TextView> textView;
    std::shared_ptr<RecordingTextViewDelegate> delegate = std::make_shared<RecordingTextViewDelegate>();
};

TEST_F(TextViewTest, TapStartsEditingAndReturnTypesALineBreak) {
    driver->tap(*textView);
    ASSERT_TRUE(textView->isEditing());
    // The delegate is asked once per character, seven times here. The tab is refused, so six
    // changes remain, and the y after it goes in at location 3, where the tab would have gone.
    driver->typeText("Hi\n\tyou");
    EXPECT_EQ(textView->text(), "Hi\nyou");
    EXPECT_EQ(delegate->asked[2], "2,0:\n");
    EXPECT_EQ(delegate->asked[3], "3,0:\t");
    EXPECT_EQ(delegate->texts.size(), 6u);
    EXPECT_EQ(delegate->texts.back(), "Hi\nyou");
}

TEST_F(TextViewTest, GrowsWithItsLinesAndScrollsToTheCaretWhileEditing) {
    // Measured while the text is empty, which still takes the height of one line; five lines are
    // therefore four line heights taller.
    const double oneLine = textView->sizeThatFits({200, 0}).height;
    textView->setText("Line one\nLine two\nLine three\nLine four\nLine five");
    const double fiveLines = textView->sizeThatFits({200, 0}).height;
    EXPECT_NEAR(fiveLines - oneLine, 4 * ui::Font::system(15).lineHeight(), 1);
    EXPECT_EQ(textView->intrinsicContentSize().height, TextView::kNoIntrinsicMetric);
    textView->setScrollEnabled(false);
    EXPECT_EQ(textView->intrinsicContentSize().height, fiveLines);

    EXPECT_EQ(textView->contentOffsetY(), 0);
    // Scrolling is still switched off here, yet the offset follows the caret: taking focus scrolls
    // down, and moving the caret to location 0 scrolls back to the top.
    textView->becomeFirstResponder();
    EXPECT_GT(textView->contentOffsetY(), 0);
    textView->setSelectedTextRange({0, 0});
    EXPECT_EQ(textView->contentOffsetY(), 0);
}

TEST_F(TextViewTest, PlaceholderShowsOnlyWhileEmpty) {
    const auto blank = render()->pngData();
    textView->setPlaceholder("Describe the problem");
    const auto withPlaceholder = render()->pngData();
    EXPECT_NE(withPlaceholder, blank);

    textView->setText("Typed");
    const auto typed = render()->pngData();
    // With text present, dropping the placeholder must not change a byte of the image, which shows
    // that it was not being drawn.
    textView->setPlaceholder(std::nullopt);
    EXPECT_EQ(render()->pngData(), typed);

    textView->setText("");
    textView->setPlaceholder("Describe the problem");
    EXPECT_EQ(render()->pngData(), withPlaceholder);
}

TEST_F(TextViewTest, ViewThatCannotBeEditedNeverTakesTheKeyboard) {
    textView->setEditable(false);
    driver->tap(*textView);
    EXPECT_FALSE(textView->isFirstResponder());
    EXPECT_FALSE(driver->typeText("x"));
}

// A text that cannot be edited opens its links where they are tapped, and
// only there; the delegate may keep a link closed.
TEST_F(TextViewTest, ViewThatCannotBeEditedOpensTheTappedLink) {
    textView->setEditable(false);
    ui::AttributedString text("x ", {.font = ui::Font::system(15)});
    text.append(ui::AttributedString("terms and conditions",
                                     {.font = ui::Font::system(15), .link = std::string("https://example.com/terms")}));
    textView->setAttributedText(text);
    ui::Application& application = ui::Application::shared();
    application.clearOpenedURLs();
    // The frame starts at 20, 100, so the taps fall on y 114. At x 27 a tap hits the plain text in
    // front; at x 105 it hits the link.
    const double line = 100 + 8 + 6;
    driver->tapAt({20 + 5 + 2, line});
    EXPECT_TRUE(application.openedURLs().empty());
    driver->tapAt({20 + 5 + 80, line});
    EXPECT_EQ(application.openedURLs(), std::vector<std::string>{"https://example.com/terms"});
    delegate->refusedLink = "https://example.com/terms";
    driver->tapAt({20 + 5 + 80, line});
    // The list was not cleared after the accepted tap, so a count of one means the refused tap
    // added nothing.
    EXPECT_EQ(application.openedURLs().size(), 1u);
    EXPECT_FALSE(textView->isFirstResponder());
    application.clearOpenedURLs();
}

}  // namespace
