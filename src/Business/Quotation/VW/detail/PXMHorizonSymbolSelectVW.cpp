/*
 * Shows the market manager's symbols by category in a list that unrolls over a parent view, and
 * reports the row tapped. showSymbolSelectViewWithCode leads through build, which takes over the
 * categories and looks up the current row, to showOnView, which places the list folded and
 * animates it open. The table callbacks read dataSourceArray_, where a category's index is its
 * section number. A tapped row goes to onSelectBlock and then onDismiss, which folds the list and
 * takes the picker out of its parent.
 */
#include "Business/Quotation/VW/detail/PXMHorizonSymbolSelectVW.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewHeaderFooterView.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kSymbolCellID = "PXMHorizonSymbolCell";
constexpr const char* kHeaderID = "UITableViewHeaderFooterView";
constexpr double kHeaderLabelLeft = 13;

}  // namespace

std::shared_ptr<PXMHorizonSymbolSelectVW> PXMHorizonSymbolSelectVW::showSymbolSelectViewWithCode(
    const std::string& code, const std::shared_ptr<ui::View>& parent, SelectBlock onSelctBlock) {
    auto picker = initWithSymbolCode(code);
    picker->setFrame(parent->bounds());
    picker->onSelectBlock = std::move(onSelctBlock);
    picker->showOnView(parent);
    return picker;
}

std::shared_ptr<PXMHorizonSymbolSelectVW> PXMHorizonSymbolSelectVW::initWithSymbolCode(const std::string& code) {
    auto picker = std::make_shared<PXMHorizonSymbolSelectVW>(Key{});
    picker->build(code);
    return picker;
}

const std::shared_ptr<ui::TableView>& PXMHorizonSymbolSelectVW::tableView() {
    if (!tableView_) {
        const auto& theme = PXMThemeManager::sharedManager();
        tableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
        tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
        tableView_->setBackgroundColor(theme.backgroundColor);
        tableView_->setSeparatorColor(theme.separatorColor);
        tableView_->setRowHeight(kRowHeight);
        // Needs a shared_ptr that already owns the picker, so the first call can't come from the
        // constructor; build makes it right after make_shared.
        const auto self = std::static_pointer_cast<PXMHorizonSymbolSelectVW>(shared_from_this());
        tableView_->setDataSource(self);
        tableView_->setDelegate(self);
    }
    return tableView_;
}

void PXMHorizonSymbolSelectVW::build(const std::string& code) {
    addSubview(tableView());
    // Copies the pointers, not the categories, so the records stay shared with the manager.
    // Without a list the array stays empty and the table has no sections.
    if (const auto& categories = PXMMarketManager::sharedInstance().categorySymbolList()) dataSourceArray_ = *categories;
    for (std::size_t section = 0; section < dataSourceArray_.size(); ++section) {
        const auto& symbols = dataSourceArray_[section]->symbolList;
        for (std::size_t row = 0; row < symbols.size(); ++row) {
            // A symbol without a code never matches, not even when the code looked for is empty.
            if (symbols[row].symbolCode != code) continue;
            // The last category that lists the code gives the row.
            selectedIndexPath_ = ui::IndexPath::indexPathForRow(static_cast<int>(row), static_cast<int>(section));
            // Leaves only the inner loop, so a later category can still overwrite the result.
            // Matches at section 0 row 4 and section 2 row 1 end as section 2 row 1; within one
            // category the first match stands.
            break;
        }
    }
    setBackgroundColor(ui::Color::clear());
}

void PXMHorizonSymbolSelectVW::placeList(bool unrolled) {
    // Remaking drops the earlier set first; otherwise the zero height and the bottom edge would
    // both hold and conflict. In a picker 375 high the unrolled list is 375 - 44 = 331 high.
    ui::ConstraintMaker::remakeConstraints(*tableView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(0));
        make.top().equalTo(*this).offset(kHeaderHeight);
        make.width().equalTo(kListWidth);
        if (unrolled) {
            make.bottom().equalTo(*this);
        } else {
            make.height().equalTo(0);
        }
    });
}

void PXMHorizonSymbolSelectVW::showOnView(const std::shared_ptr<ui::View>& parent) {
    placeList(false);
    setAlpha(0);
    parent->addSubview(shared_from_this());
    ui::ConstraintMaker::makeConstraints(*this, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*parent); });
    // Settles the folded layout now, as the animation's starting point. The unrolled constraints
    // are set afterwards but take effect in the layoutIfNeeded inside the animation block, which
    // is what makes the list slide.
    layoutIfNeeded();
    tableView_->reloadData();
    placeList(true);
    ui::View::animate(
        kSlideSeconds, 0, ui::AnimationOptions{},
        [weak = weak_from_this()] {
            if (const auto picker = weak.lock()) {
                picker->setAlpha(1);
                picker->layoutIfNeeded();
            }
        },
        [weak = std::weak_ptr<ui::TableView>(tableView_), selected = selectedIndexPath_](bool) {
            const auto list = weak.lock();
            if (!list) return;
            // The shadow waits until the list has unrolled, and it falls outside the list's
            // bounds, so clipping is turned off for it to show.
            list->layer()->setShadowColor(PXMThemeManager::sharedManager().titleColor.withAlpha(0.1));
            list->layer()->setShadowOffset({0, 0});
            list->layer()->setShadowOpacity(1);
            list->layer()->setShadowRadius(6);
            list->setClipsToBounds(false);
            // Scrolls only now that the list has its full height, since a folded list has no room
            // to bring a row to the top of.
            if (selected) list->scrollToRowAtIndexPath(*selected, ui::TableViewScrollPosition::top, false);
        });
}

