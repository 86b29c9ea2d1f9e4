#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class PXMMasterFollowFilterVW;
class PXMMasterFollowTableViewHD;
struct PXMMasterCategoryFilterDTO;
namespace ui {
class View;
}

// The feed of copyable orders, a list page of a host screen's pager. Market
// wide (the default) it shows every master's orders of one symbol category,
// in the order chosen in its strip; in its one-symbol mode only the orders of
// one symbol, without the strip. Pages of 20, pull to refresh, more at the
// end; each row keeps its own profit live. A failed load keeps what is shown
// and says nothing. An order the signed-in user already copies shows no
// follow button, so that it is not copied twice by accident.
class PXMMasterFollowVC : public PXMCommonPagerChildViewController {
public:
    static constexpr const char* kDefaultCondition = "SCORE";

    PXMMasterFollowVC() = default;
    ~PXMMasterFollowVC() override;

    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
    void setQuotationFlag(bool quotationFlag) { quotationFlag_ = quotationFlag; }
    void setCommunityFlag(bool communityFlag) { communityFlag_ = communityFlag; }
    // The one-symbol mode's symbol: a new code loads its first page, the same
    // code does nothing.
    void setSymbolCode(const std::string& symbolCode);
    const std::string& symbolCode() const { return symbolCode_; }
    const std::string& category() const { return category_; }
    const std::string& orderCondition() const { return orderCondition_; }

    // The host's list: its cached first page, or the first page it loaded.
    void setFollowList(const std::vector<std::shared_ptr<PXMMasterFollowListDTO>>& list);
    // The host loaded page 1 with the feed's category and condition: the
    // list rule takes it as the feed's own first page.
    void showFirstPage(const PXMResponseResult& result);
    // The records shown, shared with the rows that re-price them.
    std::vector<std::shared_ptr<PXMMasterFollowListDTO>> followList();
    // The record of that row; none outside the list.
    std::shared_ptr<PXMMasterFollowListDTO> recordAt(int row);
    void p_requestFirstPage();

    const std::shared_ptr<PXMMasterFollowTableViewHD>& header() const { return header_; }
    const std::shared_ptr<PXMMasterFollowFilterVW>& filterPopView() const { return filterPopView_; }
    const std::shared_ptr<ui::View>& cover() const { return cover_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // A row opens the order's detail on the host's navigation stack.
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_requestList();
    void p_requestCateries();
    void takeAnswer(const PXMResponseResult& result);
    // The signed-in user's copied orders, asked again whenever the feed's
    // first page lands; signed out, none.
    void p_requestFollowedOrders();
    void takeFollowedOrders(const std::string& userId, const PXMResponseResult& result);
    bool isFollowed(const PXMMasterFollowListDTO& record) const;
    void showFilter();
    void chooseCategory(const PXMMasterCategoryFilterDTO& item);
    void setFilterShown(bool shown);

    std::weak_ptr<ui::ViewController> weakSuperVC_;
    bool quotationFlag_ = false;
    bool communityFlag_ = false;
    std::string symbolCode_;
    std::string category_;
    std::string orderCondition_ = kDefaultCondition;
    std::shared_ptr<PXMMasterFollowTableViewHD> header_;
    std::shared_ptr<PXMMasterFollowFilterVW> filterPopView_;
    std::shared_ptr<ui::View> cover_;
    std::shared_ptr<PXMMasterFilterDTO> allFilterModel_;
    core::NotificationCenter::Token userInfoObserver_;
    core::NotificationCenter::Token submitObserver_;
    // Whose copies followedOrderIds_ holds: they count for that user only.
    std::string followedUserId_;
    std::set<std::string> followedOrderIds_;
};
