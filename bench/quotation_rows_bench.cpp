// The quotation rows under live quotes: a quote merged into its symbol and
// the visible row bound again, per row style; one frame of a Markets
// watchlist of ten rows where one price changed, drawn by repainting what
// changed and, beside it, whole; and one frame of a scrolling list (layout
// and drawing at scale 3) in the custom-columns and grid styles, drawn whole
// and through the kept picture of a host.
#include "BenchKeptFrame.h"
#include "BenchSurface.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"


#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::shared_ptr<PXMSymbolDTO> sampleSymbol(int index) {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "SYM" + std::to_string(index);
    symbol->desc = "Symbol " + std::to_string(index);
    symbol->priceScale = 5;
    symbol->tickSize = "0.00001";
    symbol->yc = "1.08000";
    symbol->selectKlineCache = nlohmann::ordered_json::array();
    for (int i = 0; i < 60; ++i) {
        symbol->selectKlineCache.push_back({{"c", std::to_string(1.08 + 0.001 * std::sin((i + index) / 6.0))}});
    }
    symbol->syncAsk("1.08012", "1.08000", true);
    return symbol;
}

// One quote after another for a visible row: merged, then the row bound again.
template <class Row>
void rebind(benchmark::State& state) {
    const auto row = PXMBaseTVCL::create<Row>(ui::TableViewCellStyle::standard, "");
    row->setFrame(ui::Rect(0, 0, 375, Row::tableViewRowHeight()));
    const auto symbol = sampleSymbol(0);
    const std::string bids[] = {"1.08010", "1.07990"};
    const std::string asks[] = {"1.08022", "1.08002"};
    int tick = 0;
    for (auto _ : state) {
        symbol->syncAsk(asks[tick & 1], bids[tick & 1]);
        row->setSymbolModel(symbol);
        ++tick;
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RebindColumnsRow(benchmark::State& state) { rebind<PXMSymbolListTVCL>(state); }
BENCHMARK(BM_RebindColumnsRow);
void BM_RebindChangeRow(benchmark::State& state) { rebind<PXMSymbolListStyleChangeCL>(state); }
BENCHMARK(BM_RebindChangeRow);
void BM_RebindLineRow(benchmark::State& state) { rebind<PXMSymbolListStyleLineCL>(state); }
BENCHMARK(BM_RebindLineRow);

// How a frame is drawn: the whole screen into a bitmap, or through the kept
// picture of a host, repainting what changed.
enum class Drawing { whole, changed };

// One quote after another re-prices the fourth row of a watchlist of ten,
// and the frame is drawn.
void priceFrame(benchmark::State& state, Drawing drawing) {
    const auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
    screen->setBackgroundColor(ui::Color::white());
    std::vector<std::shared_ptr<PXMSymbolDTO>> symbols;
    std::vector<std::shared_ptr<PXMSymbolListTVCL>> rows;
    const double rowHeight = PXMSymbolListTVCL::tableViewRowHeight();
    for (int i = 0; i < 10; ++i) {
        symbols.push_back(sampleSymbol(i));
        auto row = PXMBaseTVCL::create<PXMSymbolListTVCL>(ui::TableViewCellStyle::standard, "");
        row->setFrame(ui::Rect(0, 88 + i * rowHeight, 375, rowHeight));
        row->setSymbolModel(symbols.back());
        screen->addSubview(row);
        rows.push_back(row);
    }
    screen->layoutIfNeeded();
    BenchKeptFrame kept(screen);
    BenchSurface whole(screen->bounds().size);
    kept.draw();
    const std::string bids[] = {"1.08010", "1.07990"};
    const std::string asks[] = {"1.08022", "1.08002"};
    int tick = 0;
    double repainted = 0;
    for (auto _ : state) {
        symbols[3]->syncAsk(asks[tick & 1], bids[tick & 1]);
        rows[3]->setSymbolModel(symbols[3]);
        screen->layoutIfNeeded();
        if (drawing == Drawing::whole) {
            whole.draw(*screen);
        } else {
            repainted += kept.draw();
        }
        ++tick;
    }
    state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max(tick, 1));
    state.counters["target_ms"] = 0.5;
}

void BM_WatchlistPriceFrame(benchmark::State& state) { priceFrame(state, Drawing::changed); }
BENCHMARK(BM_WatchlistPriceFrame)->Unit(benchmark::kMillisecond);
void BM_WatchlistPriceFrameWhole(benchmark::State& state) { priceFrame(state, Drawing::whole); }
BENCHMARK(BM_WatchlistPriceFrameWhole)->Unit(benchmark::kMillisecond);

// A phone screen of rows, moved by a few points each frame, laid out and drawn.
void scrollFrame(benchmark::State& state, const std::vector<std::shared_ptr<ui::View>>& rows, double rowHeight,
                 Drawing drawing) {
    const auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
    screen->setBackgroundColor(ui::Color::white());
    for (const auto& row : rows) screen->addSubview(row);
    BenchSurface surface(screen->bounds().size);
    BenchKeptFrame kept(screen);
    double offset = 0;
    double repainted = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        offset = std::fmod(offset + 7, rowHeight);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->setFrame(ui::Rect(0, static_cast<double>(i) * rowHeight - offset, 375, rowHeight));
        }
        screen->layoutIfNeeded();
        if (drawing == Drawing::whole) surface.draw(*screen);
        else repainted += kept.draw();
        ++frames;
    }
    state.counters["repainted_px_per_frame"] = repainted / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

std::vector<std::shared_ptr<ui::View>> columnsRows() {
    std::vector<std::shared_ptr<ui::View>> rows;
    for (int i = 0; i < 13; ++i) {
        auto row = PXMBaseTVCL::create<PXMSymbolListTVCL>(ui::TableViewCellStyle::standard, "");
        row->setSymbolModel(sampleSymbol(i));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<ui::View>> gridRows() {
    std::vector<std::shared_ptr<ui::View>> rows;
    for (int i = 0; i < 7; ++i) {
        auto row = PXMBaseTVCL::create<PXMSymbolListStyleGridCL>(ui::TableViewCellStyle::standard, "");
        row->setSymbolArray(PXMSymbolListStyleGridCL::SymbolList{sampleSymbol(3 * i), sampleSymbol(3 * i + 1),
                                                                 sampleSymbol(3 * i + 2)});
        rows.push_back(row);
    }
    return rows;
}

void BM_ScrollColumnsList(benchmark::State& state) {
    scrollFrame(state, columnsRows(), PXMSymbolListTVCL::tableViewRowHeight(), Drawing::whole);
}
BENCHMARK(BM_ScrollColumnsList)->Unit(benchmark::kMillisecond);
void BM_ScrollColumnsListKeptPicture(benchmark::State& state) {
    scrollFrame(state, columnsRows(), PXMSymbolListTVCL::tableViewRowHeight(), Drawing::changed);
}
BENCHMARK(BM_ScrollColumnsListKeptPicture)->Unit(benchmark::kMillisecond);

void BM_ScrollGridList(benchmark::State& state) {
    scrollFrame(state, gridRows(), PXMSymbolListStyleGridCL::tableViewRowHeight(), Drawing::whole);
}
BENCHMARK(BM_ScrollGridList)->Unit(benchmark::kMillisecond);
void BM_ScrollGridListKeptPicture(benchmark::State& state) {
    scrollFrame(state, gridRows(), PXMSymbolListStyleGridCL::tableViewRowHeight(), Drawing::changed);
}
BENCHMARK(BM_ScrollGridListKeptPicture)->Unit(benchmark::kMillisecond);

}  // namespace
