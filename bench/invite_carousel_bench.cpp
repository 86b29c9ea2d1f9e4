// One tick of the inviter page's reward broadcast while the page scrolls:
// the strip moved a point, the pills in view laid out again and the
// header's top with the strip drawn at the phone's scale of 3. The ticker
// runs 50 times a second, so a tick must leave room in a 16 ms frame for
// the scrolling page.
#include "BenchFrameTimes.h"
#include "BenchSurface.h"

#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleVW.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/collection/CollectionView.h"
#include "ui/window/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCarouselBenchEntries = 20;
constexpr int kCarouselBenchScale = 3;

std::vector<PXMEnticeRewardFlowDTO> carouselBenchEntries() {
    std::vector<PXMEnticeRewardFlowDTO> entries;
    for (int i = 0; i < kCarouselBenchEntries; ++i) {
        PXMEnticeRewardFlowDTO entry;
        entry.nickname = "Trader " + std::to_string(i);
        entry.mobile = "4477009001" + std::to_string(10 + i);
        entry.money = std::to_string(5 + i) + ".50";
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Target: every tick under 4 ms at scale 3.
void BM_InviteCarouselTick(benchmark::State& state) {
    const auto clock = std::make_shared<core::ManualClock>();
    core::RunLoop::main().useClock(clock);
    {
        const auto window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        const auto carousel = PXMEnticeCycleVW::create();
        carousel->setFrame({0, 200, window->bounds().width(), 24});
        window->view()->addSubview(carousel);
        carousel->setRewardFlows(carouselBenchEntries());
        window->layoutIfNeeded();
        BenchSurface surface(carousel->bounds().size, kCarouselBenchScale);
        BenchFrameTimes times;
        for (auto _ : state) {
            times.start();
            clock->advance(PXMEnticeCycleVW::kTickMs);
            window->layoutIfNeeded();
            surface.draw(*carousel);
            times.stop();
        }
        benchmark::DoNotOptimize(carousel->collection()->contentOffset());
        times.report(state);
        state.counters["target_ms"] = 4;
    }
    core::RunLoop::main().useRealClock();
}
BENCHMARK(BM_InviteCarouselTick)->Unit(benchmark::kMillisecond);

}  // namespace
