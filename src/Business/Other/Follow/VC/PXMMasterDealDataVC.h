#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include <memory>

class PXMDispatchGroup;
class PXMMasterDealDataHeaderVW;
class PXMUserBonusNavigationVW;

// The signed-in user's own master data: his profile with counters and
// shortcuts, then this week's and this month's progress towards master
// status, under a floating bar that turns white as the page scrolls. Its
// openers make sure someone is signed in; without a user id it asks for
// the progress alone. It loads once, when it opens.
class PXMMasterDealDataVC : public PXMBaseTBVC {
public:
    static constexpr double kSectionHeaderHeight = 44;

    PXMMasterDealDataVC();

    const std::shared_ptr<PXMUserBonusNavigationVW>& navigationView() const { return navigationView_; }
    const std::shared_ptr<PXMMasterDealDataHeaderVW>& header() const { return header_; }
    std::shared_ptr<const PXMMasterRecordDTO> recordAt(int index) const;

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void p_setupNavigationView();
    void p_reqeust();
    void p_requestInfo(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestRecord(const std::shared_ptr<PXMDispatchGroup>& group);

    std::shared_ptr<PXMUserBonusNavigationVW> navigationView_;
    std::shared_ptr<PXMMasterDealDataHeaderVW> header_;
};
