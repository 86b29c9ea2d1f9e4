/*
 * Loads the recommended tasks, lists them in a sideways collection and reacts to taps on them. The
 * answer of p_requestTask goes into tasks_, which the data source and tap methods read through
 * taskAt and which decides whether the block is visible. A tap either opens the task's link or
 * starts a claim, and a successful claim runs p_requestTask again so that the list shows the new
 * state. The page is held weakly and looked up anew at each step of a claim, since it may close
 * while a request is running.
 */
#include "Business/User/Bonus/VW/PXMUserBonusTaskVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VW/PXMUserBonusTaskGridVW.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTaskBlockInset = 15;
constexpr double kTaskBlockRadius = 15;
constexpr double kTaskBlockShadow = 4;
constexpr double kTaskListGap = 10;

}  // namespace

// Setup can't move into the constructor: p_setupViews calls shared_from_this, which needs a
// shared_ptr to own the block already. The request comes last because its answer reloads
// collection_.
std::shared_ptr<PXMUserBonusTaskVW> PXMUserBonusTaskVW::create() {
    auto block = std::make_shared<PXMUserBonusTaskVW>();
    block->p_setupViews();
    block->p_requestTask(nullptr);
    return block;
}

void PXMUserBonusTaskVW::p_setupViews() {
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kTaskBlockRadius);
    layer()->setShadowOffset({0, 0});
    layer()->setShadowOpacity(1);
    layer()->setShadowRadius(kTaskBlockShadow);
    setClipsToBounds(true);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Bonus_Recommended_Task_Title"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleLabel_->setTextColor(ui::Color::black());
    addSubview(titleLabel_);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setItemSize(PXMUserBonusTaskGridVW::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(ui::Color::white());
    collection_->setBounces(false);
    collection_->setShowsHorizontalScrollIndicator(false);
    // cellForItemAtIndexPath dequeues by this class's ID and casts without a check, so the
    // registration and the cast must name the same class.
    PXMBaseCVCL::registerCellClass<PXMUserBonusTaskGridVW>(*collection_);
    const auto self = std::static_pointer_cast<PXMUserBonusTaskVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
    // Starts the block hidden; it appears when a request brings at least one task.
    setTasks({});
}

// The width is that of three cells: with a shorter side of 375 it is 345, or 3 * 115.
ui::Size PXMUserBonusTaskVW::intrinsicContentSize() const { return {zt_shorterSide() - 2 * kTaskBlockInset, kHeight}; }

void PXMUserBonusTaskVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    titleLabel_->setFrame({kTaskBlockInset, kTaskBlockInset, width - 2 * kTaskBlockInset, kTitleHeight});
    // The list starts at 15 + 20 + 10 = 45 and is 140 high, which ends exactly at kHeight, 185. A
    // change to one of these sizes has to be carried into kHeight.
    const double top = titleLabel_->frame().maxY() + kTaskListGap;
    collection_->setFrame({0, top, width, PXMUserBonusTaskGridVW::kHeight});
}

// Doesn't refresh the collection: whoever calls this must follow it with reloadData, as
// p_requestTask does, or the cells on screen no longer match tasks_.
void PXMUserBonusTaskVW::setTasks(std::vector<Task> tasks) {
    tasks_ = std::move(tasks);
    setHidden(tasks_.empty());
}

void PXMUserBonusTaskVW::p_requestTask(std::function<void()> completion) {
    PXMUserBonusNetwork::bonusRecommandTaskWithModelClass(
        PXMResponseResult::modelClass<PXMBonusTaskDTO>(),
        core::weakCallback(this, [completion](PXMUserBonusTaskVW& block, const PXMResponseResult& result) {
            // A failed request keeps the earlier tasks and the block's visibility.
            if (result.isSuccess()) {
                block.setTasks(result.records<PXMBonusTaskDTO>());
                block.collection_->reloadData();
            }
            // Runs after success and failure alike, so claim can rely on it to take down its
            // loading HUD. It may be null, as on the first load.
            if (completion) completion();
        }));
}

PXMUserBonusTaskVW::Task PXMUserBonusTaskVW::taskAt(int index) const {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number. With three tasks, rows 0 to 2 give a task and row 3 gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= tasks_.size()) return nullptr;
    return tasks_[static_cast<std::size_t>(index)];
}

int PXMUserBonusTaskVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(tasks_.size()); }

std::shared_ptr<ui::CollectionViewCell> PXMUserBonusTaskVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                  const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMUserBonusTaskGridVW>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMUserBonusTaskGridVW>(), indexPath));
    cell->setModel(taskAt(indexPath.row));
    return cell;
}

void PXMUserBonusTaskVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // The local pointer keeps the task alive through the tap even if tasks_ is replaced meanwhile.
    const Task task = taskAt(indexPath.row);
    if (!task) return;
    // Tasks in a status other than these two ignore the tap.
    if (task->statusType() == PXMBonusTaskDTO::kStatusInit) {
        if (task->url && !task->url->empty()) PXMRouter::openURLString(task->url);
    } else if (task->statusType() == PXMBonusTaskDTO::kStatusCanReceive) {
        claim(*task);
    }
}

// Chains two requests under one loading HUD: the claim, then the reload. The ID is read before the
// first request starts and the callbacks don't capture the task, so the list may be replaced in
// between.
void PXMUserBonusTaskVW::claim(const PXMBonusTaskDTO& task) {
    const auto page = weakSuperViewController_.lock();
    if (!page) return;
    showHUDLoading(*page->view());
    PXMCouponsNetwork::getRedPacketWithId(
        task.id.value_or(""), core::weakCallback(this, [](PXMUserBonusTaskVW& block, const PXMResponseResult& result) {
            const auto page = block.weakSuperViewController_.lock();
            if (!page) return;
            if (!result.isSuccess()) {
                dismissHUDLoading(*page->view());
                return;
            }
            // The success message waits for the reload, so the list is up to date when it appears.
            // It reports the claim, and therefore also shows when the reload itself fails.
            block.p_requestTask(core::weakCallback(&block, [](PXMUserBonusTaskVW& self) {
                const auto shown = self.weakSuperViewController_.lock();
                if (!shown) return;
                dismissHUDLoading(*shown->view());
                showHUDSuccess(*shown->view(), BundleEx::localized("Coupons_Receive_Success"));
            }));
        }));
}
