// One frame of a scrolling list: the table moves its content, lays out the
// rows coming into view (asking the data source for cells and measuring the
// self-sized ones) and the screen is drawn again.
#include <benchmark/benchmark.h>

#include "BenchSurface.h"

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/Label.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/view/Layer.h"

namespace {

using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

constexpr int kRows = 20'000;
// About 1800 points a second at 60 frames a second: a brisk flick.
constexpr double kScrollPerFrame = 30;

// A news list: a headline of one to four lines over the symbol and the time,
// with a chevron. Rows size themselves to their headline.
class NewsDataSource : public ui::TableViewDataSource {
public:
    NewsDataSource() {
        const std::string words[] = {"Gold",     "extends", "rally",     "as",   "traders",  "price", "in",
                                     "a",        "slower",  "pace",      "of",   "rate",     "cuts;", "oil",
                                     "steadies", "after",   "inventory", "draw", "while",    "the",   "dollar",
                                     "slips",    "against", "the",       "yen",  "overnight"};
        for (int row = 0; row < 97; ++row) {
            std::string headline;
            const int length = 4 + (row * 7) % 29;
            for (int word = 0; word < length; ++word) {
                if (word > 0) headline += ' ';
                headline += words[static_cast<std::size_t>(row + word * 3) % std::size(words)];
            }
            headlines_.push_back(headline);
        }
    }

    int numberOfRowsInSection(TableView&, int) override { return kRows; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCellWithIdentifier("news", indexPath);
        cell->textLabel()->setText(headline(indexPath.row));
        cell->detailTextLabel()->setText(detail(indexPath.row));
        return cell;
    }

protected:
    const std::string& headline(int row) const { return headlines_[static_cast<std::size_t>(row) % headlines_.size()]; }
    static std::string detail(int row) { return "XAUUSD, " + std::to_string(row % 60) + " min ago"; }

private:
    std::vector<std::string> headlines_;
};

// The same row laid out by constraints: the headline over the symbol line,
// chained from the top of the content to its bottom, so that the row's
// height comes out of the layout solver.
class ConstrainedNewsCell : public TableViewCell {
public:
    explicit ConstrainedNewsCell(const std::string& identifier)
        : TableViewCell(ui::TableViewCellStyle::standard, identifier) {
        ui::View& content = *contentView();
        headline_ = constrained(content);
        headline_->setNumberOfLines(0);
        headline_->setFont(ui::Font::system(16, ui::FontWeight::medium));
        detail_ = constrained(content);
        detail_->setFont(ui::Font::system(13));
        ui::LayoutConstraint::activate({
            ui::topAnchor(*headline_).constraintEqualTo(ui::topAnchor(content), 11),
            ui::leftAnchor(*headline_).constraintEqualTo(ui::leftAnchor(content), 16),
            ui::rightAnchor(*headline_).constraintEqualTo(ui::rightAnchor(content), -8),
            ui::topAnchor(*detail_).constraintEqualTo(ui::bottomAnchor(*headline_), 2),
            ui::leftAnchor(*detail_).constraintEqualTo(ui::leftAnchor(*headline_)),
            ui::rightAnchor(*detail_).constraintEqualTo(ui::rightAnchor(*headline_)),
            ui::bottomAnchor(*detail_).constraintEqualTo(ui::bottomAnchor(content), -11),
        });
        setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    }
    void show(const std::string& headline, const std::string& detail) {
        headline_->setText(headline);
        detail_->setText(detail);
    }

private:
    static std::shared_ptr<ui::Label> constrained(ui::View& parent) {
        auto label = std::make_shared<ui::Label>();
        ui::setTranslatesAutoresizingMaskIntoConstraints(*label, false);
        parent.addSubview(label);
        return label;
    }
    std::shared_ptr<ui::Label> headline_;
    std::shared_ptr<ui::Label> detail_;
};

class ConstrainedNewsDataSource : public NewsDataSource {
public:
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override {
        auto cell = std::static_pointer_cast<ConstrainedNewsCell>(
            tableView.dequeueReusableCellWithIdentifier("constrained", indexPath));
        cell->show(headline(indexPath.row), detail(indexPath.row));
        return cell;
    }
};

std::shared_ptr<TableView> makeTable(const std::shared_ptr<NewsDataSource>& dataSource) {
    auto table = std::make_shared<TableView>(ui::Rect(0, 0, 375, 812), ui::TableViewStyle::plain);
    table->registerCell("news", [](const std::string& identifier) {
        auto cell = std::make_shared<TableViewCell>(ui::TableViewCellStyle::subtitle, identifier);
        cell->textLabel()->setNumberOfLines(0);
        cell->textLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
        cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
        return cell;
    });
    table->registerCell("constrained", [](const std::string& identifier) {
        return std::make_shared<ConstrainedNewsCell>(identifier);
    });
    table->setEstimatedRowHeight(80);
    table->setDataSource(dataSource);
    table->layoutIfNeeded();
    return table;
}

// Moves the content on by a frame's distance, back to the top at the end.
void scrollOneFrame(TableView& table) {
    double y = table.contentOffset().y + kScrollPerFrame;
    if (y > table.maximumContentOffset().y) y = 0;
    table.setContentOffset({0, y});
    table.layoutIfNeeded();
}

template <typename DataSource>
void scrollFrames(benchmark::State& state, bool draw) {
    const auto dataSource = std::make_shared<DataSource>();
    const auto table = makeTable(dataSource);
    BenchSurface surface(table->bounds().size);
    for (auto _ : state) {
        scrollOneFrame(*table);
        if (draw) surface.draw(*table);
    }
    state.counters["cells"] = static_cast<double>(table->visibleCells().size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Layout and drawing of a frame, the whole cost of a frame of scrolling.
void BM_TableScrollFrame(benchmark::State& state) { scrollFrames<NewsDataSource>(state, true); }
BENCHMARK(BM_TableScrollFrame)->Unit(benchmark::kMillisecond);

// Layout alone: recycling, dequeuing, filling and measuring the rows.
void BM_TableScrollLayout(benchmark::State& state) { scrollFrames<NewsDataSource>(state, false); }
BENCHMARK(BM_TableScrollLayout)->Unit(benchmark::kMicrosecond);

// The same two with rows sized by their constraints through the solver.
void BM_TableScrollFrameConstrainedCells(benchmark::State& state) {
    scrollFrames<ConstrainedNewsDataSource>(state, true);
}
BENCHMARK(BM_TableScrollFrameConstrainedCells)->Unit(benchmark::kMillisecond);

void BM_TableScrollLayoutConstrainedCells(benchmark::State& state) {
    scrollFrames<ConstrainedNewsDataSource>(state, false);
}
BENCHMARK(BM_TableScrollLayoutConstrainedCells)->Unit(benchmark::kMicrosecond);

// A jump of a whole screen a frame: every row in view is new and measured.
void BM_TableJumpScreenLayout(benchmark::State& state) {
    const auto dataSource = std::make_shared<NewsDataSource>();
    const auto table = makeTable(dataSource);
    for (auto _ : state) {
        double y = table->contentOffset().y + 812;
        if (y > table->maximumContentOffset().y) y = 0;
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TableJumpScreenLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
