#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "ui/view/View.h"

#include <array>
#include <memory>
#include <string>

namespace ui {
class Label;
}  // namespace ui

class PXMMasterRankHeaderAvatarVW;
class PXMMasterRankHeaderInfoVW;

// The older podium head of a master ranking, drawing its own stage: a
// title bar with the period and the profit caption, and below it a panel
// whose raised middle step carries the first place, the second on the
// left and the third on the right, each a crowned photo over its name
// and profit. A tap on a filled place opens that master's profile. It
// keeps the portrait width.
class PXMMasterRankHeaderVW : public ui::View {
public:
    static double viewHeight() { return 224; }
    static double topContainerHeight() { return 38; }
    static double containerHeight() { return 186; }
    static double whiteViewY() { return 70; }

    static std::shared_ptr<PXMMasterRankHeaderVW> create();
    PXMMasterRankHeaderVW() = default;

    // A ranking fills the three places and the period; nil is only stored.
    void setModel(std::shared_ptr<PXMMasterRankDTO> model);
    const std::shared_ptr<PXMMasterRankDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }
    const std::shared_ptr<PXMMasterRankHeaderAvatarVW>& goldView() const { return badges_[0]; }
    const std::shared_ptr<PXMMasterRankHeaderAvatarVW>& sliverView() const { return badges_[1]; }
    const std::shared_ptr<PXMMasterRankHeaderAvatarVW>& copperView() const { return badges_[2]; }
    const std::shared_ptr<PXMMasterRankHeaderInfoVW>& goldInfoView() const { return infos_[0]; }
    const std::shared_ptr<PXMMasterRankHeaderInfoVW>& sliverInfoView() const { return infos_[1]; }
    const std::shared_ptr<PXMMasterRankHeaderInfoVW>& copperInfoView() const { return infos_[2]; }
    const std::shared_ptr<ui::View>& topContainer() const { return topContainer_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::View>& step() const { return step_; }

    static void gotoGeniusInfo(const std::string& userId);

private:
    void p_setupViews();
    void setupStage(double width);
    void setupPlaces(double width);
    void openPlace(std::size_t index);

    std::shared_ptr<PXMMasterRankDTO> model_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Label> descL_;
    std::array<std::shared_ptr<PXMMasterRankHeaderAvatarVW>, 3> badges_;
    std::array<std::shared_ptr<PXMMasterRankHeaderInfoVW>, 3> infos_;
    std::shared_ptr<ui::View> topContainer_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> panel_;
    std::shared_ptr<ui::View> step_;
};
