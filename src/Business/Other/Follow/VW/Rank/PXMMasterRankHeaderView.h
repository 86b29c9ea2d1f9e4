#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMMasterRankDateHeaderView;
class PXMMasterRankHeaderItemView;

// The head of a master ranking: the period with its week/month switch,
// and below it the podium of the first three masters, place 1 in the
// middle, 2 on the left and 3 on the right, on one baseline. A tap on a
// place opens that master's profile; a place the ranking does not fill
// keeps what it showed and opens nothing. It keeps the portrait width.
class PXMMasterRankHeaderView : public ui::View {
public:
    static std::shared_ptr<PXMMasterRankHeaderView> create();
    PXMMasterRankHeaderView() = default;

    // A ranking fills the podium and the period; nil is only stored.
    void setModel(std::shared_ptr<PXMMasterRankDTO> model);
    const std::shared_ptr<PXMMasterRankDTO>& model() const { return model_; }
    const std::string& masterType() const { return masterType_; }
    void setMasterType(std::string masterType) { masterType_ = std::move(masterType); }
    void setBlock(std::function<void(bool isMonth)> block) { block_ = std::move(block); }

    const std::shared_ptr<PXMMasterRankDateHeaderView>& dateHeader() const { return dateHeader_; }
    const std::shared_ptr<PXMMasterRankHeaderItemView>& view1() const { return view1_; }
    const std::shared_ptr<PXMMasterRankHeaderItemView>& view2() const { return view2_; }
    const std::shared_ptr<PXMMasterRankHeaderItemView>& view3() const { return view3_; }

    // Opens the profile of the master at that place (1 to 3).
    void gotoGeniusInfoWithRank(int rank);
    static void gotoGeniusInfo(const std::string& userId);

private:
    void setupViews();

    std::shared_ptr<PXMMasterRankDTO> model_;
    std::string masterType_ = "WEEK";
    std::function<void(bool isMonth)> block_;
    std::shared_ptr<PXMMasterRankDateHeaderView> dateHeader_;
    std::shared_ptr<PXMMasterRankHeaderItemView> view1_;
    std::shared_ptr<PXMMasterRankHeaderItemView> view2_;
    std::shared_ptr<PXMMasterRankHeaderItemView> view3_;
};
