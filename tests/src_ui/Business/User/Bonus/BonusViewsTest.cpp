/*
 * Feeds bonus records to the navigation bar, the cards, the table rows and the column headers,
 * then reads back their texts, colours, fonts and frames. Most tests follow one path: create a
 * view, give it a record with some fields missing, and compare what it shows with a table of
 * cases. Views are often reused from case to case, so each new record must overwrite what the last
 * one left. The details test goes further and lets the clock run so that a sheet can reach the
 * shared alert queue.
 */
#include "../../Base/PopupScreenFixture.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsRankingDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"
#include "Business/User/Bonus/VW/PXMBonusCashOutTVCL.h"
#include "Business/User/Bonus/VW/PXMBonusFriendsHelpTVCL.h"
#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"
#include "Business/User/Bonus/VW/PXMBonusHistoryTVCL.h"
#include "Business/User/Bonus/VW/PXMMessageBonusHeaderView.h"
#include "Business/User/Bonus/VW/PXMMessageBonusWithdrawalTableViewCell.h"
#include "Business/User/Bonus/VW/PXMUserBonusAT.h"
#include "Business/User/Bonus/VW/PXMUserBonusCardVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusTypeCardVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

// Gives the tests an English screen and a few helpers for building records and inspecting what was
// drawn. The popup fixture beneath it supplies the window, the root controller and the clock that
// the details sheet needs.
class BonusViewsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        // Set before any view exists, because the tests read titles straight after creation. The
        // Japanese test overrides it, and TearDown clears either choice.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // Fills only the two fields the redeem button depends on. Passing nullopt leaves a field
    // absent, which is a different case from "0" or an empty text.
    static PXMUserBonusDTO summary(std::optional<std::string> redeemable, std::optional<std::string> left) {
        PXMUserBonusDTO record;
        record.convertibleBonus = std::move(redeemable);
        record.exchangeRestCount = std::move(left);
        return record;
    }
    // Whether every visible pixel of the image is near the colour: the
    // tinted arrow shows in that one colour wherever it is drawn.
    static ::testing::AssertionResult drawnIn(const ui::Image& image, const ui::Color& color) {
        // Counts the pixels that were really compared. Without it a fully transparent image would
        // pass, since no pixel could differ.
        int drawn = 0;
        for (int y = 0; y < image.pixelHeight(); ++y) {
            for (int x = 0; x < image.pixelWidth(); ++x) {
                const auto pixel = image.colorAtPixel(x, y);
                // Pixels less than half opaque are skipped, so the soft edges of the arrow do not
                // count as another colour.
                if (!pixel || pixel->alpha < 0.5) continue;
                ++drawn;
                // Channels run from 0 to 1, so 0.1 allows about 25 steps of 255 on each. The first
                // pixel outside that ends the scan and is reported in 0 to 255 values.
                if (std::abs(pixel->red - color.red) > 0.1 || std::abs(pixel->green - color.green) > 0.1 ||
                    std::abs(pixel->blue - color.blue) > 0.1) {
                    return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " is rgb("
                                                         << pixel->red * 255 << ", " << pixel->green * 255 << ", "
                                                         << pixel->blue * 255 << ")";
                }
            }
        }
        if (drawn == 0) return ::testing::AssertionFailure() << "nothing is drawn";
        return ::testing::AssertionSuccess();
    }
    // The font of the text at index.
    static ui::Font fontAt(const ui::Label& label, std::size_t index) {
        // The index must lie inside the text and the run there must carry a font, as the optional
        // is dereferenced unchecked.
        return *label.attributedText().attributesAt(index).font;
    }
    template <class Cell>
    static std::shared_ptr<Cell> laidOutCell(double height) {
        // The cell is built outside any table, so its frame is set by hand at the default screen
        // width of 375 and laid out at once. The column test relies on this width when it compares
        // rows with headers.
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "cell");
        cell->setFrame({0, 0, 375, height});
        cell->layoutIfNeeded();
        return cell;
    }
};

