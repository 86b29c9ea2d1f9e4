/*
 * Shows the version update alert over a root screen and checks its layout, its buttons and the
 * forced mode that leaves out the later button. A test builds a record, presents it, lets the
 * transition run out and then reads frames or taps through the event driver. Outcomes are read
 * from the popup the root presents, the number of dismiss block runs and the addresses the
 * application opened. The opened addresses and the language belong to the whole process, so they
 * are reset around each test.
 */
#include "../../Business/Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Info/BundleEx.h"
#include "Util/Version/PXMVersionAlertVW.h"
#include "Util/Version/PXMVersionUpdateManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/text/Font.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// Called without an argument it carries the download address; passing std::nullopt gives a record
// with no address at all.
PXMVersionDTO record(std::optional<std::string> url = "https://www.example.com/vexlin/download") {
    PXMVersionDTO version;
    version.currentVersion = "99.2.0";
    version.minVersion = "1.0.0";
    version.info = "1. Faster quotes\n2. Clearer order confirmation";
    version.url = std::move(url);
    return version;
}

// Compares by identity. The alert can own a button without having placed it in its view tree, so
// holding the pointer proves nothing about what shows.
bool isChild(const ui::View& parent, const std::shared_ptr<ui::View>& view) {
    return std::ranges::find(parent.subviews(), view) != parent.subviews().end();
}

class PXMVersionAlertVWTest : public PopupScreenFixture {
protected:
    // The language is fixed because the expected texts are English, such as "Update now".
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        app().clearOpenedURLs();
    }
    void TearDown() override {
        app().clearOpenedURLs();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    static ui::Application& app() { return ui::Application::shared(); }

    // Shows the alert over the screen and lets it settle, laid out.
    std::shared_ptr<PXMVersionAlertVW> present(const PXMVersionDTO& version, bool disableClose) {
        // The block holds a bare pointer to the fixture, so it may run only while the test object
        // lives.
        const auto alert =
            PXMVersionAlertVW::showVersionUpdateAlert(root, version, disableClose, [this] { ++dismissed; });
        settle();
        return alert;
    }
    // Layout is forced after the transition, so the frames a test reads are the final ones.
    void settle() {
        advance(kTransitionMs);
        window->layoutIfNeeded();
    }
    // False when nothing is presented, and also when another kind of controller or another popup
    // is.
    bool onScreen(const std::shared_ptr<PXMVersionAlertVW>& alert) const {
        const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(root->presentedViewController());
        return presenter && presenter->popupView() == alert;
    }

    // A count and not a flag, so a block that ran twice would show as 2.
    int dismissed = 0;
};

TEST_F(PXMVersionAlertVWTest, ShowsTheVersionItsNotesAndTwoButtonsStackedFromTheTop) {
    const auto alert = present(record(), false);
    ASSERT_TRUE(onScreen(alert));
    const double width = PXMVersionAlertVW::kWidth;
    EXPECT_DOUBLE_EQ(alert->frame().width(), width);

    EXPECT_EQ(alert->topBgImageView()->frame(), ui::Rect((width - 112) / 2, 20, 112, 93));

    const auto& title = alert->titleLable();
    EXPECT_EQ(title->text(), "Version V99.2.0");
    EXPECT_EQ(title->font(), ui::Font::system(18, ui::FontWeight::bold));
    // The image ends at 20 + 93 = 113, and a gap of 12 puts the title at 125.
    EXPECT_DOUBLE_EQ(title->frame().y(), 20 + 93 + 12);
    EXPECT_DOUBLE_EQ(title->frame().midX(), width / 2);

    const auto& heading = alert->subtitleLabel();
    EXPECT_EQ(heading->text(), "What's new:");
    EXPECT_EQ(heading->frame().x(), 15);
    EXPECT_DOUBLE_EQ(heading->frame().y(), title->frame().maxY() + 24);

    const auto& notes = alert->contentLable();
    EXPECT_EQ(notes->text(), "1. Faster quotes\n2. Clearer order confirmation");
    EXPECT_EQ(notes->numberOfLines(), 0);
    EXPECT_EQ(notes->frame().x(), 15);
    EXPECT_EQ(notes->frame().width(), width - 30);
    EXPECT_DOUBLE_EQ(notes->frame().y(), heading->frame().maxY() + 12);
    // Zero lines means no limit. One point is taken off the height of two lines to allow for
    // rounding; a single line would still fall short.
    EXPECT_GT(notes->frame().height(), 2 * ui::Font::system(13).lineHeight() - 1) << "both lines of the notes show";

    const auto& update = alert->updateButton();
    EXPECT_EQ(update->titleForState(ui::ControlState::normal), "Update now");
    EXPECT_EQ(update->frame(), ui::Rect((width - 240) / 2, notes->frame().maxY() + 24, 240, 42));

    const auto& later = alert->laterButton();
    ASSERT_TRUE(isChild(*alert, later));
    EXPECT_EQ(later->titleForState(ui::ControlState::normal), "Later");
    EXPECT_DOUBLE_EQ(later->frame().midX(), width / 2);
    EXPECT_DOUBLE_EQ(later->frame().y(), update->frame().maxY() + 12);
    EXPECT_DOUBLE_EQ(alert->frame().height(), later->frame().maxY() + 20) << "the alert is as high as its content";
}

