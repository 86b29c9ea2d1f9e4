#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "ui/view/View.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
}  // namespace ui
class PXMNeighborhoodRankView;
class PXMNeighborhoodTranscationDataView;

// The head of the Community tab's ranking page: the card of the user's own
// copy-trading data, then the ranking's title with the week and
// month switch, the podium of the period's first three masters (place 1 on
// the left) and the link to the whole ranking. It starts with the cached
// ranking; a tap on a filled place opens that master's profile. A change of
// period calls the block, so that the page asks for that period.
class PXMNeighborhoodRankHeaderView : public ui::View {
public:
    static constexpr double kDataTop = 15;
    // Under the data card.
    static constexpr double kTitleTop = 20;
    static constexpr double kTitleHeight = 21;
    static constexpr double kPodiumTop = 16;
    static constexpr double kViewAllTop = 18;
    static constexpr double kViewAllHeight = 18;
    static constexpr double kBandHeight = 8;
    static constexpr double kBandTop = 17;
    static constexpr double kSide = 15;
    static constexpr const char* kRankingLink = "vexlin://qzr/app/master/ranking?type=master";

    static std::shared_ptr<PXMNeighborhoodRankHeaderView> create();

    const std::optional<PXMMasterRankDTO>& model() const { return model_; }
    void setModel(std::optional<PXMMasterRankDTO> model);
    bool isMonth() const { return isMonth_; }
    // A changed period is kept and told to the block; the same one does nothing.
    void setIsMonth(bool isMonth);
    void setBlock(std::function<void()> block) { block_ = std::move(block); }
    // Opens the profile of the master at that index of the ranking; nothing without one.
    void rankTapped(int index);

    const std::shared_ptr<PXMNeighborhoodTranscationDataView>& dataView() const { return dataView_; }
    const std::shared_ptr<ui::Button>& weekButton() const { return weekButton_; }
    const std::shared_ptr<ui::Button>& monthButton() const { return monthButton_; }
    const std::shared_ptr<ui::Button>& viewAllButton() const { return viewAllButton_; }
    const std::shared_ptr<PXMNeighborhoodRankView>& rankView(int place) const;

private:
    static double titleTop();
    void orvel_setupViews();
    void setupPeriodButtons(double width);
    void setupPodium(double width);

    std::optional<PXMMasterRankDTO> model_;
    bool isMonth_ = false;
    std::function<void()> block_;
    std::shared_ptr<PXMNeighborhoodTranscationDataView> dataView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> weekButton_;
    std::shared_ptr<ui::Button> monthButton_;
    std::shared_ptr<ui::Button> viewAllButton_;
    std::array<std::shared_ptr<PXMNeighborhoodRankView>, 3> rankViews_;
};
