/*
 * Exercises the views for setting, changing and managing price alerts: the form, its action bars,
 * the pop-up, the scrolling text and the category chips. Before the driver taps a view, that view
 * is added to the key window and laid out, because a tap needs a real position; other results are
 * read from the view directly. The form takes a symbol first and then, if there is one, an
 * existing alert, and writes the user's choices back into the alert it holds. The scrolling is
 * stepped through with advance() calls.
 */
#include "Business/Quotation/DTO/PXMMarketWarningNotificationDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAddVC.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAddVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAT.h"
#include "Business/Quotation/VW/warning/PXMQuotationWarningAddGridView.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTopVW.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "support/PXMMarketManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/MarqueeLabel.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using PXMMarketWarningViewsTest = KeyWindowTest;

// Bid and ask differ only in their last two digits, 1.08456 against 1.08468, so a price read back
// tells which side it came from.
std::shared_ptr<PXMSymbolDTO> warningSymbol(int64_t priceScale, std::optional<std::string> tickSize) {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    symbol->bid = "1.08456";
    symbol->ask = "1.08468";
    symbol->priceScale = priceScale;
    symbol->tickSize = std::move(tickSize);
    return symbol;
}

TEST_F(PXMMarketWarningViewsTest, ThePriceTakesThePriceScaleElseTheTickSizesDecimals) {
    struct Case {
        int64_t scale;
        std::optional<std::string> tick;
        uint64_t decimals;
    };
    // Taken from a fresh editor rather than written as a number, so the cases that leave the
    // editor alone stay right if its default changes.
    const uint64_t editorDefault = PXMDigitalEditVW::create()->decimalPlaces();
    // A scale above 0 wins: 5 beats the three decimals of 0.001. With scale 0 the decimals of the
    // tick size count after its trailing zeros are dropped, so 0.0010 gives 3, 0.10 gives 1 and
    // 1.0 gives 0. A tick size without a decimal point, or none at all, leaves the editor's
    // default.
    const Case cases[] = {{5, "0.001", 5},  {0, "0.0010", 3},   {0, "0.00010", 4},           {0, "0.10", 1},
                          {0, "1.0", 0},    {0, "1", editorDefault}, {0, std::nullopt, editorDefault}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", tick " << c.tick.value_or("(none)"));
        // Each case gets a new form, so decimals set by one case can't pass for the result of the
        // next.
        auto form = PXMMarketWarningAddVW::create();
        form->setModel(warningSymbol(c.scale, c.tick));
        EXPECT_EQ(form->priceEditView()->decimalPlaces(), c.decimals);
    }
}

TEST_F(PXMMarketWarningViewsTest, OnlyAPlainDecimalAboveZeroMayBeSent) {
    // Being a number isn't enough: 1e3 and -1.2 are refused like abc, and 0.00 is still zero. A
    // missing price is refused too, so the caller may pass an empty optional.
    const struct {
        std::optional<std::string> price;
        bool valid;
    } cases[] = {{std::nullopt, false}, {"", false},    {"0", false},       {"0.00", false}, {"abc", false},
                 {"-1.2", false},       {"1e3", false}, {"0.0001", true},  {"2500.00", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PXMMarketWarningAddVC::isValidPrice(c.price), c.valid) << c.price.value_or("(none)");
    }
}

TEST_F(PXMMarketWarningViewsTest, PickingAskThenBidPutsTheirPricesInTheEditorAndTheAlert) {
    auto form = PXMMarketWarningAddVW::create();
    form->setModel(warningSymbol(5, "0.00001"));
    window->view()->addSubview(form);
    window->layoutIfNeeded();
    // The form opens on the bid before anything is tapped.
    EXPECT_EQ(form->priceEditView()->textField()->text(), "1.08456");
    driver->tap(*form->benchmarkAsk());
    EXPECT_EQ(form->priceEditView()->textField()->text(), "1.08468");
    // The side sets the alert's direction along with its price: the ask means BUY and the bid
    // means SELL.
    EXPECT_EQ(form->warningModel()->direction, "BUY");
    EXPECT_EQ(form->warningModel()->price, "1.08468");
    EXPECT_FALSE(form->benchmarkBid()->selectFlag());
    driver->tap(*form->benchmarkBid());
    EXPECT_EQ(form->priceEditView()->textField()->text(), "1.08456");
    EXPECT_EQ(form->warningModel()->direction, "SELL");
    // The marked option again touches nothing.
    form->priceEditView()->updateTextFiled("1.1");
    // The typed 1.1 makes a repeated selection visible: had this tap run it again, the bid 1.08456
    // would have replaced the text.
    driver->tap(*form->benchmarkBid());
    EXPECT_EQ(form->priceEditView()->textField()->text(), "1.1");
    // The other sections keep their marks.
    EXPECT_TRUE(form->directionMore()->selectFlag());
    EXPECT_TRUE(form->remindOnce()->selectFlag());
}

