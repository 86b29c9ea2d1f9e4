#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Business/Quotation/Model/PXMCategoryDTO.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PXMMarketTrackingVC;
class PXMTrackingHeaderVW;

// One page of the tracking pager: the list of one tracking type under its
// header. It shows the rows cached for its type at once (one entry per
// type, whatever the chip) and refreshes them from the server: the rising
// and falling tops first load their chips and then the first chip's list;
// the other types load their list straight away. The market-fluctuation
// timeline comes in pages of kPageSize, and each of its requests posts the
// hide notification the Markets pager clears its dot with; the other lists
// come whole. A pull-down reloads page 1; nothing else reloads a list.
//
// Only the answer to the latest request counts: one for a chip or a page
// no longer asked for is dropped. A successful answer that leaves rows
// replaces the cache entry with every row loaded; an empty one leaves it.
// The page owns its records: the rows write live bid and ask and the bell
// state into them. A tap opens the quote detail of the row's symbol.
class PXMMarketTrackingListViewController : public PXMCommonPagerChildViewController {
public:
    static constexpr int64_t kPageSize = 20;

    const std::string& type() const { return type_; }
    // Set by the pager before the view loads.
    void setType(const std::string& type) { type_ = type; }
    void setParent(std::weak_ptr<PXMMarketTrackingVC> parent) { parent_ = std::move(parent); }
    const std::string& category() const { return category_; }
    std::size_t u_type() const { return u_type_; }
    const std::vector<PXMCategoryDTO>& categories() const { return categories_; }
    const std::shared_ptr<PXMTrackingHeaderVW>& headerView() const { return headerView_; }

    void requestCategoryList();
    // An absent or empty list changes nothing and requests nothing.
    void setCategories(const std::vector<PXMCategoryDTO>& categories);
    void requestTrackingList();
    // The record of a row; nullptr past the end.
    std::shared_ptr<PXMTrackingListDTO> recordAt(std::size_t row) const;

    void viewDidLoad() override;

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupViews();
    void onListAnswer(const PXMResponseResult& result);
    // Makes the records that came with an answer the page's own.
    void adoptRecords();
    bool isFluctuation() const;
    bool hasCategories() const;

    std::string type_;
    std::weak_ptr<PXMMarketTrackingVC> parent_;
    std::string category_;
    std::size_t u_type_ = 0;
    std::vector<PXMCategoryDTO> categories_;
    std::shared_ptr<PXMTrackingHeaderVW> headerView_;
    // The records shown, in dataSourceArray's order and the same objects.
    std::vector<std::shared_ptr<PXMTrackingListDTO>> rows_;
    // Counts the list requests; an answer to any but the latest is stale.
    uint64_t requestSerial_ = 0;
};
