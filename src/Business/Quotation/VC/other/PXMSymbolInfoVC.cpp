/*
 * Loads the specification rows of one symbol and shows them in a table, each row with a key, a
 * footer under it and right-aligned value lines. viewDidLoad starts loadItems, whose answer goes
 * to itemsArrived; that either stores the records in items_ and reloads the table, or puts up the
 * failed state whose retry enters loadItems again. The row count, the heights and the cells are
 * read from items_ alone, so the table must be reloaded whenever it is replaced.
 */
#include "Business/Quotation/VC/other/PXMSymbolInfoVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Quotation/Model/PXMSymbolInfoItem.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

PXMSymbolInfoVC::PXMSymbolInfoVC(std::string symbolCode) : symbolCode_(std::move(symbolCode)) {}

// Zero lines count as one, which also keeps the unsigned lines - 1 from wrapping round. Three
// lines give 44 + 20 * 2 = 84.
double PXMSymbolInfoVC::rowHeightForLines(std::size_t lines) {
    return lines <= 1 ? kRowHeight : kRowHeight + kExtraLineHeight * static_cast<double>(lines - 1);
}

void PXMSymbolInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Symbol_Summary"));
    loadItems();
    tableView()->reloadData();
}

void PXMSymbolInfoVC::loadItems() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMarketNetwork::getSymbolInfoWithSymbolCode(
        symbolCode_, PXMResponseResult::modelClass<PXMSymbolInfoItem>(),
        core::weakCallback(this, [](PXMSymbolInfoVC& self, const PXMResponseResult& result) {
            self.itemsArrived(result);
        }));
}

void PXMSymbolInfoVC::itemsArrived(const PXMResponseResult& result) {
    // The loading cover goes first on both paths, so that the failed state is not laid over it.
    dismissPageLoadView(*view());
    if (!result.isSuccess()) {
        // Retry asks again: a failure here is most often a passing one.
        showPageLoad(*view(), PXMPageLoadConfig::failedConfig(core::weakCallback(this, [](PXMSymbolInfoVC& self) {
                         self.loadItems();
                     })));
        return;
    }
    items_ = result.records<PXMSymbolInfoItem>();
    tableView()->reloadData();
}

int PXMSymbolInfoVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMSymbolInfoVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(items_.size()); }

std::optional<double> PXMSymbolInfoVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // One entry of value is one line on screen, matching the join in cellForRowAtIndexPath;
    // changing one without the other would cut off or pad the rows.
    return rowHeightForLines(items_.at(static_cast<std::size_t>(indexPath.row))->value.size());
}

std::shared_ptr<ui::TableViewCell> PXMSymbolInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    const PXMSymbolInfoItem& item = *items_.at(static_cast<std::size_t>(indexPath.row));
    // The key doubles as the reuse identifier, so a cell is reused just for rows with the same
    // key.
    const std::string identifier = item.key.value_or("");
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    // Styling, the value label and its constraints are set up once per new cell; a reused cell
    // skips this and just gets its texts replaced below.
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::subtitle, identifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->textLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
        cell->textLabel()->setTextColor(theme.titleColor);
        cell->detailTextLabel()->setFont(ui::Font::system(11, ui::FontWeight::medium));
        cell->detailTextLabel()->setTextColor(theme.subtitleColor);
        auto value = std::make_shared<ui::Label>();
        value->setTag(kValueLabelTag);
        value->setTextAlignment(ui::TextAlignment::right);
        value->setFont(ui::Font::system(14));
        value->setTextColor(theme.subtitleColor);
        // Zero lifts the line limit, which the joined value text needs.
        value->setNumberOfLines(0);
        value->setAdjustsFontSizeToFitWidth(true);
        ui::View& content = *cell->contentView();
        content.addSubview(value);
        ui::ConstraintMaker::makeConstraints(*value, [&](ui::ConstraintMaker& make) {
            make.right().equalTo(content).offset(-theme.xPadding);
            make.left().equalTo(ui::rightAnchor(*cell->textLabel()));
            make.top().bottom().centerY().equalTo(content);
        });
    }
    // Server texts are shown as they are: plain text, never markup.
    cell->textLabel()->setText(item.key.value_or(""));
    cell->detailTextLabel()->setText(item.footer.value_or(""));
    std::string lines;
    for (const auto& line : item.value) lines += (lines.empty() ? "" : "\n") + line;
    // The tag is the only link from a reused cell back to its value label.
    if (const auto value = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kValueLabelTag))) {
        value->setText(lines);
    }
    return cell;
}
