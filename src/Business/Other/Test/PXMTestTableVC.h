#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class TableView;
}

// A developer screen: one plain list of fixed rows (a title, and under it a value
// when there is one); a tap on a row goes to didSelectRow(). Only developer
// builds contain these screens.
class PXMTestTableVC : public PXMBaseVC, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    struct Row {
        int type = 0;
        std::string title;
        std::string value;
    };

    const std::vector<Row>& rows() const { return rows_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    PXMTestTableVC(std::string reuseIdentifier, std::vector<Row> rows, bool showsValues);
    virtual void didSelectRow(const Row& row, int index) = 0;

private:
    std::string reuseIdentifier_;
    std::vector<Row> rows_;
    bool showsValues_;
    std::shared_ptr<ui::TableView> tableView_;
};
