/*
 * Drives the language page inside a navigation controller in the test window and watches which row
 * is ticked, which language is selected and whether Save is enabled. The language is stored first,
 * then show() builds the page and lets it settle, so the page starts from what is stored. Rows are
 * chosen by calling the table delegate method directly, without a simulated touch.
 */
#include "Business/User/Setting/VC/PXMLanguagePreferencesVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kStoredLanguageKey = "appLanguage";

class PXMLanguagePreferencesVCTest : public KeyWindowTest {
protected:
    void TearDown() override {
        // Both language holders are put back before the base teardown, since tests here store
        // languages that would otherwise carry over to the next test.
        PXMLocalized::sharedInstance().setLanguage("en");
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    std::shared_ptr<PXMLanguagePreferencesVC> show() {
        const auto page = std::make_shared<PXMLanguagePreferencesVC>();
        const auto navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({page}, false);
        window->setRootViewController(navigation);
        // Time moves on, queued main-loop work runs, and only then is layout done, so
        // visibleCells() has rows to read.
        advance(500);
        core::RunLoop::main().drain();
        window->layoutIfNeeded();
        return page;
    }
    // Reads cells on screen only; a ticked row scrolled out of view would not be listed.
    static std::vector<std::string> tickedNames(PXMLanguagePreferencesVC& page) {
        std::vector<std::string> ticked;
        for (const auto& cell : page.tableView()->visibleCells()) {
            if (cell->accessoryType() == ui::TableViewCellAccessoryType::checkmark) ticked.push_back(cell->textLabel()->text());
        }
        return ticked;
    }
};

// The stored language is ticked and Save starts on; ticking another language
// keeps it on, ticking the stored one again turns it off.
TEST_F(PXMLanguagePreferencesVCTest, SaveIsOnExactlyForAnotherLanguage) {
    PXMLocalized::sharedInstance().setLanguage("en");
    const auto page = show();
    ASSERT_EQ(page->languages().size(), 13u);
    EXPECT_EQ(tickedNames(*page), (std::vector<std::string>{"English"}));
    EXPECT_TRUE(page->saveButton()->isEnabled());
    auto& table = *page->tableView();
    // Row 6 is Deutsch, row 0 English; the order of the list matters to these calls.
    page->didSelectRowAtIndexPath(table, ui::IndexPath::indexPathForRow(6, 0));
    EXPECT_EQ(page->selectLanguage(), "de");
    EXPECT_EQ(tickedNames(*page), (std::vector<std::string>{"Deutsch"}));
    EXPECT_TRUE(page->saveButton()->isEnabled());
    page->didSelectRowAtIndexPath(table, ui::IndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(page->saveButton()->isEnabled());
}

// A stored language outside the thirteen ticks no row.
TEST_F(PXMLanguagePreferencesVCTest, AnUnknownStoredLanguageTicksNoRow) {
    // Written straight to the defaults under the page's key, before show(), so the page meets a
    // code its list lacks.
    core::UserDefaults::standard().setString("fr", kStoredLanguageKey);
    const auto page = show();
    EXPECT_TRUE(tickedNames(*page).empty());
    EXPECT_EQ(page->selectLanguage(), "fr");
}

}  // namespace
