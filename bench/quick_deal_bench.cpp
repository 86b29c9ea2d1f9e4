// The quick order ticket under live quotes: a quote of the ticket's symbol
// with both the stop-loss and the take-profit rows switched on (the margin
// and both rows worked out again in decimals), and one frame of the order
// rows laid out and drawn at scale 3.
#include "BenchFrameTimes.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include "ui/graphics/GraphicsContext.h"
#include "ui/table/TableView.h"
#include "ui/view/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// A ticket object prepares an order form, its row controller and four bound cells, and both
// benchmarks feed it alternating quotes. A quote goes into the form first, and the rows are then
// told to update from it. The first benchmark times only that update; the second also lays the
// cells out in a plain view and renders them into a cairo bitmap. The ticket is built before each
// loop, so its setup is not measured.
constexpr double kWidth = 375;
// Exactly the height of the four cells stacked below: 100 + 100 + 115 + 115.
constexpr double kTableHeight = 430;

// A buy ticket on EURUSD with its detail in and both limit rows on, its rows
// bound to cells of a table.
struct Ticket {
    // Declared before the rows that are built on it, so it is destroyed after them; keep this
    // order.
    std::shared_ptr<PXMQuickDealForm> form;
    std::unique_ptr<PXMQuickDealRows> rows;
    std::shared_ptr<ui::TableView> table;
    std::vector<std::shared_ptr<ui::TableViewCell>> cells;

    Ticket() {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "EURUSD";
        form = std::make_shared<PXMQuickDealForm>(symbol, 0, "0.01", std::nullopt, std::nullopt, false, "new");
        const nlohmann::ordered_json detail{
            {"symbolCode", "EURUSD"},
            {"symbolTradeInfoDTO",
             {{"tickSize", "0.00001"}, {"priceScale", 5}, {"limitLevel", 20}, {"minVolume", "0.01"},
              {"maxVolume", "50"}, {"volumeSize", "0.01"}, {"volumeScale", 2}, {"volumeInterval", "0.01,0.1,1,5"},
              {"contractSize", "100000"}, {"initialMarginRate", "1"}, {"leverage", 100}, {"type", "FOREX"},
              {"marginAskExchangeRate", "1"}, {"marginBidExchangeRate", "1"}, {"profitAskExchangeRate", "1"},
              {"profitBidExchangeRate", "1"}, {"tradeOpen", true}}}};
        // The symbol detail goes in before the first quote, so that the tick size, contract size
        // and exchange rates are already known when a price arrives.
        form->setSymbolDetail(*PXMBaseDTO::modelWithJSON<PXMSymbolDetailNewDTO>(detail));
        form->applyQuote(quote("1.08520", "1.08500"));
        rows = std::make_unique<PXMQuickDealRows>(
            *form,
            std::vector<std::shared_ptr<PXMRowItemDTO>>{
                PXMRowItemDTO::rowWithCell<PXMMarketLotTVCL>(PXMQuickDealRows::kRowLots),
                PXMRowItemDTO::rowWithCell<PXMMarketMarginTVCL>(PXMQuickDealRows::kRowMargin),
                PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(PXMQuickDealRows::kRowStopLoss),
                PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(PXMQuickDealRows::kRowTakeProfit)},
            PXMQuickDealRows::Hooks{});
        // Both limits are switched on before any cell is requested, so the cells are bound with
        // the rows already on.
        form->setStopLossOn(true);
        form->setTakeProfitOn(true);
        table = std::make_shared<ui::TableView>(ui::Rect(0, 0, kWidth, kTableHeight), ui::TableViewStyle::plain);
        double top = 0;
        for (int row = 0; row < static_cast<int>(rows->rows().size()); ++row) {
            auto cell = rows->cellForRow(*table, row);
            // Follows the order of the row list above: lots and margin are 100 high, the two limit
            // rows 115. The tops are therefore 0, 100, 200 and 315; a row added or moved there
            // needs this test changed too.
            const double height = row < 2 ? 100 : 115;
            cell->setFrame(ui::Rect(0, top, kWidth, height));
            top += height;
            cells.push_back(std::move(cell));
        }
    }

    // Static, so that quotes can be made without a ticket, as both benchmarks do.
    static PXMLatestMarketDTO quote(const std::string& ask, const std::string& bid) {
        PXMLatestMarketDTO market;
        market.s = "EURUSD";
        market.a = ask;
        market.b = bid;
        return market;
    }
};

void BM_QuickDealQuoteWithBothLimits(benchmark::State& state) {
    Ticket ticket;
    // The two quotes lie five ticks apart with the same spread of 20 ticks, and both differ from
    // the ticket's opening quote, so every frame brings a changed price, the first included.
    const PXMLatestMarketDTO quotes[] = {Ticket::quote("1.08522", "1.08502"), Ticket::quote("1.08517", "1.08497")};
    BenchFrameTimes times;
    int tick = 0;
    for (auto _ : state) {
        times.start();
        // The form must take the quote before the rows update, or they would show the previous
        // price.
        ticket.form->applyQuote(quotes[tick & 1]);
        ticket.rows->updateSLTPCell();
        ticket.rows->updateLotsCell(false);
        times.stop();
        ++tick;
    }
    times.report(state);
    // kIsRate divides the count by the elapsed time, giving quotes per second.
    state.counters["quotes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuickDealQuoteWithBothLimits);

void BM_QuickDealRowsFrame(benchmark::State& state) {
    Ticket ticket;
    const auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, kWidth, kTableHeight));
    screen->setBackgroundColor(ui::Color::white());
    // The cells move from the ticket into a plain view and keep the frames set by the ticket, so
    // the table itself is not part of the drawn tree.
    for (const auto& cell : ticket.cells) screen->addSubview(cell);
    const double scale = ui::Renderer::kScreenScale;
    // The bitmap is sized in pixels: at scale 3 it is 1125 by 1290. The device scale set next lets
    // drawing continue in points; without it the rows would fill only the top left part.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth * scale),
                                                          static_cast<int>(kTableHeight * scale));
    cairo_surface_set_device_scale(surface, scale, scale);
    int tick = 0;
    for (auto _ : state) {
        ticket.form->applyQuote(Ticket::quote(tick & 1 ? "1.08522" : "1.08517", tick & 1 ? "1.08502" : "1.08497"));
        ticket.rows->updateSLTPCell();
        ticket.rows->updateLotsCell(false);
        screen->layoutIfNeeded();
        // A new cairo context each frame starts with a default clip and transform, so no drawing
        // state carries over. The bitmap is reused without clearing, because the screen's opaque
        // white background covers the previous frame.
        cairo_t* cr = cairo_create(surface);
        ui::GraphicsContext context(cr);
        cairo_destroy(cr);
        ui::Renderer(context).drawLayerInOwnSpace(*screen->layer());
        ++tick;
    }
    // The surface is a plain C handle with no owner object, so it has to be released by hand once
    // the loop ends.
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_QuickDealRowsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
