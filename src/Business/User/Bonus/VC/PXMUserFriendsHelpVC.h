#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsHelpDetailDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsRuleDTO.h"
#include "ui/text/AttributedString.h"

#include <cstdint>
#include <memory>
#include <optional>

class PXMBonusFirendsHelpHD;

// What friends contributed to the user's trading bonus: the totals, then the
// helping friends ranked, 20 to a page, with a pull-down refresh and a
// load-more footer. A tap on the title shows the rules once they are known.
//
// Paging: loads may overlap, so each request carries its page and a
// generation; a stale answer is dropped. The first load covers the page
// with the loading state; later pages run only the footer's spinner. A
// page without rows ends the loading of more. A failed later page keeps the
// rows, shows the server's message and is asked for again by the next
// load-more; a failure with no rows shows the network-error state, whose
// retry asks for the same page.
class PXMUserFriendsHelpVC : public PXMBaseTBVC {
public:
    // The front configuration's "friendHelpRule".
    static constexpr int64_t kFriendHelpRuleConfig = 105;

    PXMUserFriendsHelpVC();

    const std::shared_ptr<const PXMBonusFriendsHelpDetailDTO>& model() const { return model_; }
    void setModel(const std::shared_ptr<const PXMBonusFriendsHelpDetailDTO>& model);
    const std::optional<PXMBonusFriendsRuleDTO>& friendsRulesModel() const { return friendsRulesModel_; }
    const std::shared_ptr<PXMBonusFirendsHelpHD>& header() const { return header_; }
    const std::shared_ptr<ui::View>& titleView() const { return titleView_; }
    void p_request();
    void p_titleAction();
    // The rules alert's body: the three paragraphs, the second in grey.
    ui::AttributedString rulesText() const;

    void viewDidLoad() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_setupTitleView();
    void p_requestConfig();
    void takePage(const PXMResponseResult& result, const PageRequest& request);

    std::shared_ptr<const PXMBonusFriendsHelpDetailDTO> model_;
    std::optional<PXMBonusFriendsRuleDTO> friendsRulesModel_;
    std::vector<PXMBonusFriendsRankingDTO> rows_;
    std::shared_ptr<PXMBonusFirendsHelpHD> header_;
    std::shared_ptr<ui::View> titleView_;
};
