/*
 * Attaches a callback to single view instances and checks that it runs after the view's own
 * layoutSubviews. The callback belongs to one view: others stay without one, an empty function
 * removes it, and it does not outlive its view. Layout is forced through layOut, so the number of
 * runs is known exactly.
 */
#include "Extension/UIView+LayoutSubviewsCallback.h"

#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Places its one subview in its right half, as a view class of its own would.
class HalvesView : public ui::View {
public:
    HalvesView() : ui::View(ui::Rect{0, 0, 200, 50}) { addSubview(std::make_shared<ui::View>()); }
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        subviews().front()->setFrame({bounds().size.width / 2, 0, bounds().size.width / 2, bounds().size.height});
    }
};

// Marking the view first matters: layoutIfNeeded alone does nothing for a view whose layout is up
// to date.
void layOut(ui::View& view) {
    view.setNeedsLayout();
    view.layoutIfNeeded();
}

TEST(UIViewLayoutSubviewsCallbackTest, RunsAfterTheViewsOwnLayoutWhateverItsClass) {
    const auto halves = std::make_shared<HalvesView>();
    std::vector<double> placedAt;
    // Records where the subview stands at the time of the call. Run before the view's own layout,
    // the callback would see the old position.
    setLayoutSubviewsCallback(halves, [&](ui::View& view) { placedAt.push_back(view.subviews().front()->frame().origin.x); });
    const auto label = std::make_shared<ui::Label>();
    int labelLayouts = 0;
    setLayoutSubviewsCallback(label, [&](ui::View&) { ++labelLayouts; });
    const auto plain = std::make_shared<ui::View>();

    layOut(*halves);
    // Widening from 200 to 300 moves the half line from 100 to 150, which gives the two recorded
    // values.
    halves->setFrame({0, 0, 300, 50});
    layOut(*halves);
    layOut(*label);
    layOut(*plain);

    EXPECT_EQ(placedAt, (std::vector<double>{100, 150})) << "the callback sees the frames the view has just set";
    EXPECT_EQ(labelLayouts, 1);
    EXPECT_FALSE(layoutSubviewsCallback(*plain));
}

TEST(UIViewLayoutSubviewsCallbackTest, RemovedOrOrphanedCallbacksNoLongerRun) {
    auto view = std::make_shared<ui::View>();
    int calls = 0;
    setLayoutSubviewsCallback(view, [&](ui::View&) { ++calls; });
    layOut(*view);
    setLayoutSubviewsCallback(view, {});
    layOut(*view);
    EXPECT_EQ(calls, 1);

    setLayoutSubviewsCallback(view, [&](ui::View&) { ++calls; });
    view.reset();
    // A new view, perhaps at the released one's address, starts without one.
    const auto next = std::make_shared<ui::View>();
    layOut(*next);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(layoutSubviewsCallback(*next));
}

TEST(UIViewLayoutSubviewsCallbackTest, ACallbackMayReplaceItselfWhileRunning) {
    const auto view = std::make_shared<ui::View>();
    std::vector<int> runs;
    // The callback needs a shared pointer to its own view to set the next one, and holds it weakly
    // so that it does not keep the view alive.
    setLayoutSubviewsCallback(view, [&, weakView = std::weak_ptr<ui::View>(view)](ui::View&) {
        runs.push_back(1);
        // This is the last statement, so no capture of the running callback is used after it has
        // been replaced. The new one waits for the next layout, hence one run of each.
        setLayoutSubviewsCallback(weakView.lock(), [&](ui::View&) { runs.push_back(2); });
    });
    layOut(*view);
    layOut(*view);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
}

}  // namespace
