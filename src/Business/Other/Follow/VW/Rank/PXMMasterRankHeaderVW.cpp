/*
 * Assembles the older podium: a title bar above a gradient stage with a side panel, a raised
 * middle step and two bevels, then a photo badge and an info box for each of three places. Places
 * are indexes from 0 throughout, and the same index selects the position, the views and the
 * ranking entry. Setup runs once from the factory and setModel only refills the views. A tap on
 * either view of a place goes through openPlace, which reads the current ranking and opens that
 * master's page if it has a user id.
 */
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderVW.h"

#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Rank/PXMGeniusRankHeaderDateView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderAvatarVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderInfoVW.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+LSCore.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/Layer.h"

namespace {

// The rise is used twice: the step is that much taller than the panel and also that much wider
// than a third of it.
constexpr double kStagePanelInset = 15;
constexpr double kStageStepRise = 20;
constexpr double kStageBevelWidth = 5;
constexpr double kStageCornerRadius = 12;
constexpr double kStageInfoGap = 6;

// A bevel beside the middle step: 5 wide at the top, narrowing to nothing
// at the bottom, on the step's side.
std::shared_ptr<ui::View> stageBevel(const ui::Rect& frame, bool stepOnRight) {
    auto bevel = std::make_shared<ui::View>(frame);
    bevel->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    ui::BezierPath triangle;
    triangle.moveTo({0, 0});
    triangle.lineTo({frame.width(), 0});
    // The lowest point lies on the step's side, so the slanted edge is the one facing away from
    // the step. Points are in the bevel's own coordinates, starting at 0.
    triangle.lineTo({stepOnRight ? frame.width() : 0, frame.height()});
    triangle.close();
    bevel->layer()->setMaskPath(triangle);
    return bevel;
}

}  // namespace

std::shared_ptr<PXMMasterRankHeaderVW> PXMMasterRankHeaderVW::create() {
    auto header = std::make_shared<PXMMasterRankHeaderVW>();
    header->p_setupViews();
    return header;
}

void PXMMasterRankHeaderVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, viewHeight()});
    setBackgroundColor(theme.backgroundColor);
    topContainer_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, topContainerHeight()});
    topContainer_->setBackgroundColor(theme.backgroundColor);
    addSubview(topContainer_);
    PXMGeniusRankHeaderDateView::addTitleLabels(*topContainer_, timeL_, descL_);
    // The stage has to come first, because setupPlaces reads the frames of step_ and panel_ to
    // position the badges.
    setupStage(width);
    setupPlaces(width);
}

void PXMMasterRankHeaderVW::setupStage(double width) {
    const auto& theme = PXMThemeManager::sharedManager();
    const unsigned topCorners = ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner;
    container_ = std::make_shared<ui::View>(ui::Rect{0, topContainerHeight(), width, containerHeight()});
    createViewGradientLayerWithFrame(*container_, container_->bounds(), PXMGradientStyle::topToBottom,
                                     *ui::Color::fromHex("DFE7FF"), *ui::Color::fromHex("FFFFFF"));
    addSubview(container_);

    const double panelWidth = width - 2 * kStagePanelInset;
    panel_ = std::make_shared<ui::View>(
        ui::Rect{kStagePanelInset, whiteViewY(), panelWidth, containerHeight() - whiteViewY()});
    panel_->setBackgroundColor(theme.backgroundColor);
    // The rounding is given the panel's bounds, so the frame has to be final before this call.
    zt_addRoundedCorners(*panel_, topCorners, {kStageCornerRadius, kStageCornerRadius}, panel_->bounds());
    container_->addSubview(panel_);

    // On a width of 375 the panel is 345 wide and the step 345 / 3 + 20 = 135, spanning 120 to
    // 255. Both end at the container's bottom, so the step's top lies 20 above the panel's.
    const double stepWidth = panelWidth / 3 + kStageStepRise;
    const double stepHeight = panel_->frame().height() + kStageStepRise;
    step_ = std::make_shared<ui::View>(
        ui::Rect{(width - stepWidth) / 2, containerHeight() - stepHeight, stepWidth, stepHeight});
    step_->setBackgroundColor(theme.backgroundColor);
    zt_addRoundedCorners(*step_, topCorners, {kStageCornerRadius, kStageCornerRadius}, step_->bounds());
    container_->addSubview(step_);

    // The bevels start at the panel's top and lie just outside the step, at 115 to 120 and 255 to
    // 260 in the same example. They are added after the panel so that they show on top of it.
    const double bevelY = panel_->frame().y();
    const double bevelHeight = panel_->frame().height();
    container_->addSubview(
        stageBevel({step_->frame().x() - kStageBevelWidth, bevelY, kStageBevelWidth, bevelHeight}, true));
    container_->addSubview(stageBevel({step_->frame().maxX(), bevelY, kStageBevelWidth, bevelHeight}, false));
}

