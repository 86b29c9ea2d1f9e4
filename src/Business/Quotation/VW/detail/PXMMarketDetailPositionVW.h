#pragma once

#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

struct PXMMetaTraderPendingDTO;
struct PXMSymbolDetailNewDTO;
namespace ui {
class Button;
class GradientLayer;
class Label;
class SegmentedControl;
class TableView;
}  // namespace ui

// The signed-in user's open positions and pending orders on the symbol of a
// quote detail page. Collapsed, its 44-point strip shows the symbol, the
// number of records and the total live profit on a tint of the total's sign;
// the page slides the whole panel up when the strip is tapped (block), to
// show the two tabs of rows with one-tap close and cancel.
//
// The records are the page's detail record's own lists: the panel re-prices
// them in place from every quote of the symbol and every exchange rate of a
// position's profit currency, so its profits agree with the trade tab's. A
// close or cancel already on its way is not sent again: the row's button
// stays disabled until the answer arrives. A tap on a row opens the
// position's or the pending order's detail; a cancel or an edit there shows
// in the panel's rows at once. Its size is fixed: the screen's shorter side
// wide, kHeight high.
class PXMMarketDetailPositionVW : public ui::View,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public PXMQuotationWebSocketDelegate {
    struct Key {};

public:
    static constexpr double kHeight = 332;
    static constexpr double kStripHeight = 44;
    static constexpr int kPositionsTab = 0;
    static constexpr int kPendingTab = 1;

    static std::shared_ptr<PXMMarketDetailPositionVW> create(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    explicit PXMMarketDetailPositionVW(Key);
    ~PXMMarketDetailPositionVW() override;

    // Stores the record and redraws strip, tab titles and rows; a record
    // without positions and pending orders changes nothing on screen.
    void updateModel(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    // The strip's tint: 0 none, 1 gain, 2 loss.
    void setType(int64_t type);

    const std::shared_ptr<PXMSymbolDetailNewDTO>& model() const { return model_; }
    const std::string& symbolCode() const { return symbolCode_; }
    int64_t type() const { return type_; }
    const std::shared_ptr<ui::Label>& topLabel() const { return topLabel_; }
    const std::shared_ptr<ui::Label>& topPriceLabel() const { return topPriceLabel_; }
    const std::shared_ptr<ui::Button>& topButton() const { return topButton_; }
    const std::shared_ptr<ui::SegmentedControl>& segment() const { return segment_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }
    const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }
    // Called with the new expanded state when the strip or its arrow is tapped.
    std::function<void(bool expanded)> block;
    // Whether a close or cancel of the order is on its way.
    bool isInFlight(int64_t orderId) const { return inFlight_.contains(orderId); }

    void p_close(int64_t orderId);
    void p_closePending(int64_t orderId);

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    void p_setupViews();
    void p_toggle();
    void finished(int64_t orderId);
    void openPositionDetail(std::size_t row);
    void openPendingDetail(std::size_t row);
    // After the detail screen cancelled or changed the order.
    void removePending(int64_t orderId);
    void replacePending(const PXMMetaTraderPendingDTO& order);
    // After a close or cancel the page reloads the symbol's records.
    static void reloadDetailPage();

    std::shared_ptr<PXMSymbolDetailNewDTO> model_;
    std::string symbolCode_;
    int64_t type_ = 0;
    std::set<int64_t> inFlight_;
    std::shared_ptr<ui::View> topView_;
    std::shared_ptr<ui::Label> topLabel_;
    std::shared_ptr<ui::Label> topPriceLabel_;
    std::shared_ptr<ui::Button> topButton_;
    std::shared_ptr<ui::SegmentedControl> segment_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
};
