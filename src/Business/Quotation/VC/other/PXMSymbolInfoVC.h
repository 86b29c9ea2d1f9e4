#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <string>
#include <vector>

class PXMResponseResult;
struct PXMSymbolInfoItem;

// The contract specification of one symbol: label and value rows exactly as
// the server sends them, shown as plain text. A failed load covers the
// screen with the failed state, whose retry loads again.
class PXMSymbolInfoVC : public PXMBaseTBVC {
public:
    static constexpr int kValueLabelTag = 1000;
    static constexpr double kRowHeight = 44;
    static constexpr double kExtraLineHeight = 20;

    explicit PXMSymbolInfoVC(std::string symbolCode);

    // 44 for one line, 20 more for each further line.
    static double rowHeightForLines(std::size_t lines);

    const std::string& symbolCode() const { return symbolCode_; }
    const std::vector<std::shared_ptr<const PXMSymbolInfoItem>>& items() const { return items_; }
    void loadItems();

    // ui::ViewController overrides:
    void viewDidLoad() override;
    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void itemsArrived(const PXMResponseResult& result);

    std::string symbolCode_;
    std::vector<std::shared_ptr<const PXMSymbolInfoItem>> items_;
};
