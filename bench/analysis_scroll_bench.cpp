// One frame of the Community tab's analysis list scrolling: the list moved
// on by a finger's step, its self-sizing rows laid out and the whole screen
// drawn at scale 3, as a window draws each frame (target: under 8 ms). The
// list shows a cached page of 20 items of differing lengths, so nothing
// waits for the network.
#include "BenchFrameTimes.h"
#include "BenchSurface.h"
#include "Business/Home/DTO/PXMMarketAssessDTO.h"
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Info/PXMCacheManager.h"
#include "core/Paths.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const ui::Size kAnalysisBenchScreen{375, 812};
constexpr double kAnalysisBenchStep = 23;

// The pattern is a writable string because mkdtemp puts the unique name over its X characters in
// place. The folder exists on return; if it could not be made, the path is empty.
std::filesystem::path analysisBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-analysis-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Fills the cache with rows of four text lengths, five rows of each: index 0 has the opening
// sentence alone and index 3 has three more after it. The times step back an hour per row, so the
// newest comes first.
void cacheAnalysisPage() {
    std::vector<PXMMarketAssessDTO> items(20);
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto& item = items[index];
        item.id = static_cast<int64_t>(index + 1);
        item.name = index % 2 == 0 ? "XAUUSD" : "EURUSD";
        item.predictDirection = index % 3 == 1 ? "DOWN" : "UP";
        item.createTime = std::to_string(1700000000000 - static_cast<int64_t>(index) * 3600000);
        item.pageviews = 120 + static_cast<int64_t>(index) * 17;
        item.support = 11 + static_cast<int64_t>(index % 9);
        item.subscribeStatus = "DISABLE";
        std::string content = "Gold holds above its rising trend line; buyers defend every dip.";
        for (std::size_t more = 0; more < index % 4; ++more) content += " A close over the week's high opens the way.";
        item.content = content;
    }
    PXMCacheManager::sharedManager().cacheArray(items, PXMCacheTypeDiscoverAnalysisList);
}

// The setup order matters: the root moves to the scratch folder before the page is cached, and the
// page is cached before the controller that shows it is created.
void BM_AnalysisListScrollingFrameLaidOutAndDrawn(benchmark::State& state) {
    const auto folder = analysisBenchFolder();
    core::Paths::setRootOverride(folder);
    cacheAnalysisPage();
    const auto list = std::make_shared<PXMMainpageAssessVC>();
    const auto& view = list->view();
    view->setFrame(ui::Rect{{0, 0}, kAnalysisBenchScreen});
    view->layoutIfNeeded();
    const auto table = list->tableView();
    // A list without rows would still give a time, and a flattering one, so the run ends with an
    // error instead.
    if (!table || list->dataSourceArray().empty()) {
        state.SkipWithError("the analysis list built no rows from its cache");
        return;
    }
    // The furthest offset that still fills the screen: content 2000 high gives 1188. Content
    // shorter than the screen gives 0, not a negative end.
    const double end = std::max(0.0, table->contentSize().height - kAnalysisBenchScreen.height);
    BenchSurface surface(kAnalysisBenchScreen);
    BenchFrameTimes times;
    double offset = 0;
    double step = kAnalysisBenchStep;
    for (auto _ : state) {
        // The list turns round at either end instead of jumping, so frames stay one step apart.
        // With an end of 100, offset 92 would go to 115, so the step becomes -23 and the next
        // offset is 69.
        if (offset + step > end || offset + step < 0) step = -step;
        offset += step;
        times.start();
        table->setContentOffset({0, offset});
        view->layoutIfNeeded();
        surface.draw(*view);
        times.stop();
        benchmark::DoNotOptimize(table->contentOffset());
    }
    times.report(state);
    state.SetItemsProcessed(state.iterations());
    // The cache is emptied while the root is still the scratch folder; only then is the override
    // lifted and the folder deleted. With the error code passed, a failed removal is ignored
    // instead of thrown.
    PXMCacheManager::sharedManager().clear();
    core::Paths::setRootOverride({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_AnalysisListScrollingFrameLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