TEST_F(PXMMarketWarningViewsTest, AnAlertRepeatingEveryTimeShowsNoRepetitionMarked) {
    auto form = PXMMarketWarningAddVW::create();
    form->setModel(warningSymbol(5, "0.00001"));
    auto alert = PXMMarketWarningDTO::newWarningDefaultModel();
    alert->alarmType = "EVERY_ONCE";
    alert->direction = "BUY";
    alert->compareOperator = "LE";
    alert->price = "1.2";
    // The alert goes in after the symbol, and its own price of 1.2 has to replace the bid that the
    // symbol put in the editor.
    form->setWarningModel(alert);
    EXPECT_FALSE(form->remindOnce()->selectFlag());
    EXPECT_FALSE(form->remindPerDay()->selectFlag());
    // The option for every time is hidden, so neither of the two visible ones may look chosen.
    EXPECT_TRUE(form->remindEveryTime()->isHidden());
    EXPECT_TRUE(form->benchmarkAsk()->selectFlag());
    EXPECT_TRUE(form->directionLess()->selectFlag());
    EXPECT_EQ(form->priceEditView()->textField()->text(), "1.2");
    window->view()->addSubview(form);
    window->layoutIfNeeded();
    driver->tap(*form->remindPerDay());
    // The form works on the alert it was given, not on a copy: the tap is seen through the test's
    // own pointer.
    EXPECT_EQ(alert->alarmType, "DAY_ONCE");
}

