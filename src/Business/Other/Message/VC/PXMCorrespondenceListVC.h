#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Util/Router/PXMRouter.h"

#include <memory>
#include <optional>
#include <string>

// The messages of one type, 20 a page, newest first as the server sends
// them, with pull-down refresh and loading more at the end. Each message is
// a card under its time; a message with a link shows a details line and
// opens its link through the router when tapped. Above a list that holds
// messages sits the tip box, built anew with every answer.
//
// The announcement list is the same screen with its own title and request
// (PXMCorrespondenceNoticeListVC).
class PXMCorrespondenceListVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 60;

    // From the route's "msgType" and "typeDesc" (already decoded), "" for
    // either when missing.
    static std::shared_ptr<PXMCorrespondenceListVC> instanceWithParms(const std::optional<PXMRouter::QueryDic>& parms);

    PXMCorrespondenceListVC(std::string msgType, const std::string& typeDesc);

    const std::string& msgType() const { return msgType_; }

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    // TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    PXMCorrespondenceListVC() = default;

    // Sends the request for page pageNo() of kPageSize.
    virtual void getListData();
    // After every answer has been shown.
    virtual void didShowAnswer(const PXMResponseResult& response);
    // Hands an answer to the list rule, then puts the tip box over a list
    // that holds items.
    void showAnswer(const PXMResponseResult& response);

private:
    void setupHeader();

    std::string msgType_;
};
