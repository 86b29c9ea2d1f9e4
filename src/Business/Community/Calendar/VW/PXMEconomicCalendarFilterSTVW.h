#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataDTO.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"

#include <memory>

namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The calendar's filter sheet: countries and importance levels as two
// grids of tiles. Marks are made on the strip's own filter record, so they
// outlast the sheet whichever way it closes. "Confirm" posts the marked
// codes of both sections (comma-joined, in list order, "all" giving none)
// as kFinancialCalendarUpdateFilterNotification and closes; "Reset" clears
// every mark first; "Cancel" closes and posts nothing.
class PXMEconomicCalendarFilterSTVW : public PXMBaseAlertSTVW,
                                      public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegate {
public:
    static std::shared_ptr<PXMEconomicCalendarFilterSTVW> viewWithModel(
        std::shared_ptr<PXMEconomicCalendarFilterDataDTO> model);

    explicit PXMEconomicCalendarFilterSTVW(std::shared_ptr<PXMEconomicCalendarFilterDataDTO> model);

    const std::shared_ptr<PXMEconomicCalendarFilterDataDTO>& model() const { return model_; }
    const std::shared_ptr<ui::CollectionView>& collection() const { return collection_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& resetButton() const { return resetButton_; }
    const std::shared_ptr<ui::Button>& sureButton() const { return sureButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    // ui::CollectionViewDataSource overrides:
    int numberOfSections(ui::CollectionView& collectionView) override;
    int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
        ui::CollectionView& collectionView, const std::string& kind, const ui::IndexPath& indexPath) override;

    // ui::CollectionViewDelegate overrides:
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

private:
    void p_setupCollection();
    void p_setupButtons();
    // Posts the marked codes and closes the sheet.
    void p_updateFilter();
    const PXMEconomicCalendarFilterDataSectionDTO* sectionAt(int section) const;

    std::shared_ptr<PXMEconomicCalendarFilterDataDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::CollectionView> collection_;
    std::shared_ptr<ui::Button> resetButton_;
    std::shared_ptr<ui::Button> sureButton_;
};