TEST_F(PXMMarketWarningViewsTest, TheChangeBarIsTallerByItsDeleteButtonAndReportsEachButton) {
    const auto save = PXMMarketWarningActionVW::viewWithChange(false);
    const auto change = PXMMarketWarningActionVW::viewWithChange(true);
    // The save bar has no delete button at all, not just a hidden one, so a caller has to check
    // the pointer first.
    EXPECT_FALSE(save->deleteButton());
    EXPECT_DOUBLE_EQ(change->frame().height() - save->frame().height(),
                     PXMMarketWarningActionVW::kButtonHeight + PXMMarketWarningActionVW::kDeleteGap);
    EXPECT_EQ(save->mainButton()->titleLabel()->text(), BundleEx::localized("Deal_Warning_Save"));
    EXPECT_EQ(change->mainButton()->titleLabel()->text(), BundleEx::localized("Deal_Warning_Change"));
    std::vector<int64_t> reported;
    // Both bars report into one list, so the final comparison fixes the codes as well as their
    // order: 0 for save, 1 for change and 2 for delete.
    save->setOperationBlock([&reported](int64_t operation) { reported.push_back(operation); });
    change->setOperationBlock([&reported](int64_t operation) { reported.push_back(operation); });
    window->view()->addSubview(save);
    window->layoutIfNeeded();
    driver->tap(*save->mainButton());
    // The first bar leaves the window before the second enters; otherwise they could lie over each
    // other and a tap could reach the wrong one.
    save->removeFromSuperview();
    window->view()->addSubview(change);
    window->layoutIfNeeded();
    driver->tap(*change->mainButton());
    driver->tap(*change->deleteButton());
    EXPECT_EQ(reported, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(PXMMarketWarningViewsTest, TheManageBarCountsTheChosenSymbols) {
    const auto bar = PXMMarketWarningAllActionVW::create();
    const std::string word = BundleEx::localized("Btn_Delete");
    EXPECT_EQ(bar->deleteB()->titleLabel()->text(), word);
    bar->updateSelectCount(3);
    EXPECT_EQ(bar->deleteB()->titleLabel()->text(), word + "(3)");
    // A count of 0 drops the brackets instead of showing (0).
    bar->updateSelectCount(0);
    EXPECT_EQ(bar->deleteB()->titleLabel()->text(), word);
}

TEST_F(PXMMarketWarningViewsTest, TheFiredAlertPopUpIs248PointsWideOnNarrowAndWideScreens) {
    for (const double width : {375.0, 414.0}) {
        // The screen size is set before the pop-up is built, so a width derived from the screen
        // would differ between 375 and 414 and fail.
        ui::Screen::main().setPortraitSize({width, 812});
        auto fired = std::make_shared<PXMMarketWarningNotificationDTO>();
        fired->symbolCode = "EURUSD";
        const auto popup = PXMMarketWarningAT::viewWithModel(fired);
        EXPECT_DOUBLE_EQ(popup->frame().width(), PXMMarketWarningAT::kWidth) << width;
        EXPECT_EQ(popup->titleL()->text(), "EURUSD");
    }
}

TEST_F(PXMMarketWarningViewsTest, AMarqueeRestsThenScrollsLeftAndStartsAgain) {
    const auto marquee = ui::MarqueeLabel::create();
    marquee->setFrame({0, 0, 60, 30});
    marquee->setText("A reminder far longer than the sixty points of its view");
    window->view()->addSubview(marquee);
    window->layoutIfNeeded();
    // Nothing may have moved 100 ms before the pause ends; the 1100 ms that follow reach one
    // second past it.
    advance(ui::MarqueeLabel::kPauseMs - 100);
    EXPECT_EQ(marquee->scrollOffset(), 0);
    advance(1100);
    EXPECT_GT(marquee->scrollOffset(), 0);
    // The offset grows while the label's x goes negative, which makes the text run to the left.
    EXPECT_LT(marquee->label()->frame().x(), 0);
    // Past its whole width it starts again from the beginning.
    advance(60'000);
    advance(ui::MarqueeLabel::kStepMs);
    // One round is the label's width plus the gap. After a minute the offset has to be below that
    // again instead of growing on.
    EXPECT_LT(marquee->scrollOffset(), marquee->label()->frame().width() + ui::MarqueeLabel::kGap);

    // A text that fits into its view stays still, even after ten seconds.
    const auto fits = ui::MarqueeLabel::create();
    fits->setFrame({0, 0, 300, 30});
    fits->setText("Short");
    window->view()->addSubview(fits);
    advance(10'000);
    EXPECT_EQ(fits->scrollOffset(), 0);
}

// The category chips of all alerts: "All" first, then the categories the
// markets cached, or "All" alone before any category has loaded; the chips
// show their names.
TEST_F(PXMMarketWarningViewsTest, TheChipsAreAllThenTheCachedCategories) {
    const auto category = [](const char* code, const char* name) {
        auto made = std::make_shared<PXMCategorySymbolDTO>();
        made->categoryCode = code;
        made->categoryName = name;
        return made;
    };
    struct Case {
        const char* name;
        std::optional<PXMMarketManager::CategoryList> cached;
        std::vector<std::string> chips;
    };
    const Case cases[] = {
        {"nothing cached", std::nullopt, {"All"}},
        {"two cached", PXMMarketManager::CategoryList{category("FOREX", "Forex"), category("METAL", "Metals")},
         {"All", "Forex", "Metals"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is created after the cache is set, so it finds the categories of this case from
        // the start.
        PXMMarketManagerTestAccess::setCategories(c.cached);
        const auto top = PXMMarketWarningAllTopVW::create();
        window->view()->addSubview(top);
        window->layoutIfNeeded();
        top->chips()->layoutIfNeeded();
        std::vector<std::string> names;
        for (const auto& chip : top->dataSource()) names.push_back(chip->categoryName.value_or(""));
        EXPECT_EQ(names, c.chips);
        for (const auto& chip : c.chips) EXPECT_TRUE(isShown(chip)) << chip;
        // Pointers are compared here: the current chip has to be the very object at the front of
        // the list, not another one with the same name.
        EXPECT_EQ(top->currentModel(), top->dataSource().front()) << "All is chosen first";
        // Without this, isShown could find the "All" of the previous round's view and pass for the
        // wrong reason.
        top->removeFromSuperview();
    }
    // The cached categories belong to the manager and not to this test, so they are dropped before
    // another test can see them.
    PXMMarketManagerTestAccess::forget();
}

}  // namespace
