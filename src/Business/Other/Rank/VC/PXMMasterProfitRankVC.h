#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Rank/DTO/PXMProfitRankDTO.h"
#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"

#include <cstdint>
#include <memory>

class PXMProfitRankCurrentVW;
class PXMProfitRankDateVW;
class PXMProfitRankHeaderVW;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The daily profit ranking, the leaderboard's first tab: the signed-in
// user's own place in a bar above the list, a pinned head with the chosen
// day and its drop-down of the days the server offers, and that day's
// ranking twenty entries a page.
//
// A day change or a pull-down supersedes every ranking request still out:
// a late page of the day left behind is dropped, never appended to the rows
// of the day now shown.
class PXMMasterProfitRankVC : public PXMCommonPagerChildViewController {
public:
    // Height of the table's head that holds the own-rank bar: 20 above the
    // bar, 24 below it.
    static constexpr double kTableHeaderHeight = 20 + 70 + 24;

    PXMMasterProfitRankVC() : PXMCommonPagerChildViewController(ui::TableViewStyle::plain) {}

    // Where the dimming cover and the day list hang for a table scrolled
    // to offsetY: just below the pinned head wherever it stands.
    static double dropDownTopForOffset(double offsetY);

    int64_t daysAgo() const { return daysAgo_; }
    const std::shared_ptr<PXMProfitRankHeaderVW>& header();
    const std::shared_ptr<ui::View>& headerView() const { return headerView_; }
    const std::shared_ptr<PXMProfitRankCurrentVW>& currentView() const { return currentView_; }
    const std::shared_ptr<PXMProfitRankDateVW>& dateView() const { return dateView_; }
    const std::shared_ptr<ui::View>& cover() const { return cover_; }
    const std::shared_ptr<ui::View>& emptyView() const { return emptyView_; }
    // The entry of a row; nil outside the rows.
    std::shared_ptr<const PXMProfitRankListDTO> entryAt(int row);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void p_requestDate();
    void p_requestProfit();
    // The day list's choice: that day's first page, in place of anything out.
    void chooseDay(const PXMProfitTimeDTO& day);

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    // Keeps the drop-down under the pinned head. It takes the place of the
    // pager's list-scroll hand-off: the leaderboard's head stays put.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void setupEmptyView();
    void showDropDown(bool open);
    // Whether a list of days has come, which the selector then holds: until
    // then a pull or a tap on the selector asks for the days.
    bool daysKnown() const;
    void takeDays(const PXMResponseResult& result);
    // The no-network state with its Retry, which asks for the days again.
    void showDaysFailed();
    void takeProfit(const PXMResponseResult& result, const PageRequest& request);
    void placeDropDown();

    std::shared_ptr<PXMProfitRankHeaderVW> header_;
    std::shared_ptr<ui::View> headerView_;
    std::shared_ptr<PXMProfitRankCurrentVW> currentView_;
    int64_t daysAgo_ = 0;
    // Whether the selector was tapped while the days were not known: it
    // opens once they come, as the tap asked.
    bool openWhenDaysCome_ = false;
    std::shared_ptr<PXMProfitRankDateVW> dateView_;
    std::shared_ptr<ui::View> cover_;
    std::shared_ptr<ui::View> emptyView_;
};
