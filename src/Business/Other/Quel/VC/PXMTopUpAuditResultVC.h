#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMTopUpOrderDetailDTO.h"
#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"
#include "Extension/BackButtonHandlerProtocol.h"
#include "Util/Router/PXMURLQueryHelper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}

// Where one deposit order stands: a three-step timeline (submitted,
// processing, result) with the expected remaining time, the order's card,
// a tip or the failure reason, and a button that opens a chat with the
// customer's personal agent about this order. It loads the order once.
//
// Payment flows push it with isFromRecorder false: Back then returns to the
// root of the navigation stack and the swipe back is off, so the user never
// steps back into a finished payment. The history list and the route
// ("orderNo") open it with true.
class PXMTopUpAuditResultVC : public PXMBaseTBVC, public BackButtonHandlerProtocol {
public:
    // The route's creator: "orderNo" of the query, opened as from the records.
    static std::shared_ptr<PXMTopUpAuditResultVC> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    PXMTopUpAuditResultVC(std::optional<std::string> orderNo, bool isFromRecorder);

    const std::optional<std::string>& orderNo() const { return orderNo_; }
    bool isFromRecorder() const { return isFromRecorder_; }
    const std::optional<PXMTopUpOrderDetailDTO>& infoModel() const { return infoModel_; }
    const std::vector<PXMAuditStepModel>& stepArray() const { return stepArray_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }

    // The three steps of an order (none loaded: an order just placed).
    static std::vector<PXMAuditStepModel> stepsWithInfoModel(const std::optional<PXMTopUpOrderDetailDTO>& infoModel);
    // The expected remaining time: "2" and the hours unit below two hours,
    // else whole working days rounded up.
    static std::string calcuteRemainTimeWithMinutes(int64_t minutes);
    // The tip under the card, and whether it is a failure (drawn in red).
    static std::string tipTextWithInfoModel(const PXMTopUpOrderDetailDTO& infoModel, bool* isFailure);
    // The contact link with its query items sorted by name and "text" set
    // to the payment-problem message for orderNo. Nothing for a missing or
    // unparsable link, or one that is neither https nor the messaging app's
    // own scheme: contact links come from the server and must not open
    // anything else.
    static std::optional<std::string> handleLink(const std::optional<std::string>& link, const std::string& orderNo);

    // Loads the order; a missing order number sends nothing and shows the empty state.
    void getDataInfo();

    // ViewController overrides:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // BackButtonHandlerProtocol:
    bool navigationShouldPopOnBackButton() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_onUpdateSteper();
    void p_onCheckAction();
    void p_openAgentChannel(const PXMResponseResult& result);
    void p_didLoad(const PXMResponseResult& result);
    std::shared_ptr<ui::TableViewCell> tipCell(ui::TableView& tableView);

    std::optional<std::string> orderNo_;
    bool isFromRecorder_ = true;
    std::optional<PXMTopUpOrderDetailDTO> infoModel_;
    std::vector<PXMAuditStepModel> stepArray_;
    std::shared_ptr<ui::Button> checkButton_;
};
