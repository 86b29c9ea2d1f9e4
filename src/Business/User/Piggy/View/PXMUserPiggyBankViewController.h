#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <memory>

class PXMUserPiggyBankHeader;

// The piggy bank: the header with balance, notices, rules, records and
// withdrawal over the card of tasks. Everything loads again each time the
// page comes on screen and on a pull-down; a round of loads that a newer
// round overtook is dropped, and the loading state ends with the latest
// round. A failed load keeps what was shown.
class PXMUserPiggyBankViewController : public PXMBaseTBVC {
public:
    // The front configuration's "piggyBankRule".
    static constexpr int64_t kPiggyBankRuleConfig = 110;
    static constexpr int64_t kNoticePageSize = 100;
    static constexpr double kSectionHeaderHeight = 40;
    static constexpr double kSectionFooterHeight = 13;

    PXMUserPiggyBankViewController() : PXMBaseTBVC(ui::TableViewStyle::grouped) {}

    const std::shared_ptr<PXMUserPiggyBankHeader>& header() const { return header_; }
    bool isLoading() const { return loading_; }
    void request();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool pxm_navigationBarHidden() const override { return true; }

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

private:
    bool isLatestRound(uint64_t round) const { return round == round_; }
    std::shared_ptr<ui::View> cardEdge(double height, bool top) const;

    std::shared_ptr<PXMUserPiggyBankHeader> header_;
    uint64_t round_ = 0;
    bool loading_ = false;
};
