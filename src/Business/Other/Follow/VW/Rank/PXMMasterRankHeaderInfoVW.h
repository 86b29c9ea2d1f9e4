#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Label;
}  // namespace ui

// The name and period profit of one place of the older podium, the profit
// in a tinted box under the name; "--" until an entry comes. A tap
// anywhere runs the block when one is set.
class PXMMasterRankHeaderInfoVW : public ui::View {
public:
    static std::shared_ptr<PXMMasterRankHeaderInfoVW> create();
    PXMMasterRankHeaderInfoVW() = default;

    // An entry fills the name and the rate; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model);
    const std::shared_ptr<const PXMMasterRankInfoDTO>& model() const { return model_; }
    void setBlock(std::function<void()> block) { block_ = std::move(block); }

    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& rateL() const { return rateL_; }

private:
    void p_setupViews();
    void tapAction();

    std::shared_ptr<const PXMMasterRankInfoDTO> model_;
    std::function<void()> block_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> rateL_;
};
