#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMPageLoadConfig.h"
#include "Request/PXMResponseResult.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The base of every screen built on one table: the table, made the same way
// everywhere and filling the screen's view, the records it shows, and the
// one rule by which paged list screens turn a request's answer into those
// records and the list's visible state.
//
// A paged list screen, in viewDidLoad (after the base's): registers its cell
// class and sets the row height from the cell, attaches the pull-down
// handler (pageNo 1, load) and the load-more handler (pageNo + 1, load),
// and loads. Loading shows the first-load placeholder while there are no
// records, then asks for page pageNo() of 20. The request's completion hands
// the answer to processNetworkResponse.
class PXMBaseTBVC : public PXMBaseVC, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Record = PXMResponseResult::Record;
    using DataChangeBlock = std::function<void()>;

    // The rows of one page that list screens ask for.
    static constexpr int kPageSize = 20;
    // The reuse identifier of the base's own cells.
    static constexpr const char* kBaseCellIdentifier = "identifier";

    PXMBaseTBVC() = default;
    // A screen whose table will have that style.
    explicit PXMBaseTBVC(ui::TableViewStyle style) : tableViewStyle_(style) {}

    // The screen's table: none while the view is not loaded (asking does not
    // load it); made on first use after that.
    const std::shared_ptr<ui::TableView>& tableView();
    // The records the list shows.
    std::vector<Record>& dataSourceArray() { return dataSourceArray_; }
    ui::TableViewStyle tableViewStyle() const { return tableViewStyle_; }

    // The list-response rule. After clearing every loading look (the page
    // states over the table and the view, refresh and load-more, the HUDs,
    // the skeleton): a success replaces the records on page 1 or appends on
    // later pages, runs dataSourceChangeBlock, reloads, and shows the empty
    // state (emptyConfig, or the standard one) when nothing is left. A
    // failure keeps records on screen and says the server's message as a
    // HUD; without records it shows the no-network state for a transport
    // failure (500), else the failed state (failerConfig, or the standard
    // one). Load-more stops when the answer has no next page, and starts
    // again only with a page-1 answer that has one. pageNo is left alone.
    void processNetworkResponse(const PXMResponseResult& response, const DataChangeBlock& dataSourceChangeBlock,
                                std::shared_ptr<PXMPageLoadConfig> emptyConfig,
                                std::shared_ptr<PXMPageLoadConfig> failerConfig);
    // The rule with the standard empty state and the standard failed state
    // whose retry runs touchBlock.
    void processNetworkResponse(const PXMResponseResult& response, const PXMPageLoadConfig::ActionBlock& touchBlock);

    // A paged request: the page it asks for and its generation.
    struct PageRequest {
        std::size_t pageNo = 1;
        uint64_t generation = 0;
    };
    // Loads may overlap (a pull-down while a load-more is out). A request
    // begun here, for pageNo(), makes every earlier one stale.
    PageRequest beginPageRequest() { return {pageNo(), ++pageGeneration_}; }
    bool isLatestPageRequest(const PageRequest& request) const { return request.generation == pageGeneration_; }
    // The list-response rule for the answer of request: a stale answer is
    // dropped (false). The latest is filed under the page it asked for, and
    // a failed later page puts the page number back, so that the next
    // load-more asks for that page again. dataSourceChangeBlock runs as in
    // processNetworkResponse.
    bool processPageResponse(const PXMResponseResult& response, const PageRequest& request,
                             std::shared_ptr<PXMPageLoadConfig> emptyConfig,
                             std::shared_ptr<PXMPageLoadConfig> failerConfig,
                             const DataChangeBlock& dataSourceChangeBlock = nullptr);

    void viewDidLoad() override;

    // A list screen answers these three; the base shows nothing.
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void makeTableView();
    void clearLoadingStates();
    void applySuccess(const PXMResponseResult& response, const DataChangeBlock& dataSourceChangeBlock,
                      std::shared_ptr<PXMPageLoadConfig> emptyConfig);
    void applyFailure(const PXMResponseResult& response, std::shared_ptr<PXMPageLoadConfig> failerConfig);
    void updateLoadMore(const PXMResponseResult& response);

    ui::TableViewStyle tableViewStyle_ = ui::TableViewStyle::plain;
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<Record> dataSourceArray_;
    uint64_t pageGeneration_ = 0;
};
