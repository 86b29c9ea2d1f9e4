#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace ui {
class Button;
class TableView;
}  // namespace ui

// The bottom sheet in which the user switches the payment channel without
// leaving an amount screen. A choice reaches the caller only through
// Confirm, after the sheet has gone; closing it any other way keeps the
// caller's channel.
class PXMChannelSTVW : public PXMBaseAlertSTVW, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Channels = std::variant<std::vector<PXMChannelDTO>, std::vector<PXMCashOutChannelDTO>>;

    PXMChannelSTVW() = default;

    // The list and the index of the caller's current channel in it.
    void handleChannels(Channels channels, int64_t selectIndex);
    void setSelectIndexBlock(std::function<void(int64_t index)> block) { selectIndexBlock_ = std::move(block); }
    int64_t selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_confirm();

    Channels datas_;
    int64_t selectIndex_ = 0;
    std::function<void(int64_t)> selectIndexBlock_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::Button> confirmButton_;
};
