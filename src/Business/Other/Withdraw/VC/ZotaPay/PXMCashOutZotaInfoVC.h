#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCashOutInfoHeadVW;
struct PXMCashOutChannelDTO;
struct PXMCashOutZotaInfoDTO;
namespace ui {
class Button;
}  // namespace ui

// The last screen before a gateway withdrawal: the saved gateway bank
// account as title and value rows (the region's rows only), an edit action
// that goes back to the form below or opens one for the account, and
// Confirm, which asks the server for the quote of the amount handed in and
// shows it in the confirmation sheet. Opened with the account by the amount
// screen, or without one by the form that saved it, in which case it loads
// the account itself. After a submitted withdrawal the screen leaves the
// navigation stack.
class PXMCashOutZotaInfoVC : public PXMBaseTBVC {
public:
    // One row: the localisation key of its title and the value shown.
    struct Row {
        std::string titleKey;
        std::string value;
    };
    // The account's rows for the current region: name, (Japan: katakana name
    // when there is one, account type), bank, (Japan: branch), account
    // number in full, (India: IFSC code).
    static std::vector<Row> rowsFor(const PXMCashOutZotaInfoDTO& account);

    PXMCashOutZotaInfoVC();

    void setInfoModel(std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel) { infoModel_ = std::move(infoModel); }
    const std::shared_ptr<const PXMCashOutZotaInfoDTO>& infoModel() const { return infoModel_; }
    void setAmount(std::optional<std::string> amount) { amount_ = std::move(amount); }
    const std::optional<std::string>& amount() const { return amount_; }
    void setChannelModel(std::shared_ptr<const PXMCashOutChannelDTO> channel) { channelModel_ = std::move(channel); }
    const std::shared_ptr<const PXMCashOutChannelDTO>& channelModel() const { return channelModel_; }

    const std::vector<Row>& rows() const { return rows_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<PXMCashOutInfoHeadVW>& headView() const { return headView_; }

    // The header card's edit action and Confirm's.
    void p_gotoAuthInputController();
    void p_onConfirmAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseVC overrides:
    bool pxm_navigationBarHidden() const override { return true; }

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void buildViews();
    void p_request();
    void p_setupDataSource();
    void p_withdrawalSubmitted(const std::optional<std::string>& withdrawNo);

    std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel_;
    std::optional<std::string> amount_;
    std::shared_ptr<const PXMCashOutChannelDTO> channelModel_;
    std::vector<Row> rows_;
    bool hasRows_ = false;
    std::shared_ptr<ui::Button> confirmButton_;
    std::shared_ptr<PXMCashOutInfoHeadVW> headView_;
};
