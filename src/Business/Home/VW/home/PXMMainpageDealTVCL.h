#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class RollingCycleView;
}

// The home profit-post line: one post at a time in a rounded strip, rolling
// up to the next every 5 seconds; a tap runs the owner's block with the
// index on show.
class PXMMainpageDealTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    using Block = std::function<void(int index)>;

    static constexpr int64_t kRollIntervalMs = 5000;
    static double tableViewRowHeight() { return 32; }

    // An empty list leaves the line as it was; the owner hides the row then.
    void setProfits(std::vector<PXMProfitPostDTO> profits);
    const std::vector<PXMProfitPostDTO>& profits() const { return profits_; }
    void setBlock(Block block) { block_ = std::move(block); }
    void adjustWhenControllerViewWillAppera();
    const std::shared_ptr<ui::RollingCycleView>& cycle() const { return cycle_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::vector<PXMProfitPostDTO> profits_;
    Block block_;
    std::shared_ptr<ui::View> bgContentView_;
    std::shared_ptr<ui::RollingCycleView> cycle_;
};
