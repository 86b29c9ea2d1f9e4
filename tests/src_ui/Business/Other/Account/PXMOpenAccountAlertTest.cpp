/*
 * Shows the two open-account alerts of the account manager and checks by real taps which button
 * runs the completion. The two free functions give both alerts one signature, so a single table
 * can drive them. The fixture's show presents an alert on root, lets the transition finish and
 * hands back the front task as the alert. Each test then taps a button by index and lets the
 * closing transition run before it looks at the task list.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Service = PXMMetaTraderACTManager;
using Show = std::function<void(const std::shared_ptr<ui::ViewController>&, Service::Dismissal)>;

void showCompletion(const std::shared_ptr<ui::ViewController>& parent, Service::Dismissal completion) {
    Service::shardManager().p_showCompletionOpenInfoAlert(parent, std::move(completion));
}
void showReplaceDemo(const std::shared_ptr<ui::ViewController>& parent, Service::Dismissal completion) {
    Service::shardManager().p_showReplaceDemoAccountAlert(parent, std::move(completion));
}

class PXMOpenAccountAlertTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is set through a static call and outlives the fixture object, so it is
        // cleared here before the base teardown.
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // Returns null when no task is waiting or the front one is not a PXMAlertVW, so callers assert
    // on the result first. Layout is forced after the transition so that frames are current when a
    // button is tapped.
    std::shared_ptr<PXMAlertVW> show(const Show& operation, Service::Dismissal completion) {
        operation(root, std::move(completion));
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return tasks().empty() ? nullptr : std::dynamic_pointer_cast<PXMAlertVW>(tasks().front());
    }
};

// Both alerts ask the user to complete the opening information: Cancel only
// closes, the primary button closes and completes.
TEST_F(PXMOpenAccountAlertTest, OnlyTheCompleteButtonRunsTheCompletion) {
    struct Case {
        const char* name;
        Show operation;
        bool tapComplete;
        int completions;
    };
    const Case cases[] = {
        {"completion alert, cancel", showCompletion, false, 0},
        {"completion alert, complete", showCompletion, true, 1},
        {"replace-demo alert, cancel", showReplaceDemo, false, 0},
        {"replace-demo alert, complete", showReplaceDemo, true, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Declared inside the loop so that each row counts from zero; the lambda holds it by
        // reference.
        int completions = 0;
        const auto alert = show(test.operation, [&] { ++completions; });
        ASSERT_NE(alert, nullptr);
        EXPECT_FALSE(alert->title().has_value()) << "no title";
        EXPECT_EQ(alert->content(), BundleEx::localized("Open_Account_Alert_CompletionContent"));
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "Cancel") << "side by side, in the order given";
        EXPECT_FALSE(alert->actions()[0]->isPrimary());
        EXPECT_EQ(alert->actions()[1]->title(), BundleEx::localized("Open_Account_Alert_Btn_Complete"));
        EXPECT_TRUE(alert->actions()[1]->isPrimary());

        // Index 0 is Cancel and index 1 the primary button, the order checked just above.
        ASSERT_TRUE(driver->tap(*alert->buttons().at(test.tapComplete ? 1 : 0)));
        advance(kTransitionMs);
        EXPECT_TRUE(tasks().empty()) << "either button closes the alert";
        EXPECT_EQ(completions, test.completions);
    }
}

TEST_F(PXMOpenAccountAlertTest, WithoutACompletionTheCompleteButtonOnlyCloses) {
    // A null completion has to be skipped by the button's handler, while the alert must still
    // close.
    const auto alert = show(showCompletion, nullptr);
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(driver->tap(*alert->buttons().at(1)));
    advance(kTransitionMs);
    EXPECT_TRUE(tasks().empty());
}

}  // namespace
