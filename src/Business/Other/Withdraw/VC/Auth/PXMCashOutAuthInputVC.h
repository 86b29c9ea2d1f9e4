#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Account/DTO/PXMMetaTraderDocumentTypeDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputCheck.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class PXMCashOutZotaFillCodeTVCL;
class RMNavigationBar;
struct PXMCashOutChannelDTO;
struct PXMBankListDTO;
namespace ui {
class Button;
}

// The form of the user's own withdrawal account: three cards (identity and
// bank, contact, the e-mail code) whose rows follow the user's region. It
// loads the document types (and, in Argentina and Brazil, the account
// types), then shows the record it was handed, or a new one prefilled from
// the live account's opening information. Every row writes straight into
// that record; confirm runs the checks (the first failure is scrolled to
// and marked) and adds or updates the account with the e-mail code, one
// request at a time. Saved, the form gives way to the account's summary.
//
// The record's identity and account data stay in this screen and the
// summary: nothing of it is cached, archived or logged.
class PXMCashOutAuthInputVC : public PXMBaseTBVC {
public:
    using RowType = PXMCashOutAuthInputRowType;
    using CellType = PXMCashOutAuthInputCellType;
    using Row = std::shared_ptr<PXMCashOutAuthInputCellDTO>;
    using Sections = std::vector<std::vector<Row>>;
    using Info = std::shared_ptr<PXMCashOutInfoDTO>;
    using Channel = std::shared_ptr<const PXMCashOutChannelDTO>;

    PXMCashOutAuthInputVC();

    const std::optional<std::string>& amount() const { return amount_; }
    void setAmount(std::optional<std::string> amount) { amount_ = std::move(amount); }
    const Channel& channelModel() const { return channelModel_; }
    void setChannelModel(Channel channel) { channelModel_ = std::move(channel); }
    const Info& drawInfoModel() const { return drawInfoModel_; }
    void setDrawInfoModel(Info info) { drawInfoModel_ = std::move(info); }
    bool isUpdate() const { return isUpdate_; }
    void setIsUpdate(bool update) { isUpdate_ = update; }

    const Sections& sections() const { return sections_; }
    const std::vector<PXMMetaTraderDocumentTypeDTO>& documentTypes() const { return documentTypes_; }
    const std::optional<std::vector<PXMCashOutZotaACTTypeDTO>>& accountTypes() const { return accountTypes_; }
    std::shared_ptr<PXMCashOutZotaFillCodeTVCL> codeCell() const { return codeCell_; }
    const std::shared_ptr<ui::Button>& confirmButton();
    const std::shared_ptr<RMNavigationBar>& navigationBar() const { return navigationBar_; }
    // Told once the lists have loaded and the rows are built.
    std::function<void()> didLoadBlock;
    // While the add or update request runs: confirm is off and shows progress.
    bool isSubmitting() const { return isSubmitting_; }

    // The document type's name in the loaded list, else the code itself.
    std::string idTypeForDocumentType(const std::optional<std::string>& documentType) const;
    // A new record prefilled from the opening information when there is
    // none, then the rows.
    void p_handleInfoModel();
    // The three sections for the current region, read from the record.
    void p_handleDataSource();
    Row p_getModelFromDataSource(RowType rowType) const;
    ui::IndexPath p_getIndexWithType(RowType rowType) const;
    std::shared_ptr<ui::TableViewCell> p_getCellWithType(RowType rowType);
    void p_scrollToIndexPathWithType(RowType rowType);
    static std::string p_cellID(const std::string& cellID, const ui::IndexPath& indexPath);

    // The actions of the form.
    void p_onConfirmAction();
    bool p_checkInputValid();
    void p_onClearAction();
    void p_getBankList();
    void p_showBankAccountType();
    void p_showBirthdayPickerView();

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
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

private:
    void p_setupViews();
    void p_request();
    Row makeRow(std::optional<std::string> content, const std::string& placeholder, RowType rowType, bool enabled);
    static Row makeTypedRow(RowType rowType);
    // Stores a row's new text into the record field it edits.
    void storeText(RowType rowType, const std::string& text);
    // A picker's choice: into the row's model and record, and onto its cell.
    void applyPicked(RowType rowType, const std::string& text);
    void fillCell(ui::TableViewCell& cell, const Row& row, bool created);
    std::shared_ptr<ui::TableViewCell> makeCell(const Row& row, const std::string& identifier);
    void markFailure(const PXMCashOutAuthInputCheck::Failure& failure);
    // Takes a check's red marks off the row's cell.
    static void unmarkCell(ui::TableViewCell& cell);
    void setSubmitting(bool submitting);
    void saved();
    void applyBank(const PXMBankListDTO& bank);
    void applyAccountType(const PXMCashOutZotaACTTypeDTO& type);

    std::optional<std::string> amount_;
    Channel channelModel_;
    Info drawInfoModel_;
    bool isUpdate_ = false;
    bool isSubmitting_ = false;
    Sections sections_;
    std::vector<PXMMetaTraderDocumentTypeDTO> documentTypes_;
    std::optional<std::vector<PXMCashOutZotaACTTypeDTO>> accountTypes_;
    std::shared_ptr<PXMCashOutZotaFillCodeTVCL> codeCell_;
    // The rows the checks have marked since the last clear, and the rows a
    // clear has emptied whose cells still show a mark: each loses it when its
    // cell is next filled, also a cell that was off the screen then.
    std::set<RowType> markedRows_;
    std::set<RowType> staleMarkRows_;
    std::shared_ptr<ui::Button> confirmButton_;
    std::shared_ptr<RMNavigationBar> navigationBar_;
};