TEST_F(BonusViewsTest, TheBarFadesToWhiteAndTurnsDarkAtHalfItsHeight) {
    auto bar = PXMUserBonusNavigationVW::create();
    window->view()->addSubview(bar);
    bar->layoutIfNeeded();
    EXPECT_FALSE(bar->historyB()->isHidden());
    EXPECT_EQ(bar->historyB()->currentTitle(), "History");
    const double height = bar->frame().height();
    struct Case {
        double offset;
        double alpha;
        bool dark;
    };
    // The opacity is offset / height held within 0 to 1, and the dark look starts exactly at one
    // half. For a bar 88 points high, 43.5 gives about 0.494 and stays white, 44 gives 0.5 and
    // turns black, and 264 is held at 1. A negative offset, as when the list is pulled down, stays
    // at 0.
    const Case cases[] = {{-10, 0, false}, {0, 0, false}, {height / 2 - 0.5, (height / 2 - 0.5) / height, false},
                          {height / 2, 0.5, true}, {height, 1, true}, {height * 3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        bar->handle(c.offset);
        EXPECT_NEAR(bar->backgroundColor()->alpha, c.alpha, 1e-9);
        const ui::Color expected = c.dark ? ui::Color::black() : ui::Color::white();
        EXPECT_EQ(bar->titleLabel()->textColor(), expected);
        EXPECT_EQ(bar->historyB()->titleColorForState(ui::ControlState::normal), expected);
        const auto arrow = bar->backButton()->imageForState(ui::ControlState::normal);
        // Asserted because the image is dereferenced on the next line.
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(drawnIn(*arrow, expected)) << "the back arrow reads on the bar as the title does";
    }
    // The last case left the bar dark, so this shows that the change also works backwards.
    bar->handle(0);
    EXPECT_EQ(bar->titleLabel()->textColor(), ui::Color::white()) << "scrolling back turns it white again";
    auto black = PXMUserBonusNavigationVW::create();
    // At offset 0 an ordinary bar has a white title, so a black one here can only come from the
    // style.
    black->setBlackStyle(true);
    black->handle(0);
    EXPECT_EQ(black->titleLabel()->textColor(), ui::Color::black()) << "the black style stays black";
}

TEST_F(BonusViewsTest, TheRedeemButtonNeedsAnAmountAndACountAboveZero) {
    auto card = PXMUserBonusCardVW::create();
    // Before any record arrives the card already shows zeros and a disabled, half transparent
    // button.
    EXPECT_EQ(card->amountL()->attributedText().string(), "$0");
    EXPECT_EQ(card->timeL()->attributedText().string(), "0 redemptions left this month");
    EXPECT_FALSE(card->exchangeB()->isEnabled());
    EXPECT_DOUBLE_EQ(card->exchangeB()->alpha(), 0.5);
    struct Case {
        std::optional<std::string> redeemable;
        std::optional<std::string> left;
        bool enabled;
        const char* amount;
    };
    // The button needs both numbers above zero; a missing or non-numeric value counts as not above
    // zero. The amount is shown as received behind a dollar sign, so "abc" reads "$abc", and only
    // a missing one becomes "$0".
    const Case cases[] = {{"12.50", "0", false, "$12.50"}, {"0.00", "3", false, "$0.00"},
                          {"12.50", "3", true, "$12.50"},  {"abc", "3", false, "$abc"},
                          {std::nullopt, "3", false, "$0"}, {"12.50", std::nullopt, false, "$12.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // One card takes all cases in turn, so the enabled third case must be undone by the
        // fourth.
        card->setModel(summary(c.redeemable, c.left));
        EXPECT_EQ(card->exchangeB()->isEnabled(), c.enabled);
        EXPECT_DOUBLE_EQ(card->exchangeB()->alpha(), c.enabled ? 1 : 0.5);
        EXPECT_EQ(card->amountL()->attributedText().string(), c.amount);
        EXPECT_TRUE((fontAt(*card->amountL(), 0).faceWeight() >= 700)) << "the dollar sign in bold";
    }
}

TEST_F(BonusViewsTest, OnlyTheFirstOccurrenceOfTheCountIsHighlighted) {
    // The Japanese sentence contains the counter word itself, which lets the count's text occur
    // earlier in the line than the count.
    BundleEx::setLanguage("ja");
    auto card = PXMUserBonusCardVW::create();
    // "今月の残り交換回数 %@ 回" with the count "回": the first 回 is the sentence's own.
    card->setModel(summary("1", "回"));
    const ui::AttributedString& line = card->timeL()->attributedText();
    const auto first = line.rangeOf("回");
    ASSERT_TRUE(first);
    // The highlight is found by searching for the count's text, so it lands on the first match,
    // inside the sentence's own wording, and not on the inserted value.
    EXPECT_EQ(line.attributesAt(first->location).foregroundColor, ui::Color::fromRgbValue(0xFF4200));
    // The search resumes just past the first match and so finds the inserted count, which must not
    // have the highlight colour.
    const auto second = line.rangeOf("回", first->location + first->length);
    ASSERT_TRUE(second);
    EXPECT_NE(line.attributesAt(second->location).foregroundColor, ui::Color::fromRgbValue(0xFF4200));
}

TEST_F(BonusViewsTest, TypeCardsShowTheirKindBeforeAndAfterASummary) {
    auto own = PXMUserBonusTypeCardVW::create();
    own->setViewType(PXMUserBonusTypeCardVW::kTypeOwn);
    auto friends = PXMUserBonusTypeCardVW::create();
    friends->setViewType(PXMUserBonusTypeCardVW::kTypeFriends);
    auto other = PXMUserBonusTypeCardVW::create();
    // A type that is neither own nor friends: its title and amount stay empty, with or without a
    // record.
    other->setViewType(2);
    EXPECT_EQ(own->titleL()->text(), "My bonus");
    EXPECT_EQ(own->amountL()->attributedText().string(), "$0");
    EXPECT_TRUE((fontAt(*own->amountL(), 0).faceWeight() >= 700));
    EXPECT_EQ(own->quantityL()->attributedText().string(), "0\nLots this month");
    EXPECT_EQ(friends->titleL()->text(), "From friends");
    EXPECT_EQ(friends->amountL()->attributedText().string(), "$0");
    EXPECT_LT(fontAt(*friends->amountL(), 0).faceWeight(), 700) << "the friends' placeholder keeps the label's font";
    EXPECT_EQ(friends->quantityL()->attributedText().string(), "0\nFriends helping");
    EXPECT_EQ(other->titleL()->text(), "");
    EXPECT_EQ(other->amountL()->attributedText().string(), "");

    struct Case {
        std::optional<std::string> amount;
        const char* shown;
    };
    // Amounts are passed through with a dollar sign and no regrouping: "1000" stays "$1000" here,
    // while the record rows further down turn it into "$1,000.00".
    for (const Case& c : {Case{"12.5", "$12.5"}, Case{"1,000.00", "$1,000.00"}, Case{"1000", "$1000"},
                          Case{std::nullopt, "$0"}}) {
        SCOPED_TRACE(c.shown);
        PXMUserBonusDTO record;
        // Both amounts are equal so that one expected text serves both cards. The counts differ, 3
        // lots and 2 friends, so a card reading the other's field would be noticed.
        record.myBonus = c.amount;
        record.cumulativeHandMonth = "3";
        record.friendBonus = c.amount;
        record.friendCount = "2";
        own->setModel(record);
        friends->setModel(record);
        other->setModel(record);
        EXPECT_EQ(own->amountL()->attributedText().string(), c.shown);
        EXPECT_EQ(friends->amountL()->attributedText().string(), c.shown);
        // The friends' amount turns bold with a record, unlike its placeholder checked above.
        EXPECT_GE(fontAt(*friends->amountL(), 0).faceWeight(), 700);
        EXPECT_EQ(own->quantityL()->attributedText().string(), "3\nLots this month");
        EXPECT_DOUBLE_EQ(fontAt(*own->quantityL(), 0).pointSize(), 18) << "the count in the larger font";
        EXPECT_EQ(friends->quantityL()->attributedText().string(), "2\nFriends helping");
        EXPECT_EQ(other->amountL()->attributedText().string(), "");
    }
    // An absent record is not an empty one: it leaves the last texts standing instead of going
    // back to zeros.
    own->setModel(std::nullopt);
    EXPECT_EQ(own->quantityL()->attributedText().string(), "3\nLots this month") << "no record keeps the texts";
}

TEST_F(BonusViewsTest, TheOwnBonusDetailsNeedTheRulesAndShowThreeLinesOverTheRuleBox) {
    auto own = PXMUserBonusTypeCardVW::create();
    own->setViewType(PXMUserBonusTypeCardVW::kTypeOwn);
    own->setWeakSuperVC(root);
    PXMUserBonusDTO record;
    record.myBonus = "12.5";
    record.cumulativeHandMonth = "3";
    record.stageMoney = "25";
    own->setModel(record);
    own->p_detailAction();
    // Time for a full transition passes before the queue is checked, so a sheet that came up late
    // would be caught too.
    advance(kTransitionMs);
    EXPECT_TRUE(PXMBaseAlertGroup::shared().tasks().empty()) << "inert without rules";

    // Rules are all that was missing: the same action now opens the sheet, and content4 becomes
    // the note in its rule box.
    PXMBonusRuleDTO rules;
    rules.content4 = "Redeem before the expiry date.";
    own->setRulesModel(rules);
    own->p_detailAction();
    advance(kTransitionMs);
    // front() on an empty list is undefined, so the test stops here if no sheet was queued.
    ASSERT_FALSE(PXMBaseAlertGroup::shared().tasks().empty());
    const auto sheet = std::dynamic_pointer_cast<PXMUserBonusAT>(PXMBaseAlertGroup::shared().tasks().front());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->titleLabel()->text(), "My bonus");
    const ui::AttributedString& body = sheet->textLabel()->attributedText();
    EXPECT_EQ(body.string(), "My bonus: $12.5\nTraded this month: 3 Lots\nTo the next redemption stage: $25");
    // rangeOf gives the first match, so each figure must not occur earlier in the body. That holds
    // here: the first "3" is the lot count, and "25" does not match inside "$12.5" because of the
    // point.
    for (const char* figure : {"12.5", "3"}) {
        EXPECT_DOUBLE_EQ(body.attributesAt(body.rangeOf(figure)->location).font->pointSize(), 18) << figure;
    }
    EXPECT_DOUBLE_EQ(body.attributesAt(body.rangeOf("25")->location).font->pointSize(), 13) << "the stage stays plain";
    EXPECT_EQ(sheet->noteLabel()->attributedText().string(), "Redeem before the expiry date.");
    EXPECT_DOUBLE_EQ(sheet->frame().width(), ui::Screen::main().bounds().width());
}

TEST_F(BonusViewsTest, RecordRowsColourTheAmountByItsSignAndExpiry) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* label;
        std::optional<std::string> status;
        std::optional<std::string> money;
        std::optional<std::string> surplus;
        std::optional<std::string> expireTime;
        const char* amount;
        ui::Color colour;
        const char* desc;
    };
    const ui::Color expired = ui::Color::fromRgbValue(0x91A4BD);
    // Only the exact upper-case TIMEOUT counts as expired, and it overrides the sign's colour.
    // Otherwise a negative amount takes the decrease colour, while zero and empty money take the
    // increase colour. Money is formatted to two decimals with the sign before the dollar, so
    // "-2.50" gives "-$2.50" and "1000" gives "$1,000.00". The surplus is shown as received.
    const Case cases[] = {
        {"expired deduction", "TIMEOUT", "-2.50", "1.50", "1796083200000", "-$2.50", expired, "Expired: $1.50"},
        {"lower-case timeout", "timeout", "-2.50", "1.50", "1796083200000", "-$2.50", theme.decreasePriceColor,
         "Available: $1.50"},
        {"zero", "NORMAL", "0", "0.50", "1796083200000", "$0.00", theme.increasePriceColor, "Available: $0.50"},
        {"empty money", "NORMAL", "", "0.50", "1796083200000", "--", theme.increasePriceColor, "Available: $0.50"},
        {"no surplus", "NORMAL", "5", std::nullopt, "1796083200000", "$5.00", theme.increasePriceColor, "Available: $0"},
        {"no expiry", "NORMAL", "1000", "1", std::nullopt, "$1,000.00", theme.increasePriceColor, "Available: $1"},
    };
    // One cell is reused for all rows, so the colour must be set on every record: the zero row
    // follows one in the decrease colour.
    auto cell = laidOutCell<PXMBonusHistoryTVCL>(80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto record = std::make_shared<PXMUserBonusRecordDTO>();
        record->type = "Trading bonus";
        record->status = c.status;
        record->money = c.money;
        record->surplus = c.surplus;
        record->expireTime = c.expireTime;
        cell->setModel(record);
        EXPECT_EQ(cell->sourceL()->text(), "Trading bonus");
        EXPECT_EQ(cell->amountL()->text(), c.amount);
        EXPECT_EQ(cell->amountL()->textColor(), c.colour);
        EXPECT_EQ(cell->descL()->text(), c.desc);
        // Only the missing date is checked; the text for a real expiry time is not compared.
        if (!c.expireTime) EXPECT_EQ(cell->expireL()->text(), "Expires --");
    }
}

