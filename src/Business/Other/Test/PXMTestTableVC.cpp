#include "Business/Other/Test/PXMTestTableVC.h"

#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

PXMTestTableVC::PXMTestTableVC(std::string reuseIdentifier, std::vector<Row> rows, bool showsValues)
    : reuseIdentifier_(std::move(reuseIdentifier)), rows_(std::move(rows)), showsValues_(showsValues) {}

void PXMTestTableVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    tableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    // A value (an address, a link) goes under its title: beside it, a long
    // one would leave the title no room.
    const bool values = showsValues_;
    tableView_->registerCell(reuseIdentifier_, [values](const std::string& identifier) {
        return std::make_shared<ui::TableViewCell>(
            values ? ui::TableViewCellStyle::subtitle : ui::TableViewCellStyle::standard, identifier);
    });
    const auto self = shared_from_this();
    tableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(self));
    tableView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
    view()->addSubview(tableView_);
}

void PXMTestTableVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    tableView_->setFrame(view()->bounds());
}

int PXMTestTableVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(rows_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMTestTableVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(reuseIdentifier_);
    const Row& row = rows_.at(static_cast<std::size_t>(indexPath.row));
    cell->textLabel()->setText(row.title);
    if (showsValues_) {
        cell->detailTextLabel()->setText(row.value);
        cell->setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    }
    return cell;
}

void PXMTestTableVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows_.size())) return;
    didSelectRow(rows_[static_cast<std::size_t>(indexPath.row)], indexPath.row);
}
