#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Request/PXMBaseNetwork.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PXMCashOutInfoHeadVW;
class RMNavigationBar;
struct PXMCashOutChannelDTO;
namespace ui {
class Button;
}

// The user's own withdrawal account before a withdrawal through it: its
// fields row by row for the user's region, as the record holds them, under
// a card whose edit button returns to the form below (or opens one in
// update mode on the same record). Confirm asks the server for the quote of
// the amount and shows the confirmation sheet; once the withdrawal is
// submitted the summary leaves the navigation stack.
class PXMCashOutAuthInfoVC : public PXMBaseTBVC {
public:
    using Info = std::shared_ptr<PXMCashOutInfoDTO>;
    using Channel = std::shared_ptr<const PXMCashOutChannelDTO>;
    // One row: the title's localisation key and the text shown.
    using Row = std::pair<std::string, std::string>;
    using Sections = std::vector<std::vector<Row>>;

    PXMCashOutAuthInfoVC(Info infoModel, std::optional<std::string> amount, Channel channelModel);

    const Info& infoModel() const { return infoModel_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const Channel& channelModel() const { return channelModel_; }
    const Sections& sections() const { return sections_; }
    const std::shared_ptr<ui::Button>& confirmButton();
    const std::shared_ptr<PXMCashOutInfoHeadVW>& headView() const { return headView_; }

    // The saved record, shown afresh.
    void updateInfoModel(Info infoModel);
    void setupDataSource();
    void p_gotoAuthInputController();
    void p_onConfirmAction();

    // ViewController overrides:
    void viewDidLoad() override;
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }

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
    void p_setupViews();
    void p_getCalcuteModel(PXMBaseNetwork::Completion block);
    void quoted(const PXMResponseResult& result);
    // The withdrawal went in: the summary's part is over.
    void withdrawalSubmitted(const std::optional<std::string>& withdrawNo);

    Info infoModel_;
    std::optional<std::string> amount_;
    Channel channelModel_;
    Sections sections_;
    std::shared_ptr<ui::Button> confirmButton_;
    std::shared_ptr<PXMCashOutInfoHeadVW> headView_;
    std::shared_ptr<RMNavigationBar> navigationBar_;
};
