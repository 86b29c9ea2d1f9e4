/*
 * Shows one gold quote in a header 375 wide and checks the texts, the place of the two price boxes
 * and which part of the header answers a tap. SetUp builds the header and hooks its tap block to a
 * counter, which the tap test sets back to zero before each tap.
 */
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMHorizonQuotaitonHeaderVW.h"
#include "Info/BundleEx.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

namespace {

class PXMHorizonQuotaitonHeaderVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        header = PXMHorizonQuotaitonHeaderVW::initWithFrame(ui::Rect(0, 100, 375, 50));
        header->onSymbolTapBlock = [this] { ++taps; };
        window->view()->addSubview(header);
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "XAUUSD";
        symbol->desc = "Gold";
        symbol->bid = "2034.56";
        symbol->ask = "2034.61";
        header->setSymbolModel(symbol);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    std::shared_ptr<PXMHorizonQuotaitonHeaderVW> header;
    int taps = 0;
};

TEST_F(PXMHorizonQuotaitonHeaderVWTest, ShowsTheRecordInItsBoxes) {
    EXPECT_EQ(header->codeLabael()->text(), "XAUUSD");
    EXPECT_EQ(header->nameLabel()->text(), "Gold");
    EXPECT_EQ(header->upView()->valueLabel()->text(), "2034.56");
    EXPECT_EQ(header->downView()->valueLabel()->text(), "2034.61");
    // The left 120 points stay free for the code and name and the last 50 for whatever follows the
    // boxes; the two boxes share what lies between in equal widths.
    EXPECT_NEAR(header->upView()->frame().minX(), 120, 1e-6);
    EXPECT_NEAR(header->upView()->frame().size.width, header->downView()->frame().size.width, 1e-6);
    EXPECT_NEAR(header->downView()->frame().maxX(), 375 - 50, 1e-6);
}

TEST_F(PXMHorizonQuotaitonHeaderVWTest, OnlyATapLeftOfTheBuyBoxAsksForAnotherSymbol) {
    struct Case {
        double x;
        int taps;
    };
    // The first box starts at 120, so 110 still counts and 130 no longer does. The y of 125 is the
    // middle of the header, which spans 100 to 150.
    for (const Case& c : {Case{20, 1}, Case{110, 1}, Case{130, 0}, Case{300, 0}}) {
        SCOPED_TRACE(c.x);
        taps = 0;
        driver->tapAt(ui::Point{c.x, 125});
        advance(500);
        EXPECT_EQ(taps, c.taps);
    }
}

}  // namespace
