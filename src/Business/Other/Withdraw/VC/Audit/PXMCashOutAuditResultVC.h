#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "ui/text/AttributedString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class ViewController;
}  // namespace ui

// Where one withdrawal stands: a three-step timeline by its status, its
// detail (number, receiving bank, amount received, fee, exchange), a remark
// by the status, a button back to the root of the navigation stack and,
// while the server allows it, one that revokes the withdrawal. A revoke
// posts kWithdrawUndoSuccessNotification so the history reloads; the screen
// itself then only disables its revoke button. It loads the withdrawal once.
//
// Opened from the history list, from the withdrawal account summaries right
// after a withdrawal (make it with the number the submission answered) and
// as a route target with "orderNo".
class PXMCashOutAuditResultVC : public PXMBaseTBVC {
public:
    static constexpr const char* kWithdrawUndoSuccessNotification = "kWithdrawUndoSuccessNotification";

    // The route's creator; none (the route opens nothing) without "orderNo".
    static std::shared_ptr<PXMCashOutAuditResultVC> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    explicit PXMCashOutAuditResultVC(std::string orderNo);

    // After a withdrawal from summary: pushes the progress screen of the
    // withdrawal with that number (none without a number), then takes the
    // summary out of the stack, so Back leads to the screens below it.
    static void replaceSummaryAfterWithdrawal(ui::ViewController& summary,
                                              const std::optional<std::string>& withdrawNo);

    // The three steps by the withdrawal's status.
    static std::vector<PXMAuditStepModel> stepsWithInfoModel(const PXMCashOutRecordDTO& infoModel);
    // The remark under the detail by the status; empty when there is none.
    static ui::AttributedString remarkWithInfoModel(const PXMCashOutRecordDTO& infoModel);
    // The arrival estimate, whatever the minutes: one to three working days.
    static std::string calcuteRemainTimeWithMinutes(int64_t minutes);

    const std::string& orderNo() const { return orderNo_; }
    const std::optional<PXMCashOutRecordDTO>& infoModel() const { return infoModel_; }
    const std::vector<PXMAuditStepModel>& stepArray() const { return stepArray_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    // None unless the withdrawal could be revoked when it loaded.
    const std::shared_ptr<ui::Button>& revokeButton() const { return revokeButton_; }

    void getDataInfo();
    void undoAlert(const std::optional<std::string>& withdrawNo);
    void undoWithdrawal(const std::optional<std::string>& withdrawNo);

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

private:
    void p_didLoad(const PXMResponseResult& result);
    void p_onUpdateSteper();
    void p_setupBottomButton();
    void p_onCheckAction();
    void didRevoke();
    std::shared_ptr<ui::TableViewCell> remarkCell(ui::TableView& tableView);

    std::string orderNo_;
    std::optional<PXMCashOutRecordDTO> infoModel_;
    std::vector<PXMAuditStepModel> stepArray_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Button> revokeButton_;
};
