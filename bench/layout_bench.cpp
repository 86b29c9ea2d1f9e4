// The constraint layout on a screen's worth of views: 100 cards down a
// 375-point screen, each with a title and a value beside it, 300 constrained
// views in all; laid out the first time, and again after one spacing changes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/View.h"

namespace {

using ui::LayoutConstraint;
using ui::Rect;
using ui::Size;
using ui::View;

constexpr int kCardCount = 100;

// Content of a fixed size, as a one-line label's.
class ContentView : public View {
public:
    explicit ContentView(Size content) : content_(content) {}
    Size intrinsicContentSize() const override { return content_; }

private:
    Size content_;
};

std::shared_ptr<View> addConstrained(View& parent, std::shared_ptr<View> view) {
    ui::setTranslatesAutoresizingMaskIntoConstraints(*view, false);
    parent.addSubview(view);
    return view;
}

struct Screen {
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::shared_ptr<LayoutConstraint> firstSpacing;
};

// A card inset 15 from the screen's sides below the one before; inside, a
// title at its left, a value at its right, the card as tall as the title.
void addCard(Screen& screen, View* above, int index) {
    View& root = *screen.root;
    auto card = addConstrained(root, std::make_shared<View>());
    auto title = addConstrained(*card, std::make_shared<ContentView>(Size{120.0 + index % 7 * 10, 20}));
    auto value = addConstrained(*card, std::make_shared<ContentView>(Size{80, 18}));
    auto spacing = above ? ui::topAnchor(*card).constraintEqualTo(ui::bottomAnchor(*above), 8)
                         : ui::topAnchor(*card).constraintEqualTo(ui::topAnchor(root), 8);
    if (!above) screen.firstSpacing = spacing;
    LayoutConstraint::activate({
        spacing,
        ui::leftAnchor(*card).constraintEqualTo(ui::leftAnchor(root), 15),
        ui::rightAnchor(*card).constraintEqualTo(ui::rightAnchor(root), -15),
        ui::leftAnchor(*title).constraintEqualTo(ui::leftAnchor(*card), 12),
        ui::topAnchor(*title).constraintEqualTo(ui::topAnchor(*card), 10),
        ui::bottomAnchor(*card).constraintEqualTo(ui::bottomAnchor(*title), 10),
        ui::rightAnchor(*value).constraintEqualTo(ui::rightAnchor(*card), -12),
        ui::centerYAnchor(*value).constraintEqualTo(ui::centerYAnchor(*title)),
        ui::rightAnchor(*title).constraintLessThanOrEqualTo(ui::leftAnchor(*value), -8),
    });
}

Screen buildScreen() {
    Screen screen;
    View* above = nullptr;
    for (int i = 0; i < kCardCount; ++i) {
        addCard(screen, above, i);
        above = screen.root->subviews().back().get();
    }
    return screen;
}

void BM_LayoutFirstPass(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Screen screen = buildScreen();
        state.ResumeTiming();
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
        state.PauseTiming();
        screen = Screen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayoutFirstPass)->Unit(benchmark::kMillisecond);

void BM_LayoutAfterOneConstantChange(benchmark::State& state) {
    Screen screen = buildScreen();
    screen.root->layoutIfNeeded();
    double spacing = 8;
    for (auto _ : state) {
        spacing = spacing == 8 ? 12 : 8;
        screen.firstSpacing->setConstant(spacing);
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    }
}
BENCHMARK(BM_LayoutAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

// A self-sizing cell measured as a table measures each row.
void BM_LayoutFittingSizeOfACell(benchmark::State& state) {
    auto content = std::make_shared<View>(Rect(0, 0, 320, 44));
    auto title = addConstrained(*content, std::make_shared<ContentView>(Size{150, 20}));
    auto detail = addConstrained(*content, std::make_shared<ContentView>(Size{200, 36}));
    LayoutConstraint::activate({
        ui::leftAnchor(*title).constraintEqualTo(ui::leftAnchor(*content), 15),
        ui::topAnchor(*title).constraintEqualTo(ui::topAnchor(*content), 10),
        ui::leftAnchor(*detail).constraintEqualTo(ui::leftAnchor(*title)),
        ui::topAnchor(*detail).constraintEqualTo(ui::bottomAnchor(*title), 4),
        ui::bottomAnchor(*detail).constraintEqualTo(ui::bottomAnchor(*content), -10),
    });
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::systemLayoutSizeFittingSize(*content, {375, 0}, ui::LayoutPriority::required,
                                                                 ui::LayoutPriority::fittingSizeLevel));
    }
}
BENCHMARK(BM_LayoutFittingSizeOfACell)->Unit(benchmark::kMicrosecond);

}  // namespace
