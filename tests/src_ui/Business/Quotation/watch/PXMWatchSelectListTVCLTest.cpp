/*
 * Checks the row that adds a symbol to the watch list or removes it while searching. The row
 * doesn't change its star itself: a tap reports the wanted state through the select block and
 * disables the button, and onWatchStatusChanged brings the answer that enables it again. The
 * fixture plays the owner by collecting the requests in asked, and the tests give the answers. The
 * marking of the searched text is read back from the colour runs of the labels.
 */
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"
#include "src_ui/Business/Quotation/QuotationRowFixture.h"

#include "Extension/UIButton+Loading.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class PXMWatchSelectListTVCLTest : public QuotationRowFixture {
protected:
    void SetUp() override {
        QuotationRowFixture::SetUp();
        row = PXMBaseTVCL::create<PXMWatchSelectListTVCL>(ui::TableViewCellStyle::standard, "");
        show(row, 60);
        // Each request is kept as the symbol's code and the wanted state, so a test can check both
        // what was asked and how often. A missing symbol or code is recorded as empty text.
        row->setSelectBlock([this](const auto& symbol, bool select) {
            asked.emplace_back(symbol ? symbol->symbolCode.value_or("") : "", select);
        });
    }
    // The UTF-16 ranges of the text in the main colour.
    static std::vector<std::pair<std::size_t, std::size_t>> marked(const ui::Label& label) {
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        // attributedText() answers a copy: it must outlive the loop.
        const ui::AttributedString text = label.attributedText();
        // Each run in the main colour gives its own pair of start and length, so a match split
        // into two runs would show up as two ranges.
        for (const auto& run : text.runs()) {
            if (run.attributes.foregroundColor == PXMThemeManager::sharedManager().mainColor) {
                ranges.emplace_back(run.range.location, run.range.length);
            }
        }
        return ranges;
    }

    std::shared_ptr<PXMWatchSelectListTVCL> row;
    std::vector<std::pair<std::string, bool>> asked;
};

TEST_F(PXMWatchSelectListTVCLTest, TheSearchedTextIsPickedOutInTheCodeAndTheDescription) {
    using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
    struct Case {
        const char* name;
        const char* code;
        const char* desc;
        std::optional<std::string> search;
        Ranges inCode;
        Ranges inDesc;
    };
    // Ranges are start and length: "usd" begins at index 3 of EURUSD, giving {3, 3}, and "vs do"
    // at index 5 of "Euro vs Dollar", giving {5, 5}. The search text isn't split into words, so
    // "eur usd" finds nothing.
    const Case cases[] = {
        {"lower case finds upper case letters", "EURUSD", "Euro vs Dollar", "usd", {{3, 3}}, {}},
        {"only the first occurrence", "USDUSD", "usd and usd", "usd", {{0, 3}}, {{0, 3}}},
        {"two words only as a whole", "EURUSD", "Euro vs Dollar", "eur usd", {}, {}},
        {"two words found whole", "EURUSD", "Euro vs Dollar", "vs do", {}, {{5, 5}}},
        {"no match", "XAUUSD", "Gold", "oil", {}, {}},
        {"no search text", "EURUSD", "Euro", std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = symbol(c.code, "1", "2");
        record->desc = c.desc;
        // The same row serves all the cases, so a case without a match also shows that the marks
        // of the one before are cleared.
        row->setSymbolModel(record, false, c.search);
        EXPECT_EQ(row->nameLabel()->text(), c.code);
        EXPECT_EQ(row->descLabel()->text(), c.desc);
        EXPECT_EQ(marked(*row->nameLabel()), c.inCode);
        EXPECT_EQ(marked(*row->descLabel()), c.inDesc);
    }
}

TEST_F(PXMWatchSelectListTVCLTest, TheToggleWaitsDisabledForTheOwnersAnswer) {
    row->setSymbolModel(symbol("EURUSD", "1", "2"), false);
    ASSERT_TRUE(driver->tap(*row->checkButton()));
    // The request carries the state wanted, not the current one: the star is off, so the tap asks
    // for true.
    ASSERT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"EURUSD", true}}));
    EXPECT_FALSE(row->checkButton()->isEnabled());
    // The star does not change before the answer.
    EXPECT_FALSE(row->checkButton()->isSelected());
    // A second tap is impossible while it waits.
    driver->tap(*row->checkButton());
    EXPECT_EQ(asked.size(), 1u);

    row->onWatchStatusChanged(true);
    EXPECT_TRUE(row->checkButton()->isEnabled());
    EXPECT_TRUE(row->checkButton()->isSelected());
    ASSERT_TRUE(driver->tap(*row->checkButton()));
    // The star is on now, so the same tap asks for false.
    EXPECT_EQ(asked.back(), (std::pair<std::string, bool>{"EURUSD", false}));
    // A refused change answers the state from before.
    row->onWatchStatusChanged(true);
    EXPECT_TRUE(row->checkButton()->isSelected());
}

TEST_F(PXMWatchSelectListTVCLTest, ReuseEnablesTheToggleWithTheNewRecordsState) {
    row->setSymbolModel(symbol("EURUSD", "1", "2"), false);
    ASSERT_TRUE(driver->tap(*row->checkButton()));
    ASSERT_FALSE(row->checkButton()->isEnabled());
    // The waiting button also carries the setting that shows loading while it is disabled.
    EXPECT_TRUE(isShowLoadingWhenDisabled(*row->checkButton()));

    // No answer came for EURUSD. Setting a new record has to end the wait by itself, or the reused
    // row would stay disabled.
    row->setSymbolModel(symbol("XAUUSD", "1", "2"), true, "xau");
    EXPECT_TRUE(row->checkButton()->isEnabled());
    EXPECT_TRUE(row->checkButton()->isSelected());
    EXPECT_EQ(row->symbolModel()->symbolCode, "XAUUSD");
}

}  // namespace
