#pragma once

#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class KLineChart;

// The narrow indicator column beside the candle chart: the chart's main
// indicator names, then its lower ones, with the current one of each group
// highlighted. Tapping a name switches the chart to it. The rows share the
// column's height. Make one with create().
class PXMChartIndexTableVW : public ui::TableView, public ui::TableViewDataSource, public ui::TableViewDelegate {
    struct Key {};

public:
    static constexpr const char* kCellIdentifier = "EIChartIndexCell";

    static std::shared_ptr<PXMChartIndexTableVW> create(const ui::Rect& frame);
    PXMChartIndexTableVW(Key, const ui::Rect& frame);

    // The main names, then the lower names, as the candle chart lists them.
    const std::vector<std::vector<std::string>>& menuDatas();
    std::shared_ptr<KLineChart> kChart() const { return kChart_.lock(); }
    void setKChart(const std::shared_ptr<KLineChart>& chart) { kChart_ = chart; }
    std::function<void()> onSettingEventBlock;
    void onSettingButtonClicked();

    // Whether a name is the chart's current main or lower indicator.
    bool isHighlighted(const std::string& name) const;

    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setUp();

    std::vector<std::vector<std::string>> menuDatas_;
    std::weak_ptr<KLineChart> kChart_;
};
