#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Statistics/PXMStatisticsDTO.h"

#include <memory>
#include <optional>

class PXMStatisticsVW;

// The user's trading statistics for the current trading account, reached
// from the account card's title. The whole page is one header view over an
// empty table: it asks for the statistics and the master progress together
// once, when it loads, and fills the header when both have answered,
// whatever the outcome (a failed request leaves its placeholders). The
// master records are the table's records; the table shows no rows.
class PXMStatisticsVC : public PXMBaseTBVC {
public:
    PXMStatisticsVC() = default;

    const std::shared_ptr<PXMStatisticsVW>& statisticsView() const { return statisticsView_; }
    const std::optional<PXMStatisticsDTO>& model() const { return model_; }

    // ViewController overrides:
    void viewDidLoad() override;

private:
    void p_setupViews();
    void p_setupNavigation();
    void p_setupHeader();
    void p_request();
    void p_showLoaded();

    std::shared_ptr<PXMStatisticsVW> statisticsView_;
    std::optional<PXMStatisticsDTO> model_;
};
