/*
 * Stacks the month card in one vertical chain of constraints, so that the inner list's height
 * constraint drives the height of the whole card. A new model, a tap on the bar and a network
 * answer all end in showFoldState, which redraws arrow and list from the shared month record. The
 * page's table is reloaded after that, when the card's constraints already hold the new height. An
 * answer is written to the record it was asked for, and the cell redraws only while it still holds
 * that record.
 */
#include "Business/Other/Invite/VW/history/PXMCashHistoryCL.h"

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryItemView.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryRewardFlowCell.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kHistoryCardInset = 15;
// Used twice: above the title, and between the title and the three tiles.
constexpr double kHistoryCardTop = 12;
constexpr double kHistoryTitleHeight = 20;
constexpr double kHistoryItemGap = 10;
constexpr double kHistoryBarTop = 10;
constexpr double kHistoryBarHeight = 36;
constexpr double kHistoryBarInset = 10;
constexpr double kHistoryArrowSide = 14;
constexpr double kHistoryGapTop = 15;
constexpr double kHistoryGapHeight = 10;
constexpr const char* kHistoryBarRgb = "fafafa";
constexpr const char* kHistoryGapRgb = "f2f2f2";
constexpr const char* kHistoryArrowUp = "icon_invite_arrow_up";
constexpr const char* kHistoryArrowDown = "icon_invite_arrow_down";

// The row is cast without a check after dequeuing, so this identifier has to stay tied to the
// class registered in setupRecordBar.
std::string historyRowCellID() { return PXMBaseTVCL::tableViewCellID<PXMCashHistoryRewardFlowCell>(); }

}  // namespace

// The order of the parts matters, as each hangs on a member made before it: the tiles on
// titleLabel_, the bar on leftItem_, the strip on table_. Built earlier, a part would dereference
// a null pointer. The fixed heights and gaps add up to 115 (12 + 20 + 12 + 10 + 36 + 15 + 10); the
// tiles' height and the list's come on top.
void PXMCashHistoryCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);

    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(14, ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(content, titleLabel_);
    pxm_createMasonries(*titleLabel_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kHistoryCardInset);
        // Only an upper bound: a short title keeps its own width, a long one ends 15 before the
        // edge.
        make.right().lessThanOrEqualTo(content).offset(-kHistoryCardInset);
        make.top().equalTo(content).offset(kHistoryCardTop);
        make.height().equalTo(kHistoryTitleHeight);
    });
    setupItems(content);
    setupRecordBar(content);

    auto gap = std::make_shared<ui::View>();
    gap->setBackgroundColor(*ui::Color::fromHex(kHistoryGapRgb));
    pxm_addChildView(content, gap);
    pxm_createMasonries(*gap, [this, &content](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*table_)).offset(kHistoryGapTop);
        // The bottom pin closes the chain from the content's top to its bottom; without it a
        // taller list would not make the card taller.
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(kHistoryGapHeight);
    });
}

void PXMCashHistoryCL::setupItems(ui::View& content) {
    // Holds the addresses of the members, so the loop fills the members themselves. All three
    // tiles must exist in the content before the constraints below, which tie them to one another.
    const std::pair<std::shared_ptr<PXMCashHistoryItemView>*, const char*> items[] = {
        {&leftItem_, "Invite_Friends_Cash_History_People"},
        {&centerItem_, "Invite_Friends_Cash_History_Volume"},
        {&rightItem_, "Invite_Friends_Cash_History_Amount"},
    };
    for (const auto& item : items) {
        *item.first = PXMCashHistoryItemView::init();
        (*item.first)->titleLabel()->setText(BundleEx::localized(item.second));
        pxm_addChildView(content, *item.first);
    }
    pxm_createMasonries(*leftItem_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kHistoryCardInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kHistoryCardTop);
    });
    // Width and height follow the left tile, so the three stay equal and a caption that wraps in
    // one raises them all. With a content 375 wide, each tile gets (375 - 2 * 15 - 2 * 10) / 3,
    // about 108.
    pxm_createMasonries(*centerItem_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*leftItem_)).offset(kHistoryItemGap);
        make.top().width().height().equalTo(*leftItem_);
    });
    pxm_createMasonries(*rightItem_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*centerItem_)).offset(kHistoryItemGap);
        make.top().width().height().equalTo(*leftItem_);
        make.right().equalTo(content).offset(-kHistoryCardInset);
    });
}

