#pragma once

#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class TableView;
}  // namespace ui

// The drop-down list of the days the profit ranking offers, five rows
// high; it does not scroll, so a longer list shows its first five days.
// A tap on a day tells the block.
class PXMProfitRankDateVW : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double kRowHeight = 33;
    static constexpr double kInset = 8;
    static constexpr int kVisibleRows = 5;
    static constexpr double kHeight = kInset + kVisibleRows * kRowHeight + kInset;

    static std::shared_ptr<PXMProfitRankDateVW> init();
    PXMProfitRankDateVW() = default;

    const std::vector<PXMProfitTimeDTO>& datas() const { return datas_; }
    void setDatas(std::vector<PXMProfitTimeDTO> datas);
    void setBlock(std::function<void(const PXMProfitTimeDTO&)> block) { block_ = std::move(block); }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();

    std::vector<PXMProfitTimeDTO> datas_;
    std::function<void(const PXMProfitTimeDTO&)> block_;
    std::shared_ptr<ui::TableView> table_;
};