void PXMMasterRankHeaderVW::setupPlaces(double width) {
    const double middle = width / 2;
    // This lands on the middle of the panel part left free beside the step. On a width of 375 it
    // is 345 / 3 + 5 = 120, so the left centre is 67.5, halfway between 15 and 120. The 5 equals a
    // quarter of the step's rise, so changing either constant alone moves the places off centre.
    const double side = (width - 2 * kStagePanelInset) / 3 + kStageBevelWidth;
    // Index 0 stands in the middle, 1 on the left and 2 on the right. Each y is the top edge of
    // the step or panel, so a badge centred there sits half above it.
    const std::array<ui::Point, 3> centres = {ui::Point{middle, step_->frame().y()},
                                              ui::Point{middle - side, panel_->frame().y()},
                                              ui::Point{middle + side, panel_->frame().y()}};
    for (std::size_t index = 0; index < 3; ++index) {
        auto badge = PXMMasterRankHeaderAvatarVW::viewWithRank(static_cast<int>(index));
        const ui::Size size = badge->frame().size;
        badge->setFrame({centres[index].x - size.width / 2, centres[index].y - size.height / 2, size.width,
                         size.height});
        auto info = PXMMasterRankHeaderInfoVW::create();
        const ui::Size infoSize = info->frame().size;
        info->setFrame({centres[index].x - infoSize.width / 2, badge->frame().maxY() + kStageInfoGap,
                        infoSize.width, infoSize.height});
        // The index is captured by value because the callback outlives the loop. The header owns
        // these views, so it is handed over through weakCallback and not as a shared pointer,
        // which could keep them all alive in a circle.
        const auto open = core::weakCallback(this, [index](PXMMasterRankHeaderVW& header) { header.openPlace(index); });
        badge->setBlock(open);
        info->setBlock(open);
        container_->addSubview(badge);
        container_->addSubview(info);
        // The pointers are moved only now, since the lines above still use them.
        badges_[index] = std::move(badge);
        infos_[index] = std::move(info);
    }
}

void PXMMasterRankHeaderVW::setModel(std::shared_ptr<PXMMasterRankDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& entries = model_->rankingModelList();
    for (std::size_t index = 0; index < 3; ++index) {
        // Each place gets its own entry object, not a pointer into the ranking's list. With two
        // entries, index 2 gets null.
        const auto entry =
            index < entries.size() ? std::make_shared<PXMMasterRankInfoDTO>(entries[index]) : nullptr;
        badges_[index]->setModel(entry);
        infos_[index]->setModel(entry);
    }
    timeL_->setText(model_->timeString());
}

void PXMMasterRankHeaderVW::openPlace(std::size_t index) {
    // The tap blocks are installed during setup, so a tap can arrive before any ranking has been
    // set.
    if (!model_) return;
    const auto& entries = model_->rankingModelList();
    // The size test has to come first, as it guards the access after it: with two entries, a tap
    // on index 2 ends here. An entry without a user id has no page to open.
    if (index >= entries.size() || !entries[index].userId) return;
    gotoGeniusInfo(*entries[index].userId);
}

void PXMMasterRankHeaderVW::gotoGeniusInfo(const std::string& userId) {
    // The controller to push from is looked up at the time of the tap, so the header needs no link
    // to its own screen.
    PXMMasterInfoVC::pushWithGeniusId(CommonKit::currentViewController(), userId);
}
