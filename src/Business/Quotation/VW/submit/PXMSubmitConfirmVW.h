#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <functional>
#include <optional>
#include <memory>

class PXMTransitionButton;
struct PXMSubmitDTO;
namespace ui {
class Button;
class Label;
class Switch;
class TableView;
}  // namespace ui

// The sheet that asks the user to confirm a market order before it goes:
// side, symbol and a price that follows the live quotes of the symbol (the
// buy side takes the ask, the sell side the bid), the lots, and the
// quick-open switch (market orders without this sheet from then on). The
// sheet rewrites the price of the order record it shares with the sender,
// so a confirmation sends the last price it showed. Confirming closes the
// sheet and then runs the confirm block; closing sends nothing.
class PXMSubmitConfirmVW : public PXMBaseAlertSTVW,
                           public PXMQuotationWebSocketDelegate,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
public:
    using ConfirmBlock = std::function<void()>;

    static constexpr double tableViewRowHeight = 40;
    static constexpr int rows = 2;
    static constexpr double kTopCornerRadius = 10;

    // Makes the sheet for the order and shows it from the bottom over the screen.
    static std::shared_ptr<PXMSubmitConfirmVW> showSubmitConfirm(const std::shared_ptr<PXMSubmitDTO>& submitModel,
                                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                                 ConfirmBlock onConfirmBlock);

    ~PXMSubmitConfirmVW() override;

    double widthAdaptePercent() const override { return 1; }
    void setupViews() override;

    const std::shared_ptr<PXMSubmitDTO>& submitModel() const { return submitModel_; }
    const std::shared_ptr<ui::Label>& titleLable() const { return titleLable_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<PXMTransitionButton>& confirmButton() const { return confirmButton_; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupHeader();
    void p_setupTable();
    void setupConfirmButton();
    void p_updateInfoLabel();
    void p_onConfirmAction();
    void p_onCloseButtonAction();
    void onSwitchValueChange(ui::Switch& sender);

    std::shared_ptr<PXMSubmitDTO> submitModel_;
    ConfirmBlock confirmBlock_;
    bool confirmed_ = false;
    std::shared_ptr<ui::Label> titleLable_;
    std::shared_ptr<ui::Label> infoLabel_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<PXMTransitionButton> confirmButton_;
};
