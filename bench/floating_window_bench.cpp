// The floating quote windows: a quote frame that reaches five windows, one of
// them of the quote's symbol, which redraws its text and colour; and each
// frame of the spread that grows a page out of a window (the mask's path at
// that moment and the darkening backdrop, drawn at the phone's scale of 3).
#include "BenchQuoteFrame.h"
#include "BenchFrameTimes.h"
#include "BenchSurface.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "net/StompDecoder.h"
#include "net/StompFrame.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFloatingBenchCodes[] = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "BTCUSD"};
constexpr int kFloatingBenchFrames = 1000;
constexpr int kFloatingBenchScale = 3;
// One frame of a 60 Hz display.
constexpr int64_t kFloatingBenchFrameMs = 16;

std::vector<std::string> floatingBenchFrames() {
    std::vector<std::string> frames;
    for (int i = 0; i < kFloatingBenchFrames; ++i) {
        // Every quote is of the third window's symbol, its bid above and below the close in turn.
        const std::string bid = "1.0" + std::to_string(7900 + i % 200);
        const std::string body = R"({"s":"USDJPY","t":1767225600000,"a":"1.09000","b":")" + bid + R"("})";
        frames.push_back(benchQuoteFrame(i, body));
    }
    return frames;
}

// Target: at least 100000 frames a second on one core, p99 under 1 ms.
void BM_QuoteFrameReachesFiveFloatingWindows(benchmark::State& state) {
    const auto feed = PXMMarketSocketTestAccess::create();
    std::vector<std::shared_ptr<PXMHoverWindowVW>> windows;
    double y = 104;
    for (const char* code : kFloatingBenchCodes) {
        auto record = std::make_shared<PXMHoverWindowDTO>();
        record->symbolCode = code;
        record->price = "1.08000";
        record->yc = "1.08000";
        record->frame = ui::Rect(320, y, PXMHoverWindowManager::kWidth, PXMHoverWindowManager::kWidth);
        y += 95;
        windows.push_back(PXMHoverWindowVW::initWithModel(record, {}));
        feed->addDelegate(windows.back());
    }
    const auto frames = floatingBenchFrames();
    net::StompDecoder decoder;
    BenchFrameTimes times;
    std::size_t next = 0;
    for (auto _ : state) {
        times.start();
        for (auto& event : decoder.feed(frames[next]))
            PXMMarketSocketTestAccess::receiveQuotation(*feed, event.frame.body);
        times.stop();
        next = (next + 1) % frames.size();
    }
    benchmark::DoNotOptimize(windows[2]->contentL()->text());
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}
BENCHMARK(BM_QuoteFrameReachesFiveFloatingWindows);

// A page of a few blocks of colour and text, as a quote detail page shows.
std::shared_ptr<PXMBaseVC> floatingBenchPage() {
    auto page = std::make_shared<PXMBaseVC>();
    page->setHidesBottomBarWhenPushed(true);
    for (int i = 0; i < 12; ++i) {
        auto label = std::make_shared<ui::Label>();
        label->setFrame(ui::Rect(16, 100 + i * 56, 343, 44));
        label->setText("EURUSD 1.0845" + std::to_string(i));
        label->setBackgroundColor(ui::Color::rgb255(240, 244, 255));
        page->view()->addSubview(label);
    }
    return page;
}

// Target: every frame under 8 ms at scale 3.
void BM_FloatingWindowSpreadFrame(benchmark::State& state) {
    const auto clock = std::make_shared<core::ManualClock>();
    core::RunLoop::main().useClock(clock);
    {
        const auto window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        const auto manager = PXMHoverWindowManager::create(window);
        const auto navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({floatingBenchPage()}, false);
        window->setRootViewController(navigation);
        const auto page = floatingBenchPage();
        PXMSymbolDTO symbol;
        symbol.symbolCode = "EURUSD";
        symbol.bid = "1.08456";
        symbol.yc = "1.08000";
        manager->addFloatingWindow(symbol, page);
        manager->setCurrentFloatingWindowView(manager->floatingWindowViewWithSymbolCode("EURUSD"));
        clock->advance(1000);
        window->layoutIfNeeded();
        BenchSurface surface(window->bounds().size, kFloatingBenchScale);
        BenchFrameTimes times;
        const auto spread = [&] {
            manager->pushAnimation(*navigation, page);
            navigation->setDelegate(nullptr);
        };
        spread();
        for (auto _ : state) {
            if (navigation->topViewController() == page && !page->view()->layer()->mask()) {
                state.PauseTiming();
                navigation->popViewController(false);
                clock->advance(1000);
                spread();
                state.ResumeTiming();
            }
            times.start();
            clock->advance(kFloatingBenchFrameMs);
            window->layoutIfNeeded();
            surface.draw(*window->view());
            times.stop();
        }
        times.report(state);
        state.counters["target_ms"] = 8;
    }
    core::RunLoop::main().useRealClock();
}
BENCHMARK(BM_FloatingWindowSpreadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
