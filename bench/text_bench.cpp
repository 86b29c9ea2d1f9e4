// Text measurement and drawing: screens measure every label they lay out, and quote rows
// re-measure their prices on every tick.
#include <benchmark/benchmark.h>

#include <string>

#include <cairo.h>

#include "ui/text/TextLayout.h"

namespace {

using ui::AttributedString;
using ui::Font;
using ui::TextLayout;

// 40 characters, as a label of a quote row.
const std::string kLabel = "EUR/USD Bid 1.08423 Ask 1.08431 +0.12% 2";

const std::string kParagraph =
    "Deposits reach your trading account within a few minutes; bank transfers may take up to "
    "three working days depending on your bank and the currency you send.";

void BM_MeasureLabel(benchmark::State& state) {
    const AttributedString text(kLabel, {.font = Font::system(15)});
    for (auto _ : state) {
        const TextLayout layout(text, {TextLayout::unlimited, TextLayout::unlimited}, 1,
                                ui::LineBreakMode::truncatingTail);
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureLabel);

// A new text every time, with the attributed string built in the loop, as a ticking price.
void BM_MeasureTickingLabel(benchmark::State& state) {
    const Font font = *Font::named("Roboto-Medium", 14);
    std::string text = kLabel;
    int tick = 0;
    for (auto _ : state) {
        text[17] = static_cast<char>('0' + tick++ % 10);
        const TextLayout layout(AttributedString(text, {.font = font}), {375, TextLayout::unlimited}, 1,
                                ui::LineBreakMode::truncatingTail);
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureTickingLabel);

// Too wide for its 200 points: laid out again with the ellipsis.
void BM_MeasureTruncatedLabel(benchmark::State& state) {
    const AttributedString text(kLabel, {.font = Font::system(15)});
    for (auto _ : state) {
        const TextLayout layout(text, {200, TextLayout::unlimited}, 1, ui::LineBreakMode::truncatingTail);
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureTruncatedLabel);

void BM_MeasureWrappedParagraph(benchmark::State& state) {
    const AttributedString text(kParagraph, {.font = Font::system(13),
                                             .paragraphStyle = ui::ParagraphStyle{
                                                 .alignment = ui::TextAlignment::justified, .lineSpacing = 3}});
    for (auto _ : state) {
        const TextLayout layout(text, {275, TextLayout::unlimited});
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureWrappedParagraph);

// Drawing a measured label at the screen's scale of 3.
void BM_DrawLabel(benchmark::State& state) {
    const TextLayout layout(AttributedString(kLabel, {.font = Font::system(15)}));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 375 * 3, 30 * 3);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 3, 3);
    for (auto _ : state) layout.draw(cr, {10, 5});
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLabel);

}  // namespace
