#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <memory>

namespace ui {
class Button;
}

// A row of the message types page: the type's name in the text label and a
// red badge with its unread count at the row's right end. The name stops
// short of a shown badge instead of running under it.
class PXMCorrespondenceTypeTVCL : public PXMBaseTVCL {
public:
    // The tag by which the badge is found in the content view.
    static constexpr int kBadgeTag = 1000;

    using PXMBaseTVCL::PXMBaseTVCL;

    // Hidden below 1, else the count's decimal text.
    void setUnreadCount(int64_t count);
    const std::shared_ptr<ui::Button>& badge() const { return badge_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // View overrides:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Button> badge_;
};
