/*
 * Builds four invitation posters from infoModel and inviteAddress and shows them in a paged strip,
 * for which this controller is both data source and delegate. posters_ is filled first and then
 * serves the strip's pages, the counter's total and currentPoster alike, so a page index is also
 * an index into posters_. Scrolling comes back through didScrollToPage and changes the counter.
 * Saving and sharing both take a fresh snapshot of the page the strip reports at that moment.
 */
#include "Business/Other/Share/VC/PXMPassOnPosterVC.h"

#include "Business/Other/Invite/VW/poster/PXMPosterVW1.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW2.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"
#include "Business/Other/Share/PXMShareSave.h"
#include "Business/Other/Share/PXMShareTargets.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace {

// Marks the poster inside a page cell, so that a reused cell can find and drop the one it held
// before.
constexpr int kPosterPageTag = 1000;
constexpr double kPosterStripRowGap = 60;
constexpr double kPosterStripSideMargin = 25;
constexpr double kPosterStripTopMargin = 30;
// The counter fits into the 60 points between strip and row: 30 below it and 20 for itself leave
// 10 up to the strip.
constexpr double kPosterCounterLeft = 27;
constexpr double kPosterCounterHeight = 20;
constexpr double kPosterCounterRowGap = 30;
constexpr double kPosterSaveRight = 27;

}  // namespace

void PXMPassOnPosterVC::setupContent() {
    // Has to come first: showIndex prints posters_.size(), and the strip asks for its pages while
    // it loads.
    p_setupPosterData();
    const auto& theme = PXMThemeManager::sharedManager();
    indexLabel_ = std::make_shared<ui::Label>();
    indexLabel_->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    indexLabel_->setTextColor(theme.themeTextColor);
    view()->addSubview(indexLabel_);
    showIndex(0);
    // The controller owns the button, so the callback holds the controller weakly; a strong
    // capture would keep both alive.
    saveButton_ = makeShareSaveButton(core::weakCallback(this, [](PXMPassOnPosterVC& self) {
        savePictureAndSay(self.currentPoster(), self.view());
    }));
    view()->addSubview(saveButton_);
    // The strip comes last: it reports its first page, and the view is laid
    // out, as it loads.
    p_setupPosterView();
}

void PXMPassOnPosterVC::p_setupPosterData() {
    // This order is the page order, template 3 first.
    const std::shared_ptr<PXMPosterVW> inOrder[] = {
        PXMPosterVW::initWithModel<PXMPosterVW3>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW4>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW2>(infoModel),
        PXMPosterVW::initWithModel<PXMPosterVW1>(infoModel),
    };
    for (const auto& poster : inOrder) {
        poster->codeView()->setLink(inviteAddress);
        poster->setTag(kPosterPageTag);
        posters_.push_back(poster);
    }
}

void PXMPassOnPosterVC::p_setupPosterView() {
    // A provisional frame that gives the strip a size for its first load; layoutContent sets the
    // final one.
    posterView_ = ui::PagedFlowView::create({0, 0, zt_shorterSide(), PXMPosterVW::kHeight});
    posterView_->setBackgroundColor(ui::Color::clear());
    posterView_->setIsOpenAutoScroll(false);
    posterView_->setMinimumPageAlpha(0);
    posterView_->setLeftRightMargin(kPosterStripSideMargin);
    posterView_->setTopBottomMargin(kPosterStripTopMargin);
    const auto self = std::static_pointer_cast<PXMPassOnPosterVC>(shared_from_this());
    // Data source and delegate must be in place before reloadData, which takes page count, size
    // and cells from them.
    posterView_->setDataSource(self);
    posterView_->setDelegate(self);
    view()->addSubview(posterView_);
    posterView_->reloadData();
}

void PXMPassOnPosterVC::layoutContent(double rowTop) {
    const double width = view()->bounds().size.width;
    posterView_->setFrame({0, rowTop - kPosterStripRowGap - PXMPosterVW::kHeight, width, PXMPosterVW::kHeight});
    const double counterTop = rowTop - kPosterCounterRowGap - kPosterCounterHeight;
    indexLabel_->setFrame({kPosterCounterLeft, counterTop, width / 2, kPosterCounterHeight});
    const ui::Size save = saveButton_->frame().size;
    // The button keeps its own size and is centred on the counter's line. A height of 36 puts its
    // top at (20 - 36) / 2 = -8, that is 8 points above the counter's.
    saveButton_->setFrame(
        {width - kPosterSaveRight - save.width, counterTop + (kPosterCounterHeight - save.height) / 2, save.width,
         save.height});
}

int PXMPassOnPosterVC::numberOfPagesInFlowView(ui::PagedFlowView&) { return static_cast<int>(posters_.size()); }

std::shared_ptr<ui::View> PXMPassOnPosterVC::cellForPageAtIndex(ui::PagedFlowView& flowView, int index) {
    auto cell = flowView.dequeueReusablePage();
    if (!cell) {
        cell = std::make_shared<ui::View>();
        cell->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    }
    // A reused cell may still hold another page's poster. The test against the cell itself covers
    // a lookup that starts with the view it is called on.
    if (const auto old = cell->viewWithTag(kPosterPageTag); old && old != cell) old->removeFromSuperview();
    const auto& poster = posters_.at(static_cast<std::size_t>(index));
    poster->setFrame({0, 0, PXMPosterVW::kWidth, PXMPosterVW::kHeight});
    cell->addSubview(poster);
    return cell;
}

ui::Size PXMPassOnPosterVC::sizeForPageInFlowView(ui::PagedFlowView&) {
    return {PXMPosterVW::kWidth, PXMPosterVW::kHeight};
}

void PXMPassOnPosterVC::didScrollToPage(ui::PagedFlowView&, int index) { showIndex(index); }

void PXMPassOnPosterVC::showIndex(int index) {
    // Pages count from 0 and the text from 1: index 0 of four posters ends in "1/4".
    indexLabel_->setText(BundleEx::localized("Poster") + " " + std::to_string(index + 1) + "/" +
                         std::to_string(posters_.size()));
}

// Needs the loaded view, as posterView_ is created in p_setupPosterView. An index outside posters_
// gives null; otherwise the poster view itself is drawn, not the strip around it.
ui::ImagePtr PXMPassOnPosterVC::currentPoster() const {
    const int index = posterView_->currentPageIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= posters_.size()) return nullptr;
    return zt_snapshot(*posters_[static_cast<std::size_t>(index)]);
}

void PXMPassOnPosterVC::p_shareAction(uint64_t type) { sharePictureToTarget(*this, type, currentPoster()); }
