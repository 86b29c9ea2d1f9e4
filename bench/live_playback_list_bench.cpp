// The live page's replays list scrolling: 20 rows with their covers (in the
// picture cache, as after the first showing), one frame = a new offset, the
// rows laid out and the list drawn at scale 3, whole or through a host's
// kept picture. A frame must stay under 8 ms.
#include "BenchKeptFrame.h"
#include "BenchSurface.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "Business/Other/Live/VC/PXMLiveStreamListVC.h"
#include "Extension/UIImage+PureColor.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/table/TableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kLiveBenchRows = 20;
constexpr double kLiveBenchScale = 3;
constexpr double kLiveBenchHeight = 600;

void BM_LivePlaybackListScrollFrame(benchmark::State& state) {
    auto list = std::make_shared<PXMLiveStreamListVC>();
    list->view()->setFrame({0, 0, 375, kLiveBenchHeight});
    std::vector<PXMResponseResult::Record> records;
    for (int index = 0; index < kLiveBenchRows; ++index) {
        auto playback = std::make_shared<PXMLiveStreamPlaybackDTO>();
        playback->id = 5001 + index;
        playback->title = "Market review " + std::to_string(index + 1) + ": gold, the dollar and the week ahead";
        playback->pageviews = 1000 + 17 * index;
        playback->liveTime = std::to_string(1797796800000 - index * 86400000LL);
        playback->coverImage = "https://bench.vexlin.test/cover-" + std::to_string(index % 4) + ".png";
        ui::ImageDownloader::shared().storeImage(
            zt_imageWithPureColor(ui::Color::rgb255(40 + 40 * (index % 4), 80, 140), ui::Size{480, 246}),
            *playback->coverImage, ui::ImageCacheType::memory);
        records.push_back(playback);
    }
    list->setRecords(records, false);
    list->view()->layoutIfNeeded();
    BenchSurface surface(list->view()->bounds().size, kLiveBenchScale);
    BenchKeptFrame kept(list->view(), kLiveBenchScale);
    // 0 draws each frame whole; 1 through a host's kept picture.
    const bool whole = state.range(0) == 0;
    const double maxOffset = kLiveBenchRows * 100 - kLiveBenchHeight;
    double offset = 0;
    double repainted = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        offset = offset >= maxOffset ? 0 : std::min(maxOffset, offset + 37);
        list->tableView()->setContentOffset({0, offset});
        list->view()->layoutIfNeeded();
        list->tableView()->layoutIfNeeded();
        if (whole) surface.draw(*list->view());
        else repainted += kept.draw();
        ++frames;
    }
    state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["target_ms"] = 8;
}
BENCHMARK(BM_LivePlaybackListScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