void PXMHorizonSymbolSelectVW::onDismiss() {
    // Finishes any pending layout first, so that the animation carries the fold alone.
    layoutIfNeeded();
    placeList(false);
    ui::View::animate(
        kSlideSeconds, 0, ui::AnimationOptions{},
        [weak = weak_from_this()] {
            if (const auto picker = weak.lock()) {
                picker->setAlpha(0);
                picker->layoutIfNeeded();
            }
        },
        [weak = weak_from_this()](bool) {
            // The picker leaves its parent only after the fold has ended; removed earlier, it
            // would vanish at once.
            if (const auto picker = weak.lock()) picker->removeFromSuperview();
        });
}

void PXMHorizonSymbolSelectVW::touchesEnded(const ui::TouchSet& touches, const ui::Event& event) {
    ui::Responder::touchesEnded(touches, event);
    onDismiss();
}

std::shared_ptr<PXMSymbolDTO> PXMHorizonSymbolSelectVW::symbolAt(const ui::IndexPath& indexPath) const {
    // The result shares ownership of the whole category but points at one symbol inside it, so it
    // keeps the category alive after the picker is gone. It stays valid only while symbolList
    // leaves its elements in place. An index out of range, negative ones included once cast, makes
    // at() throw.
    const auto& category = dataSourceArray_.at(static_cast<std::size_t>(indexPath.section));
    // The category's own record: what is handed on is the manager's.
    return std::shared_ptr<PXMSymbolDTO>(category, &category->symbolList.at(static_cast<std::size_t>(indexPath.row)));
}

int PXMHorizonSymbolSelectVW::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(dataSourceArray_.size());
}

int PXMHorizonSymbolSelectVW::numberOfRowsInSection(ui::TableView&, int section) {
    return static_cast<int>(dataSourceArray_.at(static_cast<std::size_t>(section))->symbolList.size());
}

std::shared_ptr<ui::TableViewCell> PXMHorizonSymbolSelectVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kSymbolCellID);
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::subtitle, kSymbolCellID);
    // Worked out for each request, because a reused cell may still carry the colours of another
    // row; both outcomes therefore set them.
    const bool selected = selectedIndexPath_ && *selectedIndexPath_ == indexPath;
    const auto symbol = symbolAt(indexPath);
    cell->textLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    cell->detailTextLabel()->setFont(ui::Font::system(10));
    cell->textLabel()->setText(symbol->symbolCode.value_or(""));
    cell->detailTextLabel()->setText(symbol->desc.value_or(""));
    // The shown symbol's row in the brand colour; every other row plain.
    cell->textLabel()->setTextColor(selected ? theme.mainColor : theme.titleColor);
    cell->detailTextLabel()->setTextColor(selected ? theme.mainColor : theme.subtitleColor);
    cell->setBackgroundColor(theme.backgroundColor);
    cell->contentView()->setBackgroundColor(theme.backgroundColor);
    return cell;
}

std::shared_ptr<ui::View> PXMHorizonSymbolSelectVW::viewForHeaderInSection(ui::TableView& tableView, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto header = tableView.dequeueReusableHeaderFooterViewWithIdentifier(kHeaderID);
    // The label is built once per header view and found again by its tag when the view is reused.
    // The text is set outside this branch, so a reused header gets its new section's name.
    if (!header) {
        header = std::make_shared<ui::TableViewHeaderFooterView>(kHeaderID);
        auto label = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::medium), theme.titleColor,
                                                     ui::TextAlignment::left);
        label->setTag(kHeaderLabelTag);
        header->contentView()->addSubview(label);
        ui::ConstraintMaker::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(*header->contentView()).offset(kHeaderLabelLeft);
            make.centerY().equalTo(*header->contentView());
        });
    }
    // Headers show the list's own background.
    header->contentView()->setBackgroundColor(ui::Color::clear());
    if (const auto label = std::dynamic_pointer_cast<ui::Label>(header->contentView()->viewWithTag(kHeaderLabelTag))) {
        label->setText(dataSourceArray_.at(static_cast<std::size_t>(section))->categoryName.value_or(""));
    }
    return header;
}

void PXMHorizonSymbolSelectVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // The choice is reported before the fold starts, while the picker is still in place; without a
    // block the tap just folds the list.
    if (onSelectBlock) onSelectBlock(symbolAt(indexPath));
    onDismiss();
}
