/*
 * Builds the ranking head once, in create(), and refills it from each new model. The date bar and
 * the three podium items are made first, because the head's own height is the sum of theirs plus a
 * gap. setModel hands the first three entries to the items and the time text to the date bar. A
 * tap carries its place number to the stored model, which yields the user id for the profile page.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"

#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderItemView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"

namespace {

constexpr double kPodiumBottomGap = 12;
constexpr double kPodiumSide = 20;

}  // namespace

std::shared_ptr<PXMMasterRankHeaderView> PXMMasterRankHeaderView::create() {
    auto header = std::make_shared<PXMMasterRankHeaderView>();
    header->setupViews();
    return header;
}

void PXMMasterRankHeaderView::setupViews() {
    setBackgroundColor(ui::Color::clear());
    dateHeader_ = PXMMasterRankDateHeaderView::create();
    dateHeader_->setBlock(core::weakCallback(this, [](PXMMasterRankHeaderView& header, bool isMonth) {
        // The type changes before the block runs, so a block that reads masterType() already sees
        // the new period.
        header.masterType_ = isMonth ? "MONTH" : "WEEK";
        if (header.block_) header.block_(isMonth);
    }));
    addSubview(dateHeader_);
    view1_ = PXMMasterRankHeaderItemView::initWithRank(1);
    view2_ = PXMMasterRankHeaderItemView::initWithRank(2);
    view3_ = PXMMasterRankHeaderItemView::initWithRank(3);
    const double width = zt_shorterSide();
    const double height = dateHeader_->frame().height() + view1_->frame().height() + kPodiumBottomGap;
    setFrame({0, 0, width, height});
    // The closure copies place, so the later increments leave the taps reporting 1, 2 and 3.
    int place = 1;
    for (const auto& item : {view1_, view2_, view3_}) {
        addAction(item, core::weakCallback(this, [place](PXMMasterRankHeaderView& header, ui::GestureRecognizer&) {
                      header.gotoGeniusInfoWithRank(place);
                  }));
        addSubview(item);
        ++place;
    }
    // Aligns the items by their bottoms: in a head 200 high, an item 150 high gets y 50 and one
    // 130 high gets y 70.
    const auto bottomAt = [height](ui::View& item, double x) {
        item.setFrame({x, height - item.frame().height(), item.frame().width(), item.frame().height()});
    };
    bottomAt(*view1_, (width - view1_->frame().width()) / 2);
    bottomAt(*view2_, kPodiumSide);
    bottomAt(*view3_, width - kPodiumSide - view3_->frame().width());
}

void PXMMasterRankHeaderView::setModel(std::shared_ptr<PXMMasterRankDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& entries = model_->rankingModelList();
    // An index past the end gives null, so with two entries view3_ receives null. A found entry is
    // copied and does not point into the ranking's list.
    const auto entry = [&entries](std::size_t index) -> std::shared_ptr<const PXMMasterRankInfoDTO> {
        return index < entries.size() ? std::make_shared<PXMMasterRankInfoDTO>(entries[index]) : nullptr;
    };
    view1_->setModel(entry(0));
    view2_->setModel(entry(1));
    view3_->setModel(entry(2));
    dateHeader_->setTime(model_->timeString());
}

// Places count from 1 and entries from 0, so place 3 reads entry 2.
void PXMMasterRankHeaderView::gotoGeniusInfoWithRank(int rank) {
    if (rank < 1 || rank > 3 || !model_) return;
    const auto& entries = model_->rankingModelList();
    const auto index = static_cast<std::size_t>(rank - 1);
    if (index >= entries.size() || !entries[index].userId) return;
    gotoGeniusInfo(*entries[index].userId);
}

void PXMMasterRankHeaderView::gotoGeniusInfo(const std::string& userId) {
    PXMMasterInfoVC::pushWithGeniusId(CommonKit::currentViewController(), userId);
}
