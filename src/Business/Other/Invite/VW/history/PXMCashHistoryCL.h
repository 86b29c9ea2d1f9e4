#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"
#include "ui/table/TableViewDataSource.h"

#include <memory>

class PXMCashHistoryItemView;
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
}  // namespace ui

// One month of the reward history: its title, three statistics (friends who
// traded, their volume, the cash earned) and a bar that unfolds the month's
// payments in a list inside the card, as tall as its rows (the column titles
// and one 38-pt row a payment).
//
// The fold state and the payments live in the month's record, which the card
// shares with its page, so a reused card shows each month as it was left.
// The payments are asked for when a month is first unfolded, once; a failed
// answer folds the month back, so that the next tap asks again. The page's
// table is reloaded after each change so that the card takes its height.
class PXMCashHistoryCL : public PXMBaseTVCL, public ui::TableViewDataSource {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kEstimatedHeight = 128;

    const std::shared_ptr<PXMEnticeCashHistoryDTO>& model() const { return model_; }
    // Fills the card from the month and shows the month's fold state.
    void setModel(const std::shared_ptr<PXMEnticeCashHistoryDTO>& model);
    // The bar's tap: unfolds or folds the month.
    void p_fold();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMCashHistoryItemView>& leftItem() const { return leftItem_; }
    const std::shared_ptr<PXMCashHistoryItemView>& centerItem() const { return centerItem_; }
    const std::shared_ptr<PXMCashHistoryItemView>& rightItem() const { return rightItem_; }
    const std::shared_ptr<ui::View>& recordContainer() const { return recordContainer_; }
    const std::shared_ptr<ui::ImageView>& recordArrowImageView() const { return recordArrowImageView_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void setupItems(ui::View& content);
    void setupRecordBar(ui::View& content);
    // The arrow, the inner list's height and rows, from the record as it is.
    void showFoldState();
    void requestFlows(const std::string& yearMonth);

    std::shared_ptr<PXMEnticeCashHistoryDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMCashHistoryItemView> leftItem_;
    std::shared_ptr<PXMCashHistoryItemView> centerItem_;
    std::shared_ptr<PXMCashHistoryItemView> rightItem_;
    std::shared_ptr<ui::View> recordContainer_;
    std::shared_ptr<ui::Label> recordLabel_;
    std::shared_ptr<ui::ImageView> recordArrowImageView_;
    std::shared_ptr<ui::TableView> table_;
    std::shared_ptr<ui::LayoutConstraint> tableHeight_;
};