void PXMCashHistoryCL::setupRecordBar(ui::View& content) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    recordContainer_ = std::make_shared<ui::View>();
    recordContainer_->setBackgroundColor(*ui::Color::fromHex(kHistoryBarRgb));
    pxm_addChildView(content, recordContainer_);
    pxm_createMasonries(*recordContainer_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kHistoryCardInset);
        make.right().equalTo(content).offset(-kHistoryCardInset);
        make.top().equalTo(ui::bottomAnchor(*leftItem_)).offset(kHistoryBarTop);
        make.height().equalTo(kHistoryBarHeight);
    });
    // The cell owns the bar; a weak callback keeps the bar's action from owning the cell in turn.
    addAction(recordContainer_, core::weakCallback(this, [](PXMCashHistoryCL& cell, auto&&...) { cell.p_fold(); }));

    recordLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Invite_Friends_Cash_History_Month"),
                                                   ui::Font::system(13), theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(*recordContainer_, recordLabel_);
    pxm_createMasonries(*recordLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*recordContainer_).offset(kHistoryBarInset);
        make.centerY().equalTo(*recordContainer_);
    });

    recordArrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(kHistoryArrowDown));
    pxm_addChildView(*recordContainer_, recordArrowImageView_);
    pxm_createMasonries(*recordArrowImageView_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*recordContainer_).offset(-kHistoryBarInset);
        make.centerY().equalTo(*recordContainer_);
        make.width().height().equalTo(kHistoryArrowSide);
    });

    table_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // The list is always given the height of all its rows, so scrolling is left to the page.
    table_->setScrollEnabled(false);
    table_->setRowHeight(PXMCashHistoryRewardFlowCell::tableViewRowHeight());
    registeReuseCellWithClass<PXMCashHistoryRewardFlowCell>(*table_);
    // shared_from_this needs a cell that a shared_ptr already owns, so this set-up can't run from
    // a constructor.
    table_->setDataSource(std::dynamic_pointer_cast<PXMCashHistoryCL>(shared_from_this()));
    pxm_addChildView(content, table_);
    const auto constraints = pxm_createMasonries(*table_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*recordContainer_);
        make.top().equalTo(ui::bottomAnchor(*recordContainer_));
        make.height().equalTo(0);
    });
    // Takes the last constraint made, so the height has to stay the last line of the block above.
    // showFoldState would otherwise resize the wrong constraint.
    tableHeight_ = constraints.back();
}

// A reused cell gets its fold state from the new record, not from the month it showed before.
// Missing figures read "--".
void PXMCashHistoryCL::setModel(const std::shared_ptr<PXMEnticeCashHistoryDTO>& model) {
    model_ = model;
    if (!model_) return;
    titleLabel_->setText(model_->u_yearMonth().value_or("--"));
    leftItem_->valueLabel()->setText(model_->tradeUserCount.value_or("--"));
    centerItem_->valueLabel()->setText(model_->volume.value_or("--"));
    rightItem_->valueLabel()->setText(PXMMarketUtil::currencyString(model_->cash));
    showFoldState();
}

void PXMCashHistoryCL::showFoldState() {
    const bool unfolded = model_ && model_->u_unfold;
    recordArrowImageView_->setImage(ui::Image::named(unfolded ? kHistoryArrowUp : kHistoryArrowDown));
    // One row more than the payments, for the column titles: 3 payments give 4 rows, 152 high at
    // 38 a row, and an empty answer still shows the titles. Without loaded payments the height
    // stays 0 even when unfolded. The count must match numberOfRowsInSection.
    const std::size_t rows = unfolded && model_->u_flows ? model_->u_flows->size() + 1 : 0;
    tableHeight_->setConstant(static_cast<double>(rows) * PXMCashHistoryRewardFlowCell::tableViewRowHeight());
    table_->reloadData();
}