TEST_F(PXMVersionAlertVWTest, TheDimmedBackgroundDoesNotCloseIt) {
    const auto alert = present(record(), false);
    driver->tapAt({5, 100});
    settle();
    EXPECT_TRUE(onScreen(alert));
    EXPECT_EQ(dismissed, 0);
}

TEST_F(PXMVersionAlertVWTest, LaterClosesTheAlertAndRunsTheDismissBlockOnce) {
    const auto alert = present(record(), false);
    driver->tap(*alert->laterButton());
    settle();
    EXPECT_FALSE(onScreen(alert));
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(app().openedURLs().empty());
    EXPECT_TRUE(tasks().empty());
}

TEST_F(PXMVersionAlertVWTest, UpdateOpensTheRecordsAddressThenClosesUnlessForced) {
    struct Case {
        const char* label;
        std::optional<std::string> url;
        bool disableClose;
        bool opened;
        bool closes;
    };
    // The two outcomes are independent: opened follows the address alone, closes is the opposite
    // of disableClose. The forced row with an address therefore opens it and still stays up.
    const Case cases[] = {
        {"an address, closable", "https://www.example.com/vexlin/download", false, true, true},
        {"an address, forced: stays up", "https://www.example.com/vexlin/download", true, true, false},
        {"no address: only closes", std::nullopt, false, false, true},
        {"no address, forced: nothing happens", std::nullopt, true, false, false},
        {"an address the system refuses still closes", "file:///etc/passwd", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dismissed = 0;
        app().clearOpenedURLs();
        const auto alert = present(record(c.url), c.disableClose);
        driver->tap(*alert->updateButton());
        settle();
        // The address is dereferenced only where opened is true, and those rows all have one.
        EXPECT_EQ(app().openedURLs(), c.opened ? std::vector<std::string>{*c.url} : std::vector<std::string>{});
        EXPECT_EQ(onScreen(alert), !c.closes);
        EXPECT_EQ(dismissed, c.closes ? 1 : 0);
        if (!c.closes) {
            // A forced alert only goes when the program takes it down.
            alert->doDismissAlertAndSheetView();
            // The next case presents from the same root, which has to be free again by then.
            settle();
        }
    }
}

TEST_F(PXMVersionAlertVWTest, AForcedAlertHasNoLaterButtonAndEndsWithTheUpdateButton) {
    const auto alert = present(record(), true);
    const auto& update = alert->updateButton();
    // A forced alert still hands out a later button object, so the test asks whether it is a child
    // and does not look for null.
    EXPECT_FALSE(isChild(*alert, alert->laterButton()));
    EXPECT_DOUBLE_EQ(alert->frame().height(), update->frame().maxY() + 20);
    alert->doDismissAlertAndSheetView();
    settle();
}

TEST_F(PXMVersionAlertVWTest, TheVersionCheckOffersANewerVersionInAClosableAlert) {
    PXMVersionUpdateManager::p_showVersionAlert(record(), root, std::nullopt);
    settle();
    // The check is called for its effect alone, so the alert has to be found through whatever the
    // root now presents.
    const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(root->presentedViewController());
    ASSERT_TRUE(presenter);
    const auto alert = std::dynamic_pointer_cast<PXMVersionAlertVW>(presenter->popupView());
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->disableClose());
    EXPECT_EQ(alert->titleLable()->text(), "Version V99.2.0");
    driver->tap(*alert->laterButton());
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
