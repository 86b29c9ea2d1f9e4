#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMMainpageNoticeDTO.h"

#include <memory>
#include <vector>

namespace ui {
class ImageView;
class Label;
class RollingCycleView;
}  // namespace ui

// The home notice ticker: a bell and one line that rolls up to the next
// notice every 5 seconds, endlessly; a tap opens the notice on show when it
// has a link.
class PXMMainpageNoticeTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr int64_t kRollIntervalMs = 5000;
    static double tableViewRowHeight() { return 36; }

    void setNotices(std::vector<PXMMainpageNoticeDTO> notices);
    const std::vector<PXMMainpageNoticeDTO>& notices() const { return notices_; }
    // Snaps back to a whole line; the home screen calls it on every appearance.
    void adjustWhenControllerViewWillAppera();
    const std::shared_ptr<ui::RollingCycleView>& noticeView() const { return noticeView_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void openNoticeAt(int index) const;

    std::vector<PXMMainpageNoticeDTO> notices_;
    std::shared_ptr<ui::ImageView> bell_;
    std::shared_ptr<ui::RollingCycleView> noticeView_;
};
