#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMDispatchGroup;
class PXMEnticeProgressAvatarVW;
class PXMFriendCashRulesVW;
class PXMFriendsCashHD;
struct PXMEnticerDataMonthDTO;

// The inviter's friends' cash: this month's total from invited friends, the
// two figures, the rules from the server (front configuration 108 and 109,
// HTML) with their folding detail, the cash to claim with claim-all, and
// the invited friends of a chosen month (March 2023 to now) in volume order,
// 20 to a page with pull-down refresh and load-more; past months rank them.
// The bar button opens the reward history. Made with a plain constructor,
// for the inviter's page to push.
//
// The first load joins the month summary, page 1 and the two rules texts
// and builds the header once all four have answered, whatever their codes.
// The list: a refresh, a month change or a sort change makes every list
// request in flight stale; a stale answer is dropped, every other is filed
// as the page it asked for (page 1 replaces the rows, later pages append),
// and a failed later page puts the page back for the next load-more. A
// page whose "list" or "haveNext" is missing or of another type is a
// failure. A failure keeps the rows and shows nothing. Claim-all reloads
// only the month summary.
class PXMEnticeFriendsCashVC : public PXMBaseTBVC {
public:
    // The front configuration's rules texts of the friends' cash.
    static constexpr int64_t kInviteSuccessTextConfig = 108;
    static constexpr int64_t kInviteSuccessRewardRuleConfig = 109;

    PXMEnticeFriendsCashVC();

    const std::shared_ptr<const PXMEnticerDataMonthDTO>& model() const { return model_; }
    void setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model);
    // Made on first use; its changes reload the list from page 1.
    const std::shared_ptr<PXMFriendsCashHD>& sectionHeader();
    const std::shared_ptr<PXMEnticeProgressAvatarVW>& avatarView() const { return avatarView_; }
    const std::shared_ptr<PXMFriendCashRulesVW>& ruleView() const { return ruleView_; }
    const std::shared_ptr<ui::View>& tableHeader() const { return tableHeader_; }
    // The invited friend of a row; the row keeps its volume in it.
    std::shared_ptr<PXMEnticerDataMonthDTO> friendAt(int row) const;

    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_setupViews();
    void p_request();
    void p_requestInviterData(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestInviteeList(const std::shared_ptr<PXMDispatchGroup>& group);
    void takeListPage(const PXMResponseResult& result, const PageRequest& request);
    void p_setupHeader();
    void p_setupTableHeader();
    void p_oneKeyReceive();
    void p_openHistory();

    std::shared_ptr<const PXMEnticerDataMonthDTO> model_;
    std::optional<std::string> htmlString1_;
    std::optional<std::string> htmlString2_;
    std::shared_ptr<ui::View> tableHeader_;
    std::shared_ptr<PXMEnticeProgressAvatarVW> avatarView_;
    std::shared_ptr<PXMFriendCashRulesVW> ruleView_;
    std::shared_ptr<PXMFriendsCashHD> sectionHeader_;
};
