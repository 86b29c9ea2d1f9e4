// Drawing a whole screen: every frame of an animation or a scrolling list
// redraws the phone's 375 x 812 points at three pixels a point.
#include <benchmark/benchmark.h>

#include "BenchKeptFrame.h"
#include "BenchSurface.h"

#include <memory>

#include "ui/animation/BasicAnimation.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

namespace {

using ui::Color;
using ui::Rect;
using ui::View;

constexpr int kCards = 10;
// Cards with a shadow, out of kCards.
constexpr int kShadowedCards = 3;

std::shared_ptr<View> addView(View& parent, Rect frame, const char* hex, double corner = 0) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(Color::fromHex(hex));
    view->layer()->setCornerRadius(corner);
    parent.addSubview(view);
    return view;
}

void addShadow(View& view, double radius, double opacity) {
    view.layer()->setShadowColor(Color::black());
    view.layer()->setShadowOpacity(opacity);
    view.layer()->setShadowOffset({0, 3});
    view.layer()->setShadowRadius(radius);
}

// A list screen: a gradient navigation bar, ten cards of a quote list (icon,
// texts, badge, chevron; rounded, bordered, three of them shadowed), a tab
// bar and a floating translucent button: about a hundred views.
std::shared_ptr<View> makeScreen(bool shadows, int& viewCount) {
    auto screen = std::make_shared<View>(Rect(0, 0, 375, 812));
    screen->setBackgroundColor(Color::fromHex("F2F3F5"));

    auto bar = addView(*screen, {0, 0, 375, 88}, "FFFFFF");
    auto gradient = std::make_shared<ui::GradientLayer>();
    gradient->setFrame({0, 0, 375, 88});
    gradient->setColors({*Color::fromHex("FF7A45"), *Color::fromHex("FF3B30")});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    bar->layer()->addSublayer(gradient);
    addView(*bar, {15, 52, 24, 24}, "FFFFFF", 12);
    addView(*bar, {130, 56, 115, 16}, "FFFFFF", 4);

    for (int i = 0; i < kCards; ++i) {
        auto card = addView(*screen, {15, 100.0 + i * 62, 345, 54}, "FFFFFF", 10);
        card->layer()->setBorderWidth(1);
        card->layer()->setBorderColor(*Color::fromHex("DBDADA"));
        if (shadows && i % (kCards / kShadowedCards) == 0 && i / (kCards / kShadowedCards) < kShadowedCards) {
            addShadow(*card, 5, 0.15);
        }
        auto icon = addView(*card, {12, 11, 32, 32}, "E8F0FE", 16);
        icon->setClipsToBounds(true);
        addView(*icon, {8, 8, 16, 16}, "2F80ED", 3);
        addView(*card, {56, 12, 120, 12}, "1F2329", 3);
        addView(*card, {56, 32, 80, 10}, "8F959E", 3);
        addView(*card, {220, 14, 70, 14}, "00B578", 3);
        addView(*card, {296, 17, 28, 20}, "FFEDE8", 10)->layer()->setBorderWidth(1);
        addView(*card, {330, 22, 6, 10}, "C9CDD4", 1);
    }

    auto tabs = addView(*screen, {0, 729, 375, 83}, "FFFFFF");
    tabs->layer()->setBorderWidth(0.5);
    tabs->layer()->setBorderColor(*Color::fromHex("E5E6EB"));
    for (int i = 0; i < 5; ++i) {
        auto item = addView(*tabs, {i * 75.0 + 25, 8, 25, 25}, i == 0 ? "FF3B30" : "8F959E", 6);
        addView(*tabs, {i * 75.0 + 17, 38, 41, 8}, "8F959E", 2);
        item->setAlpha(i == 0 ? 1 : 0.8);
    }

    auto floating = addView(*screen, {300, 650, 56, 56}, "FF3B30", 28);
    floating->setAlpha(0.9);
    if (shadows) addShadow(*floating, 8, 0.3);
    addView(*floating, {26, 16, 4, 24}, "FFFFFF", 2);
    addView(*floating, {16, 26, 24, 4}, "FFFFFF", 2);

    viewCount = 0;
    std::function<void(const View&)> count = [&](const View& v) {
        ++viewCount;
        for (const auto& sub : v.subviews()) count(*sub);
    };
    count(*screen);
    return screen;
}

void renderScreen(benchmark::State& state, bool shadows) {
    int views = 0;
    const auto screen = makeScreen(shadows, views);
    BenchSurface surface(screen->bounds().size);
    for (auto _ : state) surface.draw(*screen);
    state.counters["views"] = views;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderScreen(benchmark::State& state) { renderScreen(state, true); }
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMillisecond);

void BM_RenderScreenWithoutShadows(benchmark::State& state) { renderScreen(state, false); }
BENCHMARK(BM_RenderScreenWithoutShadows)->Unit(benchmark::kMillisecond);

// Every card sliding and fading at once: each frame draws presentation copies,
// drawn whole (0) or through a host's kept picture (1), where the cards are
// painted from pictures of them.
void BM_RenderScreenWhileAnimating(benchmark::State& state) {
    int views = 0;
    const auto screen = makeScreen(true, views);
    // On the real clock: each frame finds every card somewhere else, mostly
    // between pixels.
    for (const auto& card : screen->subviews()) {
        ui::BasicAnimation slide("position.x");
        slide.byValue = 300.0;
        slide.duration = 1;
        slide.repeatCount = ui::Animation::kInfinity;
        slide.autoreverses = true;
        card->layer()->addAnimation(slide, "slide");
        ui::BasicAnimation fade("opacity");
        fade.fromValue = 0.5;
        fade.duration = 0.7;
        fade.repeatCount = ui::Animation::kInfinity;
        fade.autoreverses = true;
        card->layer()->addAnimation(fade, "fade");
    }
    BenchSurface surface(screen->bounds().size);
    BenchKeptFrame kept(screen);
    const bool whole = state.range(0) == 0;
    double repainted = 0;
    for (auto _ : state) {
        if (whole) surface.draw(*screen);
        else repainted += kept.draw();
    }
    state.counters["views"] = views;
    // The share of the screen's pixels a kept picture repaints a frame.
    const double screenPixels = 375 * 812 * ui::Renderer::kScreenScale * ui::Renderer::kScreenScale;
    if (!whole) state.counters["repainted"] = repainted / screenPixels / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_ms"] = 4;
}
BENCHMARK(BM_RenderScreenWhileAnimating)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A snapshot makes a new bitmap and an image of it each time.
void BM_SnapshotScreen(benchmark::State& state) {
    int views = 0;
    const auto screen = makeScreen(true, views);
    for (auto _ : state) benchmark::DoNotOptimize(ui::Renderer::snapshot(*screen));
    state.counters["views"] = views;
}
BENCHMARK(BM_SnapshotScreen)->Unit(benchmark::kMillisecond);

}  // namespace