void PXMCashHistoryCL::p_fold() {
    // A month the server named by no readable moment has nothing to ask for.
    const auto yearMonth = model_ ? model_->u_yearMonth() : std::nullopt;
    if (!yearMonth) return;
    // The flip is kept in the record, so it survives the reuse of this cell.
    model_->u_unfold = !model_->u_unfold;
    // Read after the flip: true just when the month has been opened and has no payments yet. An
    // empty list counts as loaded and isn't asked for again.
    const bool needsFlows = model_->u_unfold && !model_->u_flows;
    // While the payments are still to come, this turns the arrow up and leaves the list at height
    // 0; the page is then reloaded by the answer instead of here.
    showFoldState();
    if (needsFlows) {
        requestFlows(*yearMonth);
        return;
    }
    if (const auto page = std::dynamic_pointer_cast<PXMBaseTBVC>(CommonKit::currentViewController())) {
        page->tableView()->reloadData();
    }
}

void PXMCashHistoryCL::requestFlows(const std::string& yearMonth) {
    // The screen of the tap holds the HUD and takes the card's new height,
    // wherever the person has gone meanwhile.
    const auto page = std::dynamic_pointer_cast<PXMBaseTBVC>(CommonKit::currentViewController());
    if (page) showHUDLoading(*page->view());
    // The record is captured strongly, so the payments reach the right month even if the cell is
    // gone or reused. The cell is held weakly, and the page strongly, so the HUD is taken off the
    // view it was put on.
    PXMEnticeNetwork::getReardFlowWithModelClass(
        PXMResponseResult::modelClass<PXMEnticeCashHistoryRewardFlowDTO>(), yearMonth,
        [cell = core::weakSelf(this), record = model_, page](const PXMResponseResult& result) {
            if (page) dismissHUDLoading(*page->view());
            // The fold state isn't touched on success: a month folded during the wait stays
            // folded, and its next tap shows the stored payments without a request.
            if (result.isSuccess()) {
                std::vector<PXMEnticeCashHistoryRewardFlowDTO> flows;
                for (const auto& flow : result.records<PXMEnticeCashHistoryRewardFlowDTO>()) flows.push_back(*flow);
                record->u_flows = std::move(flows);
            } else if (!record->u_flows) {
                // Folded back, the month asks again at its next tap.
                record->u_unfold = false;
            }
            // A cell that has moved on to another month must not redraw for this one; the record
            // keeps the result until that month is shown again.
            if (const auto shown = cell.lock(); shown && shown->model_ == record) shown->showFoldState();
            if (page && page->tableView()) page->tableView()->reloadData();
        });
}

// Follows the same three conditions as showFoldState, so rows and height agree.
int PXMCashHistoryCL::numberOfRowsInSection(ui::TableView&, int) {
    if (!model_ || !model_->u_unfold || !model_->u_flows) return 0;
    return static_cast<int>(model_->u_flows->size()) + 1;
}

std::shared_ptr<ui::TableViewCell> PXMCashHistoryCL::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    auto row = std::static_pointer_cast<PXMCashHistoryRewardFlowCell>(
        tableView.dequeueReusableCellWithIdentifier(historyRowCellID(), indexPath));
    if (indexPath.row == 0) {
        // Row 0 is the titles, so row n shows payment n - 1: with 3 payments, row 3 reads index 2.
        // The bound covers a row asked for after the record has changed.
        row->titleStyle();
    } else if (model_ && model_->u_flows && static_cast<std::size_t>(indexPath.row) <= model_->u_flows->size()) {
        row->setModel((*model_->u_flows)[static_cast<std::size_t>(indexPath.row) - 1]);
    }
    return row;
}
