#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <memory>

namespace ui {
class ViewController;
}

// A page of the bonus history: a list of 20 records to a page with a
// pull-down refresh and a load-more footer. The first load shows the loading
// state while there are no rows; later pages only run the footer's spinner.
// Loads may overlap, so each request carries its page and a generation
// (the shared list rule): a stale answer is dropped, and a failed later page
// keeps the rows, shows the server's message and is asked for again by the
// next load-more. An empty answer shows the no-data state.
//
// A subclass sends its request in requestPage and answers the table.
class PXMBonusPagedListVC : public PXMCommonPagerChildViewController {
public:
    // The history screen that holds the page.
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& pager) { weakSuperVC_ = pager; }
    void p_getListData();

    void viewDidLoad() override;
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;

protected:
    template <class Record>
    std::shared_ptr<const Record> recordAt(int row) {
        const auto& rows = dataSourceArray();
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
        return std::dynamic_pointer_cast<const Record>(rows[static_cast<std::size_t>(row)]);
    }

private:
    virtual void requestPage(int64_t pageNo, PXMBaseNetwork::Completion completion) = 0;

    std::weak_ptr<ui::ViewController> weakSuperVC_;
};
