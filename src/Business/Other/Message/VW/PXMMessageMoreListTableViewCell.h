#pragma once

#include "Business/Other/Message/VW/PXMCorrespondenceListTVCL.h"

#include <memory>

// The card of an item with a link: below the body a separator and the
// "View details >" line; the whole row opens the link.
class PXMMessageMoreListTableViewCell : public PXMCorrespondenceListTVCL {
public:
    using PXMCorrespondenceListTVCL::PXMCorrespondenceListTVCL;

    const std::shared_ptr<ui::View>& lineView() const { return lineView_; }
    const std::shared_ptr<ui::Label>& detailLabel() const { return detailLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::View> lineView_;
    std::shared_ptr<ui::Label> detailLabel_;
};
