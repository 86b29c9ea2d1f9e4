#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Info/PXMRegionDTO.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// Where a user whose current trading account is a demo one moves to
// another region: the regions the server offers, the chosen one ticked,
// and Save. Save with any other current account (or none) only says that
// customer service changes the region; with the region unchanged it does
// nothing. The server's acceptance makes the choice the app's region at
// once (and for later starts), tells onUpdateSuccessBlock and goes back;
// a refusal shows the server's message and keeps the choice.
class PXMRegionUpdateVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 44;

    void viewDidLoad() override;

    const PXMRegionDTO& selectRegion() const { return selectRegion_; }
    void setSelectRegion(PXMRegionDTO region) { selectRegion_ = std::move(region); }
    std::function<void()> onUpdateSuccessBlock;
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }

    void onChangeLanguaeAction();
    void p_getRegionList();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<const PXMRegionDTO> regionAt(int row) const;

    PXMRegionDTO selectRegion_;
    std::shared_ptr<ui::Button> saveButton_;
};
