#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"

#include <memory>

class PXMEconomicCalendarDetailHD;

// One economic event: its header (title, release time, the three values,
// the description) over the table of its past releases, whose column
// header stays pinned while the rows scroll. The detail is asked for once;
// a failure shows the network-error state, whose retry asks again. The
// event record must be set before the view loads.
class PXMEconomicCalendarDetailVC : public PXMBaseTBVC {
public:
    PXMEconomicCalendarDetailVC() : PXMBaseTBVC(ui::TableViewStyle::plain) {}

    void setListModel(std::shared_ptr<PXMEconomicCalendarListDTO> listModel) { listModel_ = std::move(listModel); }
    const std::shared_ptr<PXMEconomicCalendarListDTO>& listModel() const { return listModel_; }
    const std::shared_ptr<PXMEconomicCalendarDetailHD>& header() const { return header_; }

    // What sharing the event hands the share screen, from the record handed
    // in alone (so before the detail answers, or after it failed): the
    // event's title, or the calendar's name without one, and the event's web
    // page.
    std::string shareTitle() const;
    std::string shareLink() const;

    // PXMBaseVC overrides:
    void viewDidLoad() override;
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // ui::TableViewDataSource and ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void p_share();
    void p_setupTable();
    void p_requestDetail();
    void p_didLoadDetail(const PXMResponseResult& result);
    // The network-error state, whose retry asks again.
    void p_showFailure();
    void p_setupHeader();
    bool showsHistory() const { return model_ && model_->u_showChart(); }

    std::shared_ptr<PXMEconomicCalendarListDTO> listModel_;
    std::shared_ptr<const PXMEconomicCalendarDetailDTO> model_;
    std::shared_ptr<PXMEconomicCalendarDetailHD> header_;
};
