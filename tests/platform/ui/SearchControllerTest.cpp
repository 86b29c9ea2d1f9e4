/*
 * Runs one search from focus to cancel, with the controller's search bar in a visible window, and
 * checks what the owner hears. One object serves as both results updater and bar delegate, so
 * updates and cancel clicks are gathered together. The steps build on each other, and the list of
 * updates is compared once, after the cancel.
 */
#include "ui/controller/SearchController.h"

#include "ui/controller/SearchResultsUpdating.h"
#include "ui/controls/Button.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/SearchBarDelegate.h"
#include "ui/controls/TextField.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes what the search told its owner, as "state:text".
class SearchControllerTestOwner : public ui::SearchResultsUpdating, public ui::SearchBarDelegate {
public:
    void updateSearchResultsForSearchController(ui::SearchController& controller) override {
        // Reads the state at the moment of the call, so the final "inactive:" shows that the
        // search had ended and the text was already empty when the update went out.
        updates.push_back(std::string(controller.isActive() ? "active:" : "inactive:") + controller.searchBar()->text());
    }
    void searchBarCancelButtonClicked(ui::SearchBar&) override { ++cancels; }

    std::vector<std::string> updates;
    int cancels = 0;
};

// Focusing the field starts the search with the cancel button; each change
// of the text is told; cancel ends it, empties the text and lets the field go.
TEST(SearchControllerTest, FocusActivatesTypingUpdatesAndCancelEnds) {
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto owner = std::make_shared<SearchControllerTestOwner>();
    auto controller = ui::SearchController::create();
    controller->setSearchResultsUpdater(owner);
    const auto& bar = controller->searchBar();
    bar->setDelegate(owner);
    bar->setFrame({0, 0, 375, ui::SearchBar::kHeight});
    window->view()->addSubview(bar);
    EXPECT_FALSE(bar->showsCancelButton());

    ASSERT_TRUE(bar->searchTextField()->becomeFirstResponder());
    EXPECT_TRUE(controller->isActive());
    EXPECT_TRUE(bar->showsCancelButton());
    bar->searchTextField()->insertText("ha");
    bar->setText("har");
    // The frames are compared next, so the layout that makes room for the cancel button has to run
    // first.
    bar->layoutIfNeeded();
    EXPECT_LT(bar->searchTextField()->frame().maxX(), bar->cancelButton()->frame().x() + 1);

    bar->cancelButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(controller->isActive());
    EXPECT_EQ(bar->text(), "");
    EXPECT_FALSE(bar->searchTextField()->isFirstResponder());
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(owner->cancels, 1);
    // Cancelling changes both the text and the active state, yet yields one update, not two.
    EXPECT_EQ(owner->updates, (std::vector<std::string>{"active:", "active:ha", "active:har", "inactive:"}));

    controller->setActive(false);
    EXPECT_EQ(owner->updates.size(), 4u) << "no news when nothing changed";
}

}  // namespace
