/*
 * Picks one symbol's positions out of the account's list, sums their profit and shows them in a
 * table that does not scroll by itself. Data comes in through setModel alone: it refills
 * positionArray_, and the header texts, the row count, the cells and the taps all work from that
 * snapshot until the next call. Folding takes another path: p_toggle flips the button and the
 * symbol record, then asks the watchlist page to update the row, because the panel does not set
 * its own height.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Quotation/VC/watch/PXMWatchListVC.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionVWCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

// Construction takes two steps because p_setupViews calls shared_from_this(), which works only
// once a shared_ptr owns the panel; the constructor would be too early for it.
std::shared_ptr<PXMSymbolListPositionVW> PXMSymbolListPositionVW::create() {
    auto panel = std::make_shared<PXMSymbolListPositionVW>(Key{});
    panel->p_setupViews();
    return panel;
}

PXMSymbolListPositionVW::PXMSymbolListPositionVW(Key) {}

// Three positions unfolded give 25 + 3 * 30 + 10 = 125, and none still give 35. Folded, the count
// plays no part and the result is 25.
double PXMSymbolListPositionVW::panelHeight(int64_t positionCount, bool isOpen) {
    if (!isOpen) return kHeaderHeight;
    return kHeaderHeight + static_cast<double>(positionCount) * PXMSymbolListPositionVWCL::tableViewRowHeight() +
           kLinesPadding;
}

void PXMSymbolListPositionVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(4);
    // The header and the table have square corners and backgrounds of their own; clipping cuts
    // them to the panel's rounded outline.
    setClipsToBounds(true);

    headerContainer_ = std::make_shared<ui::View>();
    headerContainer_->setBackgroundColor(rowHexColor("F0F6FD"));
    // The panel owns the header and the button, so their handlers hold it weakly; a strong capture
    // would form a cycle and keep the panel alive.
    addTapAction(headerContainer_, core::weakCallback(this, [](PXMSymbolListPositionVW& panel) { panel.p_toggle(); }));
    positionLabel_ = createACustomStyleLabelWithText("", ui::Font::system(12, ui::FontWeight::medium),
                                                     rowHexColor("0273E5"), ui::TextAlignment::left);
    profitLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Bold", 12),
                                                   theme.increasePriceColor, ui::TextAlignment::right);
    unFoldButton_ = std::make_shared<ui::Button>();
    unFoldButton_->setImage(ui::Image::named("icon_quotation_triangle_down"), ui::ControlState::normal);
    unFoldButton_->setImage(ui::Image::named("icon_quotation_triangle_up"), ui::ControlState::selected);
    handleButtonSingleTapEvent(*unFoldButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMSymbolListPositionVW& panel, ui::Button&) {
                                   panel.p_toggle();
                               }));
    table_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    table_->setBackgroundColor(rowHexColor("FAFCFF"));
    table_->setRowHeight(PXMSymbolListPositionVWCL::tableViewRowHeight());
    // An unfolded panel is sized to hold every line, so the table has nothing to scroll.
    table_->setScrollEnabled(false);
    table_->setContentInset({5, 0, 0, 0});
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMSymbolListPositionVWCL>(*table_);
    // The cast gives a pointer of the panel's own type, which converts to both the data source and
    // the delegate interface.
    const auto self = std::static_pointer_cast<PXMSymbolListPositionVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);

    pxm_addChildView(*this, headerContainer_);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{positionLabel_, profitLabel_, unFoldButton_}) {
        pxm_addChildView(*headerContainer_, part);
    }
    pxm_addChildView(*this, table_);

    ui::ConstraintMaker::makeConstraints(*headerContainer_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        make.height().equalTo(kHeaderHeight);
    });
    ui::ConstraintMaker::makeConstraints(*positionLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*headerContainer_).offset(12);
        make.centerY().equalTo(*headerContainer_);
    });
    ui::ConstraintMaker::makeConstraints(*unFoldButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{15, 15});
        make.right().equalTo(*headerContainer_).offset(-8);
        make.centerY().equalTo(*headerContainer_);
    });
    ui::ConstraintMaker::makeConstraints(*profitLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*unFoldButton_)).offset(-5);
        make.centerY().equalTo(*headerContainer_);
    });
    // The table takes whatever the header leaves. In a folded panel, 25 high, that is nothing, so
    // folding needs neither a hidden flag nor a second set of constraints.
    ui::ConstraintMaker::makeConstraints(*table_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*headerContainer_));
    });
}

// Rebinds the panel to a symbol and takes a new snapshot of its positions. Positions opened or
// closed later, and changed profits, do not reach the header's count and sum before the next call.
void PXMSymbolListPositionVW::setModel(std::shared_ptr<PXMSymbolDTO> model) {
    if (!model) return;
    model_ = std::move(model);
    // A reused panel still carries the previous symbol's fold state on its button, so the record's
    // state overwrites it here.
    unFoldButton_->setSelected(model_->u_unFold);
    positionArray_.clear();
    // The service may have no list at all; the panel then shows a count of 0 and a sum of 0, as it
    // does for a symbol without positions.
    const auto& held = PXMMetaTraderACTManager::shardManager().positionArray();
    if (held) {
        for (const auto& position : *held) {
            // Null entries are dropped here, which is why the later readers of positionArray_
            // check only the index. The symbol must match the code exactly.
            if (position && model_->symbolCode == position->symbol) positionArray_.push_back(position);
        }
    }
    // Reload only after the array is filled, since the table's row count and cells are answered
    // from it.
    table_->reloadData();
    positionLabel_->setText(BundleEx::localized("Trade_Position") + "(" + std::to_string(positionArray_.size()) + ")");
    // The total stays decimal text from one addition to the next, and a result that fails the
    // check below leaves it as it was. Profits of 12.50, an unreadable one and -3.20 therefore
    // come to 9.3 rather than losing the first amount.
    std::string sum = "0";
    for (const auto& position : positionArray_) {
        // An empty profit adds 0; one that is no number adds nothing.
        const auto next = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, sum, position->profit);
        if (next && isPlainDecimalText(*next)) sum = *next;
    }
    profitLabel_->setText(PXMMarketUtil::currencyString(sum));
    profitLabel_->setTextColor(PXMMarketUtil::moneyColor(sum));
}

// Both the header tap and the button end here. The new state is the opposite of the button's,
// which setModel has matched to the record; without a model only the button changes.
void PXMSymbolListPositionVW::p_toggle() {
    const bool open = !unFoldButton_->isSelected();
    unFoldButton_->setSelected(open);
    if (!model_) return;
    // The record is written before the page is told, so a height worked out from u_unFold during
    // the update already sees the new state.
    model_->u_unFold = open;
    if (const auto watchList = shownWatchList()) watchList->updateSymbol(model_);
}

// Goes from the current controller to the page whose index the category bar has selected. Each
// step can fail, and the result is null whenever another screen or another page is showing.
std::shared_ptr<PXMWatchListVC> PXMSymbolListPositionVW::shownWatchList() {
    const auto quotation = std::dynamic_pointer_cast<PXMQuotationViewController>(CommonKit::currentViewController());
    if (!quotation || !quotation->categoryView()) return nullptr;
    const auto& pages = quotation->childArray();
    const int shown = quotation->categoryView()->selectedIndex();
    // The index comes from the title bar and the pages from a separate array, so it is checked
    // against both ends before use.
    if (shown < 0 || shown >= static_cast<int>(pages.size())) return nullptr;
    return std::dynamic_pointer_cast<PXMWatchListVC>(pages[static_cast<std::size_t>(shown)]);
}

// A tap does nothing when its row is outside the snapshot or when there is no navigation
// controller to push on.
void PXMSymbolListPositionVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(positionArray_.size())) return;
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return;
    auto detail = std::make_shared<PXMPositionDetailVC>(*positionArray_[static_cast<std::size_t>(indexPath.row)]);
    // Has to be set before the push, which is when the navigation controller reads it.
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}

int PXMSymbolListPositionVW::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(positionArray_.size());
}

std::shared_ptr<ui::TableViewCell> PXMSymbolListPositionVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMSymbolListPositionVWCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListPositionVWCL>()));
    // A row past the end of the snapshot still gets a cell back, only without a new model.
    if (cell && indexPath.row < static_cast<int>(positionArray_.size())) cell->setModel(positionArray_[indexPath.row]);
    return cell;
}
