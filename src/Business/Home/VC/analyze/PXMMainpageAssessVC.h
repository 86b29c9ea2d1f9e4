#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Home/DTO/PXMMarketAssessDTO.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Quotation/Model/PXMCategoryDTO.h"
#include "Request/PXMResponseResult.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMMainpageAssessHD;

// The paged list of market analysis items, 20 a page. On the Community tab
// it filters by symbol category through a strip of chips and paints at
// once from the last chips and page it cached; as a symbol's analysis tab
// (quotationFlag) it lists that symbol's items, with no chips and no cache.
//
// A signed-in user likes an item (the row and its record change at once and
// go back when the server refuses) and subscribes to or unsubscribes from
// the analysis of its symbol; a new subscription is confirmed by the
// subscription alert. Every list follows subscription changes made
// anywhere. Signed out, both open the sign-in screen and send nothing. An
// answer for a category, symbol or page that is no longer the one asked
// for is dropped. A failed list without rows says so with a Retry that asks
// for its first page again; a symbol's tab that was answered before it was
// first shown shows that answer, failure or empty list included, when it is.
class PXMMainpageAssessVC : public PXMCommonPagerChildViewController, public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr int64_t kPageSize = 20;
    static constexpr const char* kLikeType = "ANALYSIS";

    bool quotationFlag() const { return quotationFlag_; }
    void setQuotationFlag(bool quotationFlag) { quotationFlag_ = quotationFlag; }
    const std::string& symbolCode() const { return symbolCode_; }
    // A new symbol loads its page 1 at once, view loaded or not.
    void setSymbolCode(const std::string& symbolCode);
    const std::optional<std::string>& categoryCode() const { return categoryCode_; }
    void setSuperWeakVC(const std::shared_ptr<ui::ViewController>& host) { superWeakVC_ = host; }
    const std::shared_ptr<PXMMainpageAssessHD>& header() const { return header_; }

    // Asks for page pageNo() of the category or the symbol.
    void request();
    // The record of a row; nullptr past the end.
    std::shared_ptr<const PXMMarketAssessDTO> recordAt(std::size_t row) const;

    void viewDidLoad() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    friend class PXMMainpageAssessVCTestAccess;

    void setupViews();
    void setupHeader();
    void loadChips();
    void showChips(const std::vector<PXMCategoryDTO>& categories);
    void onListAnswer(const PXMResponseResult& result);
    // A symbol's tab shows, once loaded, the answer that came before, or its
    // skeleton while that answer is still on its way.
    void showAnswerAskedBeforeLoad();
    void like(std::size_t row);
    void subscribe(std::size_t row);
    // Gives the record at row the like state and moves its count with it.
    void setLiked(std::size_t row, int64_t id, bool liked);
    void onSubscriptionChanged(const core::Notification& notification);
    ui::View* hostView();

    bool quotationFlag_ = false;
    std::string symbolCode_;
    std::optional<std::string> categoryCode_;
    std::weak_ptr<ui::ViewController> superWeakVC_;
    std::shared_ptr<PXMMainpageAssessHD> header_;
    // Counts the list requests; an answer to any but the latest is stale.
    uint64_t requestSerial_ = 0;
    // The latest answer of a symbol's tab that came while its view was not loaded.
    std::optional<PXMResponseResult> answerBeforeLoad_;
    core::NotificationCenter::Token subscribeObserver_;
};
