/*
 * Fills a two-section table with indicator names taken from the candle chart class and turns a tap
 * into a chart switch. The names are cached here, while the current choice stays in the chart, so
 * the highlight is worked out again whenever a cell is filled. The chart is held weakly: before it
 * is set or once it is gone, the names still show but none is highlighted.
 */
#include "Common/Chart/PXMChartIndexTableVW.h"

#include "Common/Chart/EIChartIndexCell.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"

std::shared_ptr<PXMChartIndexTableVW> PXMChartIndexTableVW::create(const ui::Rect& frame) {
    // Set-up waits until make_shared returns, because it needs a shared_ptr to the menu and none
    // exists while the constructor runs.
    auto menu = std::make_shared<PXMChartIndexTableVW>(Key{}, frame);
    menu->setUp();
    return menu;
}

PXMChartIndexTableVW::PXMChartIndexTableVW(Key, const ui::Rect& frame)
    : ui::TableView(frame, ui::TableViewStyle::plain) {}

void PXMChartIndexTableVW::setUp() {
    // The table holds its data source and delegate weakly.
    const auto self = core::weakSelf(this).lock();
    setUserInteractionEnabled(true);
    setDataSource(self);
    setDelegate(self);
    setShowsVerticalScrollIndicator(false);
    setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    setSeparatorInset(ui::EdgeInsets{0, 5, 0, 5});
    setSectionHeaderTopPadding(0);
    // cellForRowAtIndexPath dequeues by this identifier and uses the result as an
    // EIChartIndexCell, so the two must stay paired.
    registerCellClass<EIChartIndexCell>(kCellIdentifier);
}

const std::vector<std::vector<std::string>>& PXMChartIndexTableVW::menuDatas() {
    // Storing the two groups makes the outer list non-empty, so the chart class is asked only
    // once.
    if (menuDatas_.empty()) {
        menuDatas_ = {KLineChart::kLineIndexLayerClazzName(), KLineChart::kVolumIndexLayerClazzName()};
    }
    return menuDatas_;
}

void PXMChartIndexTableVW::onSettingButtonClicked() {
    if (onSettingEventBlock) onSettingEventBlock();
}

bool PXMChartIndexTableVW::isHighlighted(const std::string& name) const {
    const auto chart = kChart();
    return chart && (name == chart->volumIndexIndexName() || name == chart->kLineIndexIndexName());
}

int PXMChartIndexTableVW::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(menuDatas().size());
}

int PXMChartIndexTableVW::numberOfRowsInSection(ui::TableView&, int section) {
    return static_cast<int>(menuDatas()[static_cast<std::size_t>(section)].size());
}

std::optional<double> PXMChartIndexTableVW::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    std::size_t rows = 0;
    for (const auto& group : menuDatas()) rows += group.size();
    const double header = tableHeaderView() ? tableHeaderView()->frame().height() : 0;
    // With a height of 300, a header of 20 and 7 names over both groups, each row gets (300 - 20)
    // / 7 = 40. No names gives 0 and avoids dividing by zero.
    return rows == 0 ? 0 : (frame().height() - header) / static_cast<double>(rows);
}

std::shared_ptr<ui::TableViewCell> PXMChartIndexTableVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EIChartIndexCell>(
        tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    const std::string& name =
        menuDatas()[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    cell->nameLabel()->setText(name);
    cell->nameLabel()->setTextColor(isHighlighted(name) ? theme.titleColor : theme.subtitleColor);
    return cell;
}

void PXMChartIndexTableVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const std::string name =
        menuDatas()[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
    if (const auto chart = kChart()) chart->setIndex(name);
    // Colours are chosen when cells are filled, so the highlight moves only through this reload,
    // after the chart has switched.
    reloadData();
}
