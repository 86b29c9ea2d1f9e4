/*
 * Presents alerts and sheets over a root screen in a window, taps their buttons through the driver
 * and steps the clock past the modal transition. Actions made by the fixture's helper write their
 * title to the shared log when they run, with a suffix if the root still presents something at
 * that moment. One log entry therefore tells both which handler ran and whether the alert had
 * already gone.
 */
#include "WindowFixture.h"

#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::AlertAction;
using ui::AlertActionStyle;
using ui::AlertController;
using ui::AlertControllerStyle;
using Log = std::vector<std::string>;

// The transition's length in milliseconds plus 50 ms of slack, so a single advance by this amount
// goes past the end of a presentation or a dismissal.
constexpr int64_t kModalMs = static_cast<int64_t>(ui::ViewController::kModalTransitionDuration * 1000) + 50;

class AlertControllerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        root = screen("A");
        show(root);
    }

    std::shared_ptr<AlertAction> action(const std::string& title, AlertActionStyle style) {
        // The title is captured by value because the handler runs long after this call returns.
        // The root and the log are reached through the fixture when the handler runs, not when the
        // action is made.
        return std::make_shared<AlertAction>(title, style, [this, title](AlertAction&) {
            log.push_back(title + (root->presentedViewController() ? " (alert still up)" : ""));
        });
    }

    // The buttons' titles, left to right and then top to bottom.
    static std::vector<std::string> buttonOrder(AlertController& alert) {
        // Sorting by position on screen makes the result independent of the order in which
        // actions() lists them. Each button's own origin is converted to a space that all the
        // buttons share, as origins relative to different parents could not be compared.
        std::vector<std::pair<ui::Point, std::string>> placed;
        for (const auto& a : alert.actions()) {
            const auto button = alert.buttonForAction(*a);
            placed.emplace_back(button->convertPointTo({}, nullptr), a->title());
        }
        // Only buttons with exactly equal y count as one row, where x then decides; a row has to
        // be laid out on one line for this to read left to right.
        std::ranges::sort(placed, [](const auto& l, const auto& r) {
            return l.first.y != r.first.y ? l.first.y < r.first.y : l.first.x < r.first.x;
        });
        std::vector<std::string> titles;
        for (const auto& [point, title] : placed) titles.push_back(title);
        return titles;
    }

    std::shared_ptr<LoggingScreen> root;
};

// One row of the placement table: the actions in the order they are added, and the titles in the
// order they should read on screen.
struct OrderCase {
    const char* label;
    AlertControllerStyle style;
    std::vector<std::pair<std::string, AlertActionStyle>> actions;
    std::vector<std::string> shown;
};

TEST_F(AlertControllerTest, ActionsTakeThePlacesTheirStylesGive) {
    const OrderCase cases[] = {
        {"two on an alert, side by side with cancel on the left",
         AlertControllerStyle::alert,
         {{"Delete", AlertActionStyle::destructive}, {"Cancel", AlertActionStyle::cancel}},
         {"Cancel", "Delete"}},
        {"three on an alert stack with cancel last",
         AlertControllerStyle::alert,
         {{"Cancel", AlertActionStyle::cancel}, {"Buy", AlertActionStyle::defaultStyle},
          {"Sell", AlertActionStyle::defaultStyle}},
         {"Buy", "Sell", "Cancel"}},
        {"a sheet puts cancel at the bottom",
         AlertControllerStyle::actionSheet,
         {{"Cancel", AlertActionStyle::cancel}, {"Camera", AlertActionStyle::defaultStyle}},
         {"Camera", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto alert = std::make_shared<AlertController>("Title", "Message", c.style);
        for (const auto& [title, style] : c.actions) alert->addAction(action(title, style));
        root->presentViewController(alert, false);
        // The buttons' positions are read right after this without a clock step, so the layout has
        // to be brought up to date here.
        window->layoutIfNeeded();
        EXPECT_EQ(buttonOrder(*alert), c.shown);
        // Frees the root to present the next case's alert; without animation there is no
        // transition to wait for.
        alert->dismissViewController(false);
    }
}

TEST_F(AlertControllerTest, TappingAnActionDismissesFirstThenRunsIt) {
    auto alert = std::make_shared<AlertController>("Close position?", std::nullopt, AlertControllerStyle::alert);
    alert->addAction(action("Cancel", AlertActionStyle::cancel));
    alert->addAction(action("Close", AlertActionStyle::destructive));
    root->presentViewController(alert, true);
    advance(kModalMs);
    // Forgets entries made while the screens were being shown, so that the log can be compared
    // whole below.
    log.clear();

    EXPECT_TRUE(driver->tap(*alert->buttonForAction(*alert->actions()[1])));
    EXPECT_TRUE(log.empty()) << "the handler waits for the alert to go";
    advance(kModalMs);
    // The bare title proves the order: had the root still been presenting the alert, the entry
    // would carry the suffix.
    EXPECT_EQ(log, Log{"Close"});
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(root->view()->superview(), window->view()) << "the alert covered the screen without removing it";
}

TEST_F(AlertControllerTest, RefusesWhatItCannotShow) {
    // Refusals are silent. The sheet takes no text field, and the second cancel action is dropped,
    // which leaves one action.
    auto sheet = std::make_shared<AlertController>(std::nullopt, std::nullopt, AlertControllerStyle::actionSheet);
    sheet->addTextField();
    sheet->addAction(action("Cancel", AlertActionStyle::cancel));
    sheet->addAction(action("Cancel again", AlertActionStyle::cancel));
    EXPECT_TRUE(sheet->textFields().empty());
    EXPECT_EQ(sheet->actions().size(), 1u);
}

TEST_F(AlertControllerTest, FirstTextFieldTakesTheKeyboard) {
    auto alert = std::make_shared<AlertController>("Rename", std::nullopt, AlertControllerStyle::alert);
    alert->addTextField([](ui::TextField& field) { field.setPlaceholder("Name"); });
    alert->addTextField();
    std::string entered;
    // The alert is captured by reference because a captured shared pointer would let the alert,
    // its action and the handler keep one another alive. The handler runs after the dismissal, so
    // the field must still hold its text by then.
    alert->addAction(std::make_shared<AlertAction>("OK", AlertActionStyle::defaultStyle,
                                                   [&](AlertAction&) { entered = alert->textFields()[0]->text(); }));
    root->presentViewController(alert, false);
    EXPECT_EQ(alert->textFields()[0]->placeholder(), "Name");
    // Without animation the focus is already in place when presenting returns, before any clock
    // step.
    EXPECT_TRUE(alert->textFields()[0]->isFirstResponder());

    // The text is given to the window, not to a field, so it reaches the first field only through
    // the first responder.
    EXPECT_TRUE(window->insertText("Gold"));
    driver->tap(*alert->buttonForAction(*alert->actions()[0]));
    advance(kModalMs);
    EXPECT_EQ(entered, "Gold");
}

}  // namespace
