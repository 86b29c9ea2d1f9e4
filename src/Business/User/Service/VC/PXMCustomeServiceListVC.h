#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Service/DTO/PXMServiceDTO.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/MailComposeViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The service desk's contact page: its channels in three groups (the
// official group; live chat, phone and e-mail; the messenger apps), each row
// opening its channel. Opened by the route "/app/service" ("hiddenGroup"
// "YES" leaves the official group out) with the channels of the run-time
// configuration, or of the server when it has none; given an agent record it
// lists the agent's own channels instead. The cached channels are shared
// read-only, so the page tidies copies of them. Built once, when the view
// loads; no refresh.
class PXMCustomeServiceListVC : public PXMBaseTBVC, public ui::MailComposeViewControllerDelegate {
public:
    using Sections = std::vector<std::vector<PXMServiceDTO>>;

    static constexpr double kEstimatedRowHeight = 60;
    static constexpr double kSectionGap = 10;

    // The router's hook: "hiddenGroup" read as a truth value.
    static std::shared_ptr<PXMCustomeServiceListVC> instanceWithParms(const std::optional<PXMRouter::QueryDic>& parms);
    explicit PXMCustomeServiceListVC(bool hiddenGroupFlag = false);

    bool hiddenGroupFlag() const { return hiddenGroupFlag_; }
    const std::shared_ptr<PXMUserAgentInfoDTO>& userAgentInfo() const { return userAgentInfo_; }
    // Set before the page is shown; its channels are tidied in the record itself.
    void setUserAgentInfo(std::shared_ptr<PXMUserAgentInfoDTO> info) { userAgentInfo_ = std::move(info); }
    const Sections& serviceListArray() const { return serviceListArray_; }

    void p_getService();
    void p_reOrderDatasource(std::vector<PXMServiceDTO>& services);
    void contactUsWithEmail(const std::optional<std::string>& email);

    void viewDidLoad() override;
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void mailComposeControllerDidFinish(ui::MailComposeViewController& controller, ui::MailComposeResult result,
                                        const std::optional<std::string>& failureReason) override;

private:
    void serviceListAnswered(const PXMResponseResult& result);
    // The group numbers in row order, the official group left out when hidden
    // and the live chat when it cannot show.
    std::vector<std::vector<int64_t>> groupTypes() const;
    void openService(const PXMServiceDTO& service);

    bool hiddenGroupFlag_ = false;
    std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo_;
    Sections serviceListArray_;
};
