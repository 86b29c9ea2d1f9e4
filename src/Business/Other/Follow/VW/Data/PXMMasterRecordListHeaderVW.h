#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

#include <memory>

namespace ui {
class Label;
}

// The header of one past period as a master: the title, the period's dates
// ("05/06 - 05/12", in the device's time zone) and the final rank.
class PXMMasterRecordListHeaderVW : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    static double tableViewHeaderFooterViewHeight() { return 58; }

    // A record rewrites every label; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterRecordDTO> model);

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Label>& rankL() const { return rankL_; }

    void p_setupViews() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<const PXMMasterRecordDTO> model_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Label> rankL_;
};
