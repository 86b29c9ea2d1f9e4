/*
 * Runs the custom-amount tiles of the deposit screens through their own number pad and checks what
 * they show and what they tell their owner. The fixture ties a light tile to a recording owner and
 * puts it in the test window; a key press is a touch event sent to the pad's button, so text
 * filter, range check and report run together. Reports gather in one list that outlives a single
 * edit, so a test clears it before the part it wants to compare. The two static rules, for
 * filtering a key and for judging an amount, are also checked on plain strings. Later tests drive
 * the offer's amount box and the dark tile the same way.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCLNew.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"

#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "core/RunLoop.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/event/EventDriver.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// An owner that writes down every report: the amount, "none", or "error".
class RecordingOwner : public PXMQuickDepositInputGridSuperViewProtocol {
public:
    // The block captures this, so it is only good for as long as the owner lives; the fixture
    // makes one owner per test and holds it throughout. A record without money is written as
    // "none", just like no record at all, so the reports can't tell the two apart.
    RecordingOwner() {
        block_ = [this](const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
            reports.push_back(record && record->money ? *record->money : "none");
        };
    }
    // Reaches the tile through a weak pointer: once the tile is gone, or before one is set, this
    // does nothing.
    void unselectAll() override {
        if (const auto tile = this->tile.lock()) tile->unselect();
    }
    // The flag is dropped, so "error" in the reports says that the error call came, not with which
    // value.
    void handleError(bool) override { reports.push_back("error"); }
    const CustomAmountBlock& customAmountBlock() const override { return block_; }
    void setCustomAmountBlock(CustomAmountBlock block) override { block_ = std::move(block); }

    std::vector<std::string> reports;
    // Weak, so that the owner does not keep the tile alive. It has to be pointed at the tile under
    // test by hand; the dark tile's test points it elsewhere.
    std::weak_ptr<PXMQuickTopUpInputGridBase> tile;

private:
    CustomAmountBlock block_;
};

class PXMQuickTopUpInputGridCLTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        owner = std::make_shared<RecordingOwner>();
        tile = PXMQuickTopUpInputGridCL::create();
        // Both directions have to be set: this one lets unselectAll reach the tile, the next lets
        // the tile report to the owner.
        owner->tile = tile;
        tile->setWeakSuperView(owner);
        tile->setFrame({20, 100, 325, PXMQuickTopUpInputGridCL::kHeight});
        window->view()->addSubview(tile);
        window->layoutIfNeeded();
    }

    // Fetches the pad from the tile's text field on each call. The result is null if the field's
    // input view is of another type, and press() uses it without a check, so a changed pad class
    // breaks here first.
    std::shared_ptr<PXMNumberKeyBoard> keyBoard() const {
        return std::dynamic_pointer_cast<PXMNumberKeyBoard>(tile->inputView()->inputView());
    }
    // Takes one character per key, with '<' for the remove button. A digit's index is its distance
    // from '1', so '1' is button 0 and '9' is button 8; '0' would fall below the range and needs
    // its own branch.
    void press(const std::string& keys) {
        const auto pad = keyBoard();
        for (const char key : keys) {
            std::shared_ptr<ui::Button> button;
            if (key == '0') button = pad->zeroButton();
            else if (key == '.') button = pad->dotButton();
            else if (key == '<') button = pad->removeButton();
            else button = pad->digitButtons().at(static_cast<std::size_t>(key - '1'));
            button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        }
    }
    ui::Color border() const { return tile->layer()->borderColor(); }

    std::shared_ptr<RecordingOwner> owner;
    std::shared_ptr<PXMQuickTopUpInputGridCL> tile;
};

// The tile tells its owner exactly what it holds after every key: an amount
// in range, or no amount the moment the text is empty or out of range.
TEST_F(PXMQuickTopUpInputGridCLTest, EveryKeyReportsWhatTheTileHolds) {
    // One edit from start to end. Starting it reports "none"; after that a key that leaves an
    // amount in range adds one entry, a key that leaves it out of range adds "error" and "none",
    // and a key that empties the text adds "none" alone. With 50 to 5000, typing 120 passes 1 and
    // 12, each "error none", and then gives "120".
    struct Case {
        const char* name;
        std::string keys;
        std::string text;
        std::vector<std::string> reports;  // from the start of the edit
        std::string endReports;            // what ending the edit adds
    };
    const Case cases[] = {
        {"in range", "120", "120", {"none", "error", "none", "error", "none", "120"}, "120"},
        {"deleted below the minimum", "100<", "10",
         {"none", "error", "none", "error", "none", "100", "error", "none"}, "error none"},
        {"deleted to empty", "5<", "", {"none", "error", "none", "none"}, "error none"},
        {"the maximum", "5000", "5000", {"none", "error", "none", "50", "500", "5000"}, "5000"},
        {"above the maximum", "5001", "5001", {"none", "error", "none", "50", "500", "error", "none"}, "error none"},
        {"a lone zero gives way", "05", "5", {"none", "error", "none", "error", "none"}, "error none"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases share one tile, so the edit and text of the case before have to go before the
        // new bounds are set.
        tile->unselect();
        tile->setText("");
        tile->setMinDeposit("50");
        tile->setMaxDeposit("5000");
        // An amount set from outside is reported too, so whatever the preparation reported is
        // dropped here and the list starts with the edit itself.
        owner->reports.clear();
        tile->beginEditing();
        ASSERT_TRUE(tile->isSelected());
        press(test.keys);
        EXPECT_EQ(tile->text(), test.text);
        EXPECT_EQ(owner->reports, test.reports);
        // Emptied again to part what the keys reported from what ending the edit adds.
        owner->reports.clear();
        tile->unselect();
        std::string end;
        // Joins the entries with single spaces, so "error" followed by "none" compares as "error
        // none".
        for (const auto& report : owner->reports) end += (end.empty() ? "" : " ") + report;
        EXPECT_EQ(end, test.endReports);
        EXPECT_FALSE(tile->isSelected());
        EXPECT_FALSE(tile->customizeB()->isHidden()) << "unselect returns to the idle face";
    }
}

// What the keypad may make of the text: digits, one point, two decimals.
TEST(PXMQuickTopUpInputGridCLFilterTest, TheKeypadFilter) {
    // Needs neither tile nor window. The suite has a name of its own because GoogleTest does not
    // accept TEST and TEST_F under the same suite name.
    struct Case {
        const char* current;
        const char* key;
        // No value means that the key is refused and the text stays as it was, which differs from
        // a key that leads to a new text.
        std::optional<std::string> next;
    };
    // Two cases do more than append: a digit replaces a lone zero, so "0" and "5" give "5", and a
    // point on empty text brings its own zero, giving "0.". A second point and a third decimal are
    // refused.
    const Case cases[] = {
        {"", "5", "5"},        {"0", "5", "5"},          {"12", "3", "123"},     {"12", ".", "12."},
        {"", ".", "0."},       {"1.2", ".", std::nullopt}, {"1.23", "4", std::nullopt}, {"1.2", "3", "1.23"},
        {"1", "a", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMQuickTopUpInputGridCL::filteredText(test.current, test.key), test.next)
            << test.current << " + " << test.key;
    }
}

// The second bound (a balance) limits like the maximum.
TEST_F(PXMQuickTopUpInputGridCLTest, TheSecondBoundLimitsToo) {
    // The arguments are the text, the minimum, the maximum and the optional second bound. Bounds
    // are inclusive: 99.99 passes against a balance of 99.99, while 100 fails by one cent.
    EXPECT_TRUE(PXMQuickTopUpInputGridCL::isInRange("100", "50", "5000", std::nullopt));
    EXPECT_FALSE(PXMQuickTopUpInputGridCL::isInRange("100", "50", "5000", std::string("99.99")));
    EXPECT_TRUE(PXMQuickTopUpInputGridCL::isInRange("99.99", "50", "5000", std::string("99.99")));
    // One cent over a million must still count. Single-precision floats could not tell 1000000.01
    // from 1000000, so this case guards the precision of the comparison.
    EXPECT_FALSE(PXMQuickTopUpInputGridCL::isInRange("1000000.01", "0", "1000000", std::nullopt));
}

// A pasted or hardware-typed text is judged as the keypad would have typed
// it: digits, one point, at most two decimals.
TEST_F(PXMQuickTopUpInputGridCLTest, OnlyTextsTheKeypadCouldTypeAreAmounts) {
    // A point at either end is fine as long as there is a digit: "100." and ".5" count as amounts,
    // "." does not.
    const std::pair<const char*, bool> texts[] = {
        {"100", true}, {"100.5", true}, {"100.55", true}, {"100.", true}, {".5", true},
        {"100.555", false}, {"1e2", false}, {"-100", false}, {"+100", false}, {" 100", false},
        {"1,000", false}, {".", false}, {"abc", false},
    };
    for (const auto& [text, amount] : texts) {
        // The bounds are wide on purpose. Read loosely, "1e2", "+100" and "1,000" would be 100,
        // 100 and 1000, all between 0 and 5000, so their refusal can only come from the way they
        // are written.
        EXPECT_EQ(PXMQuickTopUpInputGridCL::isInRange(text, "0", "5000", std::nullopt), amount) << text;
    }
}

// An amount put in from outside shows and is reported, with no bound applied.
TEST_F(PXMQuickTopUpInputGridCLTest, AnAmountFromOutsideIsShownAndReported) {
    tile->setMinDeposit("50");
    tile->setMaxDeposit("5000");
    // 9000 lies above the maximum of 5000 set just before; a range check on this path would give
    // "none" or an error instead of the amount.
    tile->setText("9000");
    EXPECT_EQ(owner->reports, (std::vector<std::string>{"9000"}));
    EXPECT_FALSE(tile->depositView()->isHidden());
    EXPECT_EQ(tile->amountL()->text(), "$9,000.00");
    // This differs from the border that an accepted edit leaves, 0x4775FF in the next test: an
    // amount from outside has no verdict to show.
    EXPECT_EQ(border(), ui::Color::fromRgbValue(0xE5E5E5));
    EXPECT_EQ(tile->amount(), "9000");
}

// Ending an edit keeps the look of its verdict: accepted, or the error border.
TEST_F(PXMQuickTopUpInputGridCLTest, TheEndOfAnEditShowsItsVerdict) {
    struct Case {
        const char* keys;
        bool accepted;
        uint32_t border;
    };
    const Case cases[] = {{"120", true, 0x4775FF}, {"20", false, 0xF41A33}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.keys);
        tile->unselect();
        tile->setMinDeposit("50");
        tile->setMaxDeposit("5000");
        tile->beginEditing();
        press(test.keys);
        // Ends the edit through the field and not with unselect(), which would bring back the idle
        // face and wipe the look this test is about.
        ASSERT_TRUE(tile->inputView()->resignFirstResponder());
        EXPECT_EQ(border(), ui::Color::fromRgbValue(test.border));
        EXPECT_EQ(tile->depositView()->isHidden(), !test.accepted);
        if (test.accepted) {
            // Read only for an accepted amount, since the view that belongs to it stays hidden
            // after a refused one.
            EXPECT_EQ(tile->amountL()->text(), "$120.00");
        }
    }
}

// The accepted face writes an amount as every other screen writes money, with
// thousands grouped and cents, so a filled-in balance reads as the balance.
TEST_F(PXMQuickTopUpInputGridCLTest, TheAcceptedFaceShowsTheAmountAsMoney) {
    struct Case {
        const char* amount;
        const char* shown;
    };
    // Missing cents are filled up, so "1234567.5" gets a second decimal. An empty amount leaves
    // the bare "$" here, where the dark tile shows "--".
    const Case cases[] = {
        {"25740.60", "$25,740.60"}, {"1234567.5", "$1,234,567.50"}, {"100", "$100.00"}, {"0.05", "$0.05"}, {"", "$"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.amount);
        tile->setText(test.amount);
        EXPECT_EQ(tile->amountL()->text(), test.shown);
        EXPECT_EQ(tile->amount(), test.amount) << "the amount itself stays plain";
    }
}

// The offer's custom-amount box reads a pay method's missing or "0" maximum as
// no maximum, as the deposit amount row does: a large amount is taken, the
// minimum still holds, and the placeholder names only the minimum.
TEST_F(PXMQuickTopUpInputGridCLTest, TheOfferBoxReadsAMissingOrZeroMaximumAsNone) {
    struct Case {
        const char* name;
        // No value, an empty string and "0" are three ways for a record to say that there is no
        // maximum, and each has to lead to the same result.
        std::optional<std::string> maximum;
        std::string placeholder;
        std::string large;  // what 90000 gives at the end of the edit
    };
    const Case cases[] = {
        {"no maximum", std::nullopt, "\u226550", "90000"},
        {"a maximum of 0", "0", "\u226550", "90000"},
        {"an empty maximum", "", "\u226550", "90000"},
        {"a maximum of 5000", "5000", "50-5000", "none"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto box = PXMFirstTopupCustomAmountView::create();
        std::vector<std::string> reports;
        // Refers to the reports of this pass of the loop, so it must not run after the pass is
        // over.
        box->setCustomAmountBlock([&reports](const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
            reports.push_back(record && record->money ? *record->money : "none");
        });
        box->setFrame({20, 300, 160, 60});
        window->view()->addSubview(box);
        window->layoutIfNeeded();
        PXMChannelDTO method;
        method.limitMinMoney = "50";
        method.limitMaxMoney = test.maximum;
        box->setModel(method);
        const auto& field = box->inputCell()->inputView();
        // The next line reads through the placeholder, so the case stops here if there is none.
        ASSERT_TRUE(field->attributedPlaceholder());
        EXPECT_EQ(field->attributedPlaceholder()->string(), test.placeholder);
        const auto pad = std::dynamic_pointer_cast<PXMNumberKeyBoard>(field->inputView());
        // Types one amount into the box and returns the last report made by ending the edit. The
        // text is emptied first because the three calls of a case share one box, and the reports
        // are cleared before unselect() so that those of single keys don't count. "nothing" stands
        // for no report at all, which must not pass for the "none" of a refused amount.
        const auto type = [&](const std::string& keys) {
            box->inputCell()->setText("");
            box->inputCell()->beginEditing();
            for (const char key : keys) {
                const auto button = key == '0' ? pad->zeroButton() : pad->digitButtons().at(static_cast<std::size_t>(key - '1'));
                button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            }
            reports.clear();
            box->inputCell()->unselect();
            return reports.empty() ? std::string("nothing") : reports.back();
        };
        EXPECT_EQ(type("90000"), test.large);
        EXPECT_EQ(type("20"), "none") << "below the minimum";
        EXPECT_EQ(type("120"), "120");
        // The window would otherwise keep the box, and with it a block that refers to reports
        // destroyed at the end of this pass.
        box->removeFromSuperview();
    }
}

// The offer screen's dark tile behaves as the light one and differs in its
// faces: a dark custom face, a money text on the accepted face, and the
// offer's bonus line under it.
TEST_F(PXMQuickTopUpInputGridCLTest, TheDarkTileShowsTheAmountAsMoneyWithItsBonus) {
    // As the app runs: a tap outside the editing input ends its edit.
    auto& keyboard = ui::KeyboardManager::shared();
    // The keyboard manager is shared by the whole process, so its settings are kept here and put
    // back at the end of the test.
    const bool wasEnabled = keyboard.isEnabled();
    const bool wasResigning = keyboard.resignsOnTouchOutside();
    keyboard.setEnabled(true);
    keyboard.setResignsOnTouchOutside(true);
    const auto dark = PXMQuickTopUpInputGridCLNew::create();
    // From here on unselectAll reaches the dark tile, also while the light one is tapped further
    // down.
    owner->tile = dark;
    dark->setWeakSuperView(owner);
    dark->setFrame({20, 200, 160, 70});
    window->view()->addSubview(dark);
    window->layoutIfNeeded();
    EXPECT_FALSE(dark->customizeButtonView()->isHidden());
    EXPECT_EQ(dark->customizeButtonTextLabel()->text(), BundleEx::localized("First_Deposit_Custom_Amount"));
    EXPECT_EQ(dark->layer()->borderWidth(), 0) << "no border of its own";

    dark->setMinDeposit("50");
    dark->setMaxDeposit("5000");
    ASSERT_TRUE(driver->tap(*dark->customizeButtonView())) << "a tap on the custom face starts an edit";
    // Work queued by the tap runs before the checks, so an end of the edit that is put off to the
    // main loop would show here.
    core::RunLoop::main().drain();
    ASSERT_TRUE(dark->isSelected());
    ASSERT_TRUE(dark->inputView()->isFirstResponder()) << "the tap that began the edit does not end it";
    EXPECT_TRUE(dark->customizeButtonView()->isHidden());
    EXPECT_TRUE(dark->depositView()->isHidden());
    const auto pad = std::dynamic_pointer_cast<PXMNumberKeyBoard>(dark->inputView()->inputView());
    // Buttons 0 and 1 carry the digits 1 and 2, so this types 1200.
    for (const auto& button : {pad->digitButtons().at(0), pad->digitButtons().at(1), pad->zeroButton(), pad->zeroButton()}) {
        button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    ASSERT_TRUE(dark->inputView()->resignFirstResponder());
    // Only the last entry matters; the keys before it reported their own results, such as 120 on
    // the way.
    EXPECT_EQ(owner->reports.back(), "1200");
    EXPECT_FALSE(dark->depositView()->isHidden());
    EXPECT_EQ(dark->amountL()->text(), "$1,200.00");
    EXPECT_EQ(dark->depositView()->backgroundColor(), PXMThemeManager::sharedManager().backgroundColor);
    // The bonus comes after the amount is accepted and goes on a second line of the same label, so
    // the amount must survive a change of bonus.
    dark->handleBonus("+$60 bonus");
    EXPECT_EQ(dark->amountL()->text(), "$1,200.00\n+$60 bonus");
    dark->handleBonus("+$65 bonus");
    EXPECT_EQ(dark->amountL()->text(), "$1,200.00\n+$65 bonus") << "a new line replaces the last";

    // The whole label is compared, so this also proves that the bonus line goes away with the
    // amount.
    dark->setText("");
    EXPECT_EQ(dark->amountL()->text(), "--") << "an empty amount from outside";
    EXPECT_EQ(dark->depositView()->backgroundColor(), ui::Color::white());
    ASSERT_TRUE(driver->tap(*dark->depositView())) << "a tap on the accepted face starts an edit too";
    core::RunLoop::main().drain();
    EXPECT_TRUE(dark->isSelected());
    EXPECT_TRUE(dark->inputView()->isFirstResponder());
    dark->unselect();

    // The light tile's faces the same way.
    ASSERT_TRUE(driver->tap(*tile->customizeB()));
    core::RunLoop::main().drain();
    EXPECT_TRUE(tile->inputView()->isFirstResponder());
    tile->unselect();
    // Brings up the accepted face, which has to be visible before it can be tapped.
    tile->setText("80");
    ASSERT_TRUE(driver->tap(*tile->depositView()));
    core::RunLoop::main().drain();
    EXPECT_TRUE(tile->inputView()->isFirstResponder());
    tile->unselect();
    keyboard.setResignsOnTouchOutside(wasResigning);
    keyboard.setEnabled(wasEnabled);
}

}  // namespace
