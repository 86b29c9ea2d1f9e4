// One frame of the Home tab scrolling: the page's main list moved on by a
// finger's step, laid out and the whole screen drawn at scale 3, as a window
// draws each frame (target: under 8 ms). The screen shows every row from a
// cached copy: three notices, eight menu entries, three banners, a page of
// profit posts and seven hot trades, so nothing waits for the network.
#include "BenchFrameTimes.h"
#include "BenchSurface.h"
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "Business/Home/DTO/PXMMainpageNoticeDTO.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Info/PXMCacheManager.h"
#include "core/Paths.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const ui::Size kHomeScreenSize{375, 812};
constexpr double kHomeScrollStep = 23;

// The benchmark keeps the client's cache in a folder of its own, never in the user's.
std::filesystem::path homeBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-home-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

void cacheHomeLists() {
    auto& cache = PXMCacheManager::sharedManager();
    std::vector<PXMMainpageNoticeDTO> notices(3);
    for (std::size_t i = 0; i < notices.size(); ++i) notices[i].title = "Market hours change for holiday " + std::to_string(i);
    cache.cacheArray(notices, PXMCacheTypeHomeNotice);
    std::vector<PXMCommonMenuDTO> menus(8);
    for (std::size_t i = 0; i < menus.size(); ++i) menus[i].menuName = "Entry " + std::to_string(i);
    cache.cacheArray(menus, PXMCacheTypeHomeMenu);
    cache.cacheArray(std::vector<PXMBannerDTO>(3), PXMCacheTypeHomeBanner);
    std::vector<PXMProfitPostDTO> posts(20);
    for (auto& post : posts) {
        post.nickname = "Trader";
        post.symbol = "XAUUSD";
        post.openDirection = "BUY";
        post.volume = "0.50";
        post.profit = "128.40";
    }
    cache.cacheArray(posts, PXMCacheTypeHomeProfitPost);
    std::vector<PXMHotTradeSymbolDTO> hot(7);
    for (std::size_t i = 0; i < hot.size(); ++i) {
        hot[i].symbolCode = "SYM" + std::to_string(i);
        hot[i].desc = "Symbol " + std::to_string(i);
        hot[i].bid = "1.08512";
        hot[i].ask = "1.08520";
        hot[i].yc = "1.08000";
        hot[i].priceScale = 5;
        hot[i].hotLevel = static_cast<int64_t>(i % 4);
    }
    cache.cacheArray(hot, PXMCacheTypeHomeHotTrades);
}

void BM_HomeScrollingFrameLaidOutAndDrawn(benchmark::State& state) {
    const auto folder = homeBenchFolder();
    core::Paths::setRootOverride(folder);
    cacheHomeLists();
    const auto home = std::make_shared<PXMMainpageVC>();
    const auto& view = home->view();
    view->setFrame(ui::Rect{{0, 0}, kHomeScreenSize});
    view->layoutIfNeeded();
    const auto list = home->mainTableView();
    if (!list) {
        state.SkipWithError("the Home screen built no rows from its cache");
        return;
    }
    const double end = std::max(0.0, list->contentSize().height - kHomeScreenSize.height);
    BenchSurface surface(kHomeScreenSize);
    BenchFrameTimes times;
    double offset = 0;
    double step = kHomeScrollStep;
    for (auto _ : state) {
        if (offset + step > end || offset + step < 0) step = -step;
        offset += step;
        times.start();
        list->setContentOffset({0, offset});
        view->layoutIfNeeded();
        surface.draw(*view);
        times.stop();
        benchmark::DoNotOptimize(list->contentOffset());
    }
    times.report(state);
    state.SetItemsProcessed(state.iterations());
    PXMCacheManager::sharedManager().clear();
    core::Paths::setRootOverride({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_HomeScrollingFrameLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