TEST_F(BonusViewsTest, TheHeaderColumnsStandOverTheRowColumns) {
    const auto header = PXMBonusHeaderVW::viewWithType(PXMBonusHeaderVW::kTypeExchange);
    EXPECT_EQ(header->exchangeTimeL()->text(), "Redeemed on");
    EXPECT_EQ(header->quantityL()->text(), "Amount");
    EXPECT_EQ(header->statusL()->text(), "Status");
    // The row gets the width the header has on the default screen; with different widths the
    // columns could not be compared.
    const auto row = laidOutCell<PXMBonusCashOutTVCL>(48);
    const auto message = PXMBonusHeaderVW::viewWithType<PXMMessageBonusHeaderView>(PXMBonusHeaderVW::kTypeExchange);
    const auto messageRow = laidOutCell<PXMMessageBonusWithdrawalTableViewCell>(48);
    EXPECT_DOUBLE_EQ(message->frame().height(), PXMMessageBonusHeaderView::kMessageHeight);
    const auto columns = header->columnLabels();
    // These arrays are matched to columnLabels() by index: time, amount, status. The loop below
    // runs to the header's count, so a column added to the header needs an entry in both arrays.
    const std::shared_ptr<ui::Label> rowColumns[] = {row->exchangeTimeL(), row->quantityL(), row->statusL()};
    const std::shared_ptr<ui::Label> messageRowColumns[] = {messageRow->exchangeTimeL(), messageRow->quantityL(),
                                                            messageRow->statusL()};
    const auto messageColumns = message->columnLabels();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_DOUBLE_EQ(columns[column]->frame().x(), rowColumns[column]->frame().x());
        EXPECT_DOUBLE_EQ(columns[column]->frame().width(), rowColumns[column]->frame().width());
        EXPECT_DOUBLE_EQ(messageColumns[column]->frame().x(), messageRowColumns[column]->frame().x());
        EXPECT_DOUBLE_EQ(messageColumns[column]->frame().width(), messageRowColumns[column]->frame().width());
    }
    // Only the money is set. It is not padded to two decimals, a missing time shows dashes, and a
    // missing status shows nothing.
    auto record = std::make_shared<PXMUserBonusCashOutRecordDTO>();
    record->money = "12.5";
    row->setModel(record);
    EXPECT_EQ(row->quantityL()->text(), "$12.5") << "as received";
    EXPECT_EQ(row->exchangeTimeL()->text(), "--");
    EXPECT_EQ(row->statusL()->text(), "");
}

