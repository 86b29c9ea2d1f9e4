#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "ui/table/TableViewDataSource.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The receiving bank account of a bank-transfer order, one row per field
// with a copy button. The server's own title/value pairs ("receiptInfo")
// win; without them the record's fixed account fields that hold a value
// show, under their localised titles. Rows keep the order they were added in.
class PXMRemitReveiverInfoCL : public PXMBaseShadowTableViewCell, public ui::TableViewDataSource {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // The rows of a record: the pairs in list order (a repeated title keeps its
    // place and takes the later value, a pair without a value removes its
    // title, items that are no objects or lack "fieldName" are skipped), else
    // the fixed fields.
    static Rows rowsOf(const PXMRemitListDTO& record);

    void setInfoModel(const PXMRemitListDTO& infoModel);
    const Rows& datas() const { return datas_; }
    const std::shared_ptr<ui::TableView>& table() const { return table_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    Rows datas_;
    std::shared_ptr<ui::TableView> table_;
};
