#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMMasterRankDateHeaderView;
class PXMMasterRankHeaderView;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The weekly or monthly master ranking, the leaderboard's second tab. With
// three entries or more the first three stand on the podium above the
// list, which starts at the fourth; with fewer a date line heads the list
// of all of them. Both heads switch the period. A row opens that master's
// profile; the bar fixed at the bottom leads to the user's own master data.
// A period switch or a pull-down supersedes the request still out.
class PXMMasterRankListVC : public PXMCommonPagerChildViewController {
public:
    static constexpr double kSectionHeaderHeight = 28;
    static constexpr double kBottomHeight = 64;
    static constexpr double kBottomHeightWithSafeArea = 86;
    // The entries the podium takes when there are at least that many.
    static constexpr std::size_t kPodiumPlaces = 3;

    PXMMasterRankListVC() : PXMCommonPagerChildViewController(ui::TableViewStyle::grouped) {}

    // The entry a row shows among n entries: row r shows entry r, or entry
    // r + 3 once the podium takes the first three.
    static std::size_t entryIndexForRow(std::size_t row, std::size_t entries);
    // The rows the list has for n entries.
    static std::size_t rowCountForEntries(std::size_t entries);

    const std::weak_ptr<ui::ViewController>& weakSuperVC() const { return weakSuperVC_; }
    void setWeakSuperVC(std::weak_ptr<ui::ViewController> pager) { weakSuperVC_ = std::move(pager); }
    bool isMonth() const { return isMonth_; }
    const std::shared_ptr<PXMMasterRankHeaderView>& header() const { return header_; }
    const std::shared_ptr<PXMMasterRankDateHeaderView>& dateHeader() const { return dateHeader_; }
    const std::shared_ptr<ui::View>& bottomView() const { return bottomView_; }
    const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }
    // The entry a row shows; nil outside the rows.
    std::shared_ptr<const PXMMasterRankInfoDTO> entryAtRow(int row);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void p_request();
    // The period that a head's switch chose.
    void changePeriod(bool isMonth);
    // The bottom bar's button: the user's own master data.
    void openOwnMasterData();

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_setupViews();
    void p_setupBottom();
    void takeRanking(const PXMResponseResult& result, const PageRequest& request);
    // A failed load: the period's rows stay, any other period's go for the
    // no-network state, with its Retry, under the period switch.
    void takeFailure();
    void showEmptyState();
    // The short head (the period switch and the ranking's time) as the list's head.
    void showDateHeader(const std::optional<std::string>& time);

    std::weak_ptr<ui::ViewController> weakSuperVC_;
    bool isMonth_ = false;
    // The period of the rows shown.
    bool shownIsMonth_ = false;
    std::shared_ptr<PXMMasterRankHeaderView> header_;
    std::shared_ptr<PXMMasterRankDateHeaderView> dateHeader_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<ui::ImageView> bottomAvatar_;
    std::shared_ptr<ui::Button> bottomButton_;
};
