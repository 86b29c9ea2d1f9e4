// The first animation after the animations have rested for a while, as at
// start: the run loop's clock counts from the machine's start, and the
// animation frames keep their rhythm from that zero until a display link
// starts one of its own. Each iteration moves the clock on by the rest (one
// day, thirty days) and runs a view's fade of a tenth of a second to its end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/view/View.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr double kFadeSeconds = 0.1;
constexpr std::int64_t kFadeMs = 120;

void BM_FirstAnimationAfterARest(benchmark::State& state) {
    const std::int64_t restMs = state.range(0) * kDayMs;
    const auto clock = std::make_shared<core::ManualClock>();
    core::RunLoop::main().useClock(clock);
    {
        const auto view = std::make_shared<ui::View>(ui::Rect(0, 0, 100, 100));
        bool finished = false;
        for (auto _ : state) {
            clock->advance(restMs);
            finished = false;
            ui::View::animate(
                kFadeSeconds, [&] { view->setAlpha(view->alpha() > 0.5 ? 0 : 1); },
                [&finished](bool) { finished = true; });
            clock->advance(kFadeMs);
        }
        if (!finished) state.SkipWithError("the fade did not end");
        state.counters["target_ms"] = 1;
    }
    core::RunLoop::main().useRealClock();
}
// Days the animations rested.
BENCHMARK(BM_FirstAnimationAfterARest)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
