/*
 * Turns a bank-transfer record into title and value rows and shows them in a small table inside
 * the shadowed card. The rows are worked out once per record and stored, and the table then asks
 * this cell for them as its data source. The table doesn't scroll, so its height constraint is set
 * to fit all rows each time.
 */
#include "Business/Other/Quel/VW/Confirm/PXMRemitReveiverInfoCL.h"

#include "Business/Other/Quel/VW/Confirm/PXMRemitReveiverInfoItemCell.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kAccountInset = 7.5;

// Keeps titles unique. A=1, B=2, A=3 gives A=3, B=2; a following A without a value leaves B=2, and
// an A added after that goes to the end.
void putRow(PXMRemitReveiverInfoCL::Rows& rows, const std::string& title, const std::optional<std::string>& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&title](const auto& row) { return row.first == title; });
    if (!value) {
        if (found != rows.end()) rows.erase(found);
        return;
    }
    if (found != rows.end()) found->second = *value;
    else rows.emplace_back(title, *value);
}

}  // namespace

PXMRemitReveiverInfoCL::Rows PXMRemitReveiverInfoCL::rowsOf(const PXMRemitListDTO& record) {
    Rows rows;
    const auto& pairs = record.receiptInfo;
    if (pairs.is_array() && !pairs.empty()) {
        for (const auto& item : pairs) {
            if (!item.is_object()) continue;
            const auto name = item.find("fieldName");
            // The type is checked before reading, since get<std::string>() throws on a value that
            // is no string.
            if (name == item.end() || !name->is_string()) continue;
            const auto value = item.find("fieldValue");
            std::optional<std::string> text;
            // Strings are taken as they are and numbers as their JSON text, so 42 becomes "42". A
            // missing, null or other value leaves text empty, which makes putRow remove the title.
            if (value != item.end() && value->is_string()) text = value->get<std::string>();
            else if (value != item.end() && value->is_number()) text = value->dump();
            putRow(rows, name->get<std::string>(), text);
        }
        // A non-empty list decides alone: the fixed fields are not used even if none of its items
        // gave a row.
        return rows;
    }
    const std::pair<const std::optional<std::string>*, const char*> fixed[] = {
        {&record.receiptAccountName, "Receiver_AccountName"},
        {&record.receiptCardNo, "Receiver_AccountNumber"},
        {&record.receiptBank, "Receiver_AccountBankName"},
        {&record.swiftCode, "Receiver_AccountSwiftCode"},
        {&record.ifscCode, "WithDraw_Auth_Basic_IFSCCode"},
        {&record.receiptBranch, "WithDraw_Auth_Basic_BranchName"},
    };
    for (const auto& [field, key] : fixed) {
        // The check takes a JSON value, hence the wrapping; fields that fail it get no row.
        if (*field && judgeStringIsEffectiveWith(nlohmann::ordered_json(**field))) {
            putRow(rows, BundleEx::localized(key), *field);
        }
    }
    return rows;
}

void PXMRemitReveiverInfoCL::pxm_initUI() {
    PXMBaseShadowTableViewCell::pxm_initUI();
    table_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table_->setRowHeight(PXMRemitReveiverInfoItemCell::tableViewRowHeight());
    table_->setScrollEnabled(false);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMRemitReveiverInfoItemCell>(*table_);
    table_->setDataSource(std::dynamic_pointer_cast<PXMRemitReveiverInfoCL>(shared_from_this()));
    ui::View& card = *bgView();
    pxm_addChildView(card, table_);
    pxm_createMasonries(*table_, [&card](ui::ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.top().equalTo(card).offset(kAccountInset);
        make.bottom().equalTo(card).offset(-kAccountInset);
        // A starting height that setInfoModel later adjusts in place.
        make.height().equalTo(0);
    });
}

void PXMRemitReveiverInfoCL::setInfoModel(const PXMRemitListDTO& infoModel) {
    datas_ = rowsOf(infoModel);
    // Three rows of 50 points make a table of 150, and with 7.5 points above and below a card of
    // 165.
    const double height = static_cast<double>(datas_.size()) * PXMRemitReveiverInfoItemCell::tableViewRowHeight();
    gpt_adjustMasonries(*table_, [height](ui::ConstraintMaker& make) { make.height().equalTo(height); });
    // Comes after datas_ is replaced, because the reload reads its row count and texts from there.
    table_->reloadData();
}

int PXMRemitReveiverInfoCL::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(datas_.size()); }

std::shared_ptr<ui::TableViewCell> PXMRemitReveiverInfoCL::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMRemitReveiverInfoItemCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMRemitReveiverInfoItemCell>()));
    const auto& [title, value] = datas_.at(static_cast<std::size_t>(indexPath.row));
    // Cells are reused, so both texts are set each time to overwrite those of an earlier row.
    cell->setTitle(title);
    cell->setValue(value);
    return cell;
}
