/*
 * Presents explanatory text sheets over the fixture's root controller, and one text screen as the
 * window's root, then reads back their frames and texts. Records parsed from JSON become
 * attributed strings, and these are what the attributed sheet and the screen receive. Time is
 * simulated: a sheet's frames and the effects of its closing are read after advance() has carried
 * the transition to its end. Expected heights are measured from the same text and not written as
 * numbers, so the checks follow the font's metrics.
 */
#include "../Base/PopupScreenFixture.h"

#include "Business/Common/Text/PXMAttributeTextDTO.h"
#include "Business/Common/Text/PXMAttributeTextSTVW.h"
#include "Business/Common/Text/PXMAttributeTextVC.h"
#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PXMTextSheetsTest : public PopupScreenFixture {
protected:
    // Ends with the sheet at rest: the transition is played out first and the layout done after
    // it, so callers can read final frames at once. The sheet must be closed again before the next
    // one is presented on root.
    void present(const std::shared_ptr<PXMBaseAlertSTVW>& sheet) {
        sheet->showSheetViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
    }

    // Gives one paragraph without line breaks, so its height comes from wrapping alone and grows
    // with count; a count of 0 gives an empty text.
    static std::string lines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "Margin is the amount held while the position stays open. ";
        return text;
    }

    // Filled by the sheets' blocks, so its entries show both whether a block ran and in which
    // state.
    std::vector<std::string> log;
};

