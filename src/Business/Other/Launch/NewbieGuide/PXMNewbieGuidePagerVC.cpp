/*
 * Drives a paged guide: viewDidLoad builds a horizontal collection view that has this controller
 * as data source and delegate, and a cell is filled from two lists matched by page index, the
 * screenshots and the overlays. Both lists are made on first use, and the number of images alone
 * decides how many pages there are. A tap moves one page on through scrollToPage, while skipBlock
 * gives the overlays a way to close the guide.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuidePagerVC.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCL.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/UIView+Common.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/ImageView.h"

#include <cmath>

PXMNewbieGuidePagerVC::PXMNewbieGuidePagerVC(std::string screenshotPrefix, int pageCount)
    : screenshotPrefix_(std::move(screenshotPrefix)), pageCount_(pageCount) {
    setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
}

void PXMNewbieGuidePagerVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
}

void PXMNewbieGuidePagerVC::p_setupViews() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(PXMNewbieGuideCL::collectionViewCellItemSize());
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    // Pages must touch: with a gap, page n would no longer start at n times the width, which
    // currentPage divides by.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    collection_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    // The pages cover the whole screen, status bar and home indicator alike.
    collection_->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    collection_->setPagingEnabled(true);
    collection_->setBounces(false);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setBackgroundColor(ui::Color::white());
    // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move
    // into the constructor.
    const auto self = std::dynamic_pointer_cast<PXMNewbieGuidePagerVC>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    // The cell class has to be registered before cellForItemAtIndexPath dequeues by the same ID.
    PXMBaseCVCL::registerCellClass<PXMNewbieGuideCL>(*collection_);
    pxm_addChildView(*view(), collection_);
}

void PXMNewbieGuidePagerVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    collection_->setFrame(view()->bounds());
}

const std::vector<ui::ImagePtr>& PXMNewbieGuidePagerVC::images() {
    // A flag marks the load, not an empty list, so a page count of 0 does not load again. The
    // style is fixed at the first call: "new-" becomes "new-2208-" or "new-2688-", and the tool
    // adds the page number and extension.
    if (!imagesLoaded_) {
        const std::string style = PXMNewbieGuideTool::is2208Style() ? "2208-" : "2688-";
        images_ = PXMNewbieGuideTool::screenshots(screenshotPrefix_ + style, pageCount_);
        imagesLoaded_ = true;
    }
    return images_;
}

const std::vector<std::shared_ptr<ui::View>>& PXMNewbieGuidePagerVC::covers() {
    // makeCovers is virtual and runs at the first request, after the subclass is fully
    // constructed.
    if (covers_.empty()) covers_ = makeCovers();
    return covers_;
}

const PXMNewbieGuidePagerVC::Block& PXMNewbieGuidePagerVC::skipBlock() {
    if (!skipBlock_) {
        // The controller owns the overlays that are given this block, so a strong reference back
        // would keep the guide alive after it is dismissed.
        skipBlock_ = core::weakCallback(this, [](PXMNewbieGuidePagerVC& self) { self.dismissViewController(false); });
    }
    return skipBlock_;
}

int PXMNewbieGuidePagerVC::currentPage() const {
    // Before the view is loaded there is no collection; that case and a zero width both report
    // page 0 and avoid the division.
    const double width = collection_ ? collection_->bounds().size.width : 0;
    if (width <= 0) return 0;
    // Rounds to the nearest page: at width 400 an offset of 590 is 1.475 and gives 1, while 790 is
    // 1.975 and gives 2.
    return static_cast<int>(std::lround(collection_->contentOffset().x / width));
}

void PXMNewbieGuidePagerVC::scrollToPage(int page) {
    collection_->scrollToItem({0, page}, ui::CollectionView::ScrollPosition::centeredHorizontally, false);
}

int PXMNewbieGuidePagerVC::numberOfItemsInSection(ui::CollectionView& collectionView, int section) {
    (void)collectionView;
    (void)section;
    return static_cast<int>(images().size());
}

std::shared_ptr<ui::CollectionViewCell> PXMNewbieGuidePagerVC::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                      const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMNewbieGuideCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMNewbieGuideCL>(), indexPath));
    const auto item = static_cast<std::size_t>(indexPath.item());
    // Cells are reused, so both parts are set on every pass, with null where a list has no entry
    // for the page; otherwise an earlier page's content could stay.
    cell->imageView()->setImage(item < images().size() ? images()[item] : nullptr);
    cell->setCoverView(item < covers().size() ? covers()[item] : nullptr);
    return cell;
}

void PXMNewbieGuidePagerVC::didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    (void)collectionView;
    // With four pages a tap on index 2 moves to 3, and on index 3 the test 4 < 4 fails.
    if (indexPath.item() + 1 < static_cast<int>(images().size())) scrollToPage(indexPath.item() + 1);
}
