#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <optional>
#include <string>

struct PXMEnticeeListDTO;
struct PXMEnticerDataDTO;
class PXMDispatchGroup;
class PXMEnticeProgressAvatarVW;
class PXMEnticeProgressHeaderVW;
class PXMEnticeProgressRuleVW;

// The inviter's invited friends and how far each has come towards the two
// referral rewards (identity verification and the first deposit), 20 to a
// page, filtered by the chips pinned over the list (all, not completed,
// completed). Above the list: the avatar card with the number of invitees,
// the inviter's two totals and the server's rules text. A row reminds a
// friend who has not deposited yet, or claims the red package a friend's
// verification earned; the row changes only when the server accepted,
// otherwise the server's message shows.
//
// Loads may overlap (a filter tap or a pull-down while a page is still
// loading): each list request carries its page and a generation, only the
// latest request's answer is filed, under the page it asked for. A page
// whose data is no well-formed page ("list" and "haveNext") counts as failed.
//
// Made without parameters and pushed: PXMEnticeProgressVC::create().
class PXMEnticeProgressVC : public PXMBaseTBVC {
public:
    static constexpr const char* kRemindType = "INVITEES_FIRST_DEPOSIT";
    static constexpr const char* kKycReceiveProcessing = "RECEIVE_PROCESSING";

    // A new page, which hides the tab bar when pushed.
    static std::shared_ptr<PXMEnticeProgressVC> create();

    const std::string& inviteProgressType() const { return inviteProgressType_; }
    const std::optional<std::string>& htmlString() const { return htmlString_; }
    const std::shared_ptr<PXMEnticerDataDTO>& dataModel() const { return dataModel_; }
    void setDataModel(std::shared_ptr<PXMEnticerDataDTO> dataModel);
    // The filter bar, made on first use.
    const std::shared_ptr<PXMEnticeProgressHeaderVW>& header();
    const std::shared_ptr<ui::View>& tableHeader() const { return tableHeader_; }
    const std::shared_ptr<PXMEnticeProgressAvatarVW>& avatarView() const { return avatarView_; }
    const std::shared_ptr<PXMEnticeProgressRuleVW>& ruleView() const { return ruleView_; }
    // The invitee of a row; nothing past the end.
    std::shared_ptr<PXMEnticeeListDTO> inviteeAt(int row);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_request();
    void p_requestDataModel(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestProgressList(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_takeProgressList(const PXMResponseResult& result, const PageRequest& request);
    void p_remind(const std::shared_ptr<PXMEnticeeListDTO>& model);
    void p_receive(const std::shared_ptr<PXMEnticeeListDTO>& model);
    // Dismisses the HUD; true on success, else shows the server's message.
    bool p_takeActionAnswer(const PXMResponseResult& result);
    void p_setupViews();
    void p_setupTableHeader();
    void p_handleGradientLayer();
    void p_filterChanged(const std::string& code);

    std::string inviteProgressType_;
    std::optional<std::string> htmlString_;
    std::shared_ptr<PXMEnticerDataDTO> dataModel_;
    std::shared_ptr<PXMEnticeProgressHeaderVW> header_;
    std::shared_ptr<ui::View> tableHeader_;
    std::shared_ptr<PXMEnticeProgressAvatarVW> avatarView_;
    std::shared_ptr<PXMEnticeProgressRuleVW> ruleView_;
};