TEST_F(BonusViewsTest, OnlyTheFirstThreeFriendsWearABadge) {
    auto cell = laidOutCell<PXMBonusFriendsHelpTVCL>(120);
    PXMBonusFriendsRankingDTO friendRow;
    friendRow.friendName = "138****1000";
    // Ranks count from 0 but the pictures from 1, so rank 0 wears icon_bonus_rank_1. Ranks 3 and 4
    // reuse the cell that just showed a badge and must hide it again.
    for (int rank = 0; rank < 5; ++rank) {
        SCOPED_TRACE(rank);
        cell->setModel(friendRow, rank);
        EXPECT_EQ(cell->rankImageV()->isHidden(), rank >= 3);
        if (rank < 3) EXPECT_EQ(cell->rankImageV()->image()->name(), "icon_bonus_rank_" + std::to_string(rank + 1));
    }
    EXPECT_EQ(cell->nickNameL()->text(), "138****1000");
    // The record carries no amounts, so both lines fall back to zero, with the money still in its
    // 15 point font.
    const ui::AttributedString& redeem = cell->redeemL()->attributedText();
    EXPECT_EQ(redeem.string(), "Redeemed through help $0");
    EXPECT_DOUBLE_EQ(redeem.attributesAt(redeem.rangeOf("$0")->location).font->pointSize(), 15);
    EXPECT_EQ(cell->lotsL()->attributedText().string(), "Lots traded 0");
}

}  // namespace
