// The window host's present: a frame of a quote list in which one price
// row changed, against the full present of the whole screen and against
// the same change under a dialog that hides the row, in one run.
// Each frame repaints the kept picture where it changed, makes the tiles
// that change reached anew, builds GTK's tree of nodes and draws what the
// tree changed into a window-sized picture, as GTK's cairo renderer does.
#include <benchmark/benchmark.h>

#include "host/RetainedFrame.h"
#include "host/RootViewSurface.h"
#include "host/TiledPicture.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::View;

constexpr int kRows = 14;
constexpr double kPriceRowHeight = 52;

// A Markets list: rows of a name, a price and a change under a bar.
struct QuoteList {
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::vector<std::shared_ptr<ui::Label>> prices;

    QuoteList() {
        root->setBackgroundColor(ui::Color::white());
        auto bar = std::make_shared<View>(Rect(0, 0, 375, 88));
        bar->setBackgroundColor(ui::Color::fromHex("1F2329"));
        root->addSubview(bar);
        for (int i = 0; i < kRows; ++i) {
            auto row = std::make_shared<View>(Rect(0, 88 + i * kPriceRowHeight, 375, kPriceRowHeight));
            row->setBackgroundColor(ui::Color::fromHex(i % 2 ? "FFFFFF" : "F7F8FA"));
            auto name = std::make_shared<ui::Label>(Rect(15, 16, 120, 20));
            name->setText("EURUSD " + std::to_string(i));
            row->addSubview(name);
            auto price = std::make_shared<ui::Label>(Rect(180, 16, 90, 20));
            price->setText("1.08" + std::to_string(10 + i));
            row->addSubview(price);
            prices.push_back(price);
            auto change = std::make_shared<ui::Label>(Rect(290, 16, 70, 20));
            change->setText("+0.12%");
            row->addSubview(change);
            root->addSubview(row);
        }
    }
};

// The host's present on a display of one pixel a point, as the virtual display's.
class Presenter {
public:
    explicit Presenter(std::shared_ptr<View> root)
        : surface_(std::move(root)),
          frame_(surface_.size(), 1),
          tiles_(cairo_image_surface_get_width(frame_.surface()), cairo_image_surface_get_height(frame_.surface())),
          window_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tiles_.width(), tiles_.height())) {
        present(false);
    }
    ~Presenter() { cairo_surface_destroy(window_); }

    // Answers the tiles made anew.
    int present(bool whole) {
        host::DamageTracker::Damage damage = frame_.update(surface_);
        if (whole) damage = {{Rect(0, 0, tiles_.width(), tiles_.height())}, true};
        tiles_.invalidate(damage);
        const int made = tiles_.refresh(frame_.surface());
        GtkSnapshot* snapshot = gtk_snapshot_new();
        tiles_.append(snapshot, 1);
        GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
        cairo_t* cr = cairo_create(window_);
        // GTK draws only where the tree changed: the tiles made anew.
        if (!damage.whole) {
            for (const Rect& pixels : damage.pixels) {
                constexpr double side = host::TiledPicture::kTileSide;
                const double left = std::floor(pixels.minX() / side) * side;
                const double top = std::floor(pixels.minY() / side) * side;
                cairo_rectangle(cr, left, top, std::ceil(pixels.maxX() / side) * side - left,
                                std::ceil(pixels.maxY() / side) * side - top);
            }
            cairo_clip(cr);
        }
        if (node) gsk_render_node_draw(node, cr);
        cairo_destroy(cr);
        if (node) gsk_render_node_unref(node);
        return made;
    }

private:
    host::RootViewSurface surface_;
    host::RetainedFrame frame_;
    host::TiledPicture tiles_;
    cairo_surface_t* window_;
};

void present(benchmark::State& state, bool whole, bool underDialog = false) {
    QuoteList list;
    if (underDialog) {
        // A rounded dialog over the rows, dimming the screen around it.
        auto dim = std::make_shared<View>(list.root->bounds());
        dim->setBackgroundColor(ui::Color::black().withAlpha(0.4));
        list.root->addSubview(dim);
        auto dialog = std::make_shared<View>(Rect(30, 160, 315, 207.5));
        dialog->setBackgroundColor(ui::Color::white());
        dialog->layer()->setCornerRadius(13);
        list.root->addSubview(dialog);
    }
    Presenter presenter(list.root);
    int tick = 0;
    double made = 0;
    for (auto _ : state) {
        list.prices[3]->setText("1.08" + std::to_string(100 + tick++ % 900));
        made += presenter.present(whole);
    }
    state.counters["tiles"] = made / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_HostPresentOneRowChanged(benchmark::State& state) { present(state, false); }
BENCHMARK(BM_HostPresentOneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_HostPresentWholeScreen(benchmark::State& state) { present(state, true); }
BENCHMARK(BM_HostPresentWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_HostPresentRowChangedUnderADialog(benchmark::State& state) { present(state, false, true); }
BENCHMARK(BM_HostPresentRowChangedUnderADialog)->Unit(benchmark::kMicrosecond);

}  // namespace