TEST_F(PXMTextSheetsTest, TextScrollsInsideTheSheetOnlyWhenTallerThanHalfTheScreen) {
    const std::string text = lines(12);
    // Both screen heights below are derived from this. If the text measured 200, the screens would
    // be 400 and 398 high, their halves 200 and 199, and the text would exceed just the second.
    const double measured = PXMCommonTextSTVW::measuredContentHeight(text);
    struct Case {
        const char* label;
        double screenHeight;
        bool scrolls;
    };
    // Half the screen exactly as tall as the text still shows it whole.
    const Case cases[] = {{"half the screen equals the text", 2 * measured, false},
                          {"the text one point taller", 2 * (measured - 1), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The size is set before makeWindow(), so the sheet is presented in a window made for this
        // case's screen.
        ui::Screen::main().setPortraitSize({375, c.screenHeight});
        makeWindow();
        const auto sheet = PXMCommonTextSTVW::viewWithTitle("Margin", text);
        present(sheet);
        // The table exists just for a text that scrolls, so its pointer is the sign to test and
        // may be followed only in that case.
        EXPECT_EQ(sheet->contentTableView() != nullptr, c.scrolls);
        EXPECT_DOUBLE_EQ(sheet->frame().width(), 375);
        if (c.scrolls) {
            EXPECT_DOUBLE_EQ(sheet->contentTableView()->frame().height(), c.screenHeight * 0.5);
            // The table is cut to half the screen while the label inside keeps its full height;
            // the difference is what scrolling reaches.
            EXPECT_DOUBLE_EQ(sheet->contentLabel()->frame().height(), measured);
        }
        const ui::Rect title = sheet->titleLabel()->frame();
        EXPECT_DOUBLE_EQ(title.x(), 30);
        // Margins of 30 on both sides leave 315 of the 375 points.
        EXPECT_DOUBLE_EQ(title.width(), 375 - 60);
        // Close and play out the transition, or the next case would replace the window with this
        // sheet still up.
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTextSheetsTest, TheButtonEndsAboveTheBottomInset) {
    // A screen without a bottom inset and one with 34 points. In the second the button must end 20
    // + 34 = 54 points above the sheet's lower edge.
    for (double inset : {0.0, 34.0}) {
        SCOPED_TRACE(inset);
        ui::Screen::main().setPortraitSafeAreaInsets({inset > 0 ? 44.0 : 20.0, 0, inset, 0});
        makeWindow();
        const auto sheet = PXMCommonTextSTVW::viewWithTitle("Margin", std::nullopt);
        present(sheet);
        // A missing text becomes an empty one in the label, and an empty text needs no table.
        EXPECT_EQ(sheet->contentLabel()->text(), "");
        EXPECT_EQ(sheet->contentTableView(), nullptr);
        EXPECT_DOUBLE_EQ(sheet->button()->frame().height(), 42);
        EXPECT_DOUBLE_EQ(sheet->button()->frame().maxY(), sheet->bounds().height() - 20 - inset);
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTextSheetsTest, TheButtonClosesTheSheetAndOnlyThenRunsTheBlock) {
    // The block asks root whether a sheet is still presented at the moment it runs, so the logged
    // words record the order of closing and running.
    const auto sheet = PXMCommonTextSTVW::viewWithTitle("Margin", "Short", std::nullopt, [this] {
        log.push_back(root->presentedViewController() ? "ran while up" : "ran after");
    });
    EXPECT_EQ(sheet->button()->titleForState(ui::ControlState::normal), "Got it");
    present(sheet);
    driver->tap(*sheet->button());
    // The tap merely starts the closing; the block waits for the transition to end.
    EXPECT_TRUE(log.empty());
    advance(kTransitionMs);
    EXPECT_EQ(log, std::vector<std::string>{"ran after"});

    // Closed another way, the block does not run.
    const auto other = PXMCommonTextSTVW::viewWithTitle("Margin", "Short", "OK", [this] { log.push_back("ran"); });
    EXPECT_EQ(other->button()->titleForState(ui::ControlState::normal), "OK");
    present(other);
    // A point near the top left corner, outside the sheet, closes it without its button.
    driver->tapAt({10, 10});
    advance(kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Still the single entry of the first sheet: the block belongs to the button, not to closing
    // as such.
    EXPECT_EQ(log.size(), 1u);
}

// An empty or absent type falls back to body, so a record always has a style to render in.
TEST(PXMAttributeTextDTOTest, EachKindOfParagraphRendersInItsOwnStyle) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        std::optional<std::string> type;
        PXMAttributeTextDTO::TextType textType;
        ui::Font font;
        ui::Color color;
    };
    const Case cases[] = {
        {"title", PXMAttributeTextDTO::title, ui::Font::system(15, ui::FontWeight::bold), theme.titleColor},
        {"subTitle", PXMAttributeTextDTO::subTitle, ui::Font::system(14, ui::FontWeight::medium), theme.titleColor},
        {"body", PXMAttributeTextDTO::body, ui::Font::system(12, ui::FontWeight::medium), ui::Color::fromRgbValue(0xA4A5B0)},
        {"", PXMAttributeTextDTO::body, ui::Font::system(12, ui::FontWeight::medium), ui::Color::fromRgbValue(0xA4A5B0)},
        {std::nullopt, PXMAttributeTextDTO::body, ui::Font::system(12, ui::FontWeight::medium), ui::Color::fromRgbValue(0xA4A5B0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.value_or("(none)"));
        PXMAttributeTextDTO record;
        record.text = "Rules";
        record.type = c.type;
        EXPECT_EQ(record.textType(), c.textType);
        // Position 0 is enough, as the one record has a single style throughout, and the text must
        // not be empty for it to exist.
        const auto& attributes = record.attributedString().attributesAt(0);
        EXPECT_EQ(attributes.font, c.font);
        EXPECT_EQ(attributes.foregroundColor, c.color);
        // Fatal on failure, since the lines after it dereference the optional.
        ASSERT_TRUE(attributes.paragraphStyle.has_value());
        EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::justified);
        EXPECT_EQ(attributes.paragraphStyle->lineSpacing, 3);
    }
}

TEST(PXMAttributeTextDTOTest, ParagraphsAppendIntoOneTextSeparatedByEmptyLines) {
    // The second record has a type but no text, and the third a type that is none of the known
    // names.
    const auto records = PXMBaseDTO::modelArrayWithJSON<PXMAttributeTextDTO>(nlohmann::ordered_json::parse(
        R"([{"text": "Heading", "type": "title"}, {"type": "subTitle"}, {"text": "Body", "type": "p"}])"));
    ASSERT_EQ(records.size(), 3u);
    ui::AttributedString assembled;
    // The loop takes copies, so rendering here leaves the elements of records as they were parsed.
    for (auto record : records) assembled.append(record.attributedString());
    // Each text is followed by two line breaks, the last included. The record without text adds
    // nothing at all, not even breaks.
    EXPECT_EQ(assembled.string(), "Heading\n\nBody\n\n");
    // The heading's style covers its own line breaks; the body starts in its own.
    EXPECT_EQ(assembled.attributesAt(8).font, ui::Font::system(15, ui::FontWeight::bold));
    // "Heading" fills positions 0 to 6 and its breaks 7 and 8, so "Body" starts at 9.
    EXPECT_EQ(assembled.attributesAt(9).font, ui::Font::system(12, ui::FontWeight::medium));

    // Rendered once: later changes do not re-render it.
    PXMAttributeTextDTO record = records[0];
    // This first call fixes the result. Text and type therefore have to be set before a record is
    // rendered.
    const std::string first = record.attributedString().string();
    record.text = "Changed";
    record.type = "p";
    EXPECT_EQ(record.attributedString().string(), first);
}

TEST_F(PXMTextSheetsTest, TheAttributedSheetIsTheTextPlusAHundredPointsAndClosesByItsButton) {
    PXMAttributeTextDTO body;
    body.text = lines(3);
    // The empty text checks that the 100 points stay even when there is nothing to show.
    for (const ui::AttributedString& text : {ui::AttributedString(), body.attributedString()}) {
        // Measured at 345 points, the width between the label's margins of 15; another width would
        // wrap the text differently and give another height.
        const double textHeight = ui::TextLayout(text, {375 - 30, ui::TextLayout::unlimited}).exactSize().height;
        const auto sheet = PXMAttributeTextSTVW::viewWithAttributeString(text);
        present(sheet);
        EXPECT_DOUBLE_EQ(sheet->frame().height(), textHeight + 100);
        EXPECT_DOUBLE_EQ(sheet->frame().width(), 375);
        EXPECT_DOUBLE_EQ(sheet->textLabel()->frame().x(), 15);
        EXPECT_DOUBLE_EQ(sheet->textLabel()->frame().maxX(), 375 - 15);
        driver->tap(*sheet->closeButton());
        advance(kTransitionMs);
        // Root has to be free again here, as the next text is presented on it.
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(PXMTextSheetsTest, TheAttributedScreenInsetsItsTextAndScrollsWhenTallerThanTheScreen) {
    PXMAttributeTextDTO body;
    body.text = lines(80);
    const auto screen = std::make_shared<PXMAttributeTextVC>("Rules", body.attributedString());
    // The screen becomes the window's root and is not presented, so a layout is enough and no
    // transition has to pass.
    window->setRootViewController(screen);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->navigationItem()->title(), "Rules");
    const ui::Rect text = screen->textLabel()->frame();
    EXPECT_DOUBLE_EQ(text.x(), 15);
    EXPECT_DOUBLE_EQ(text.width(), 375 - 30);
    // The scrollable height follows the text's lower edge plus a margin of 15, so the last line
    // can be scrolled clear of the end.
    EXPECT_DOUBLE_EQ(screen->scrollView()->contentSize().height, text.maxY() + 15);
    EXPECT_GT(screen->scrollView()->contentSize().height, screen->scrollView()->bounds().height());
}

}  // namespace
