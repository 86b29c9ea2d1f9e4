#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Home/DTO/PXMHeadlinesDTO.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMMainpageAssessHD;

// The Community tab's news page: category chips over the paged news of the
// chosen category, 20 a page, painted at once from the last list and chips
// it cached. The first item with a picture shows as a banner row, later
// ones with their thumbnail, the others as text rows. A tap opens the
// article through the router. A signed-in user likes an item (the row and
// its record change at once and go back when the server refuses, which the
// user is told); signed out, a like opens the sign-in screen and sends
// nothing. An answer for a category or page that is no longer the one
// asked for is dropped.
class PXMMainpageHeadlinesVC : public PXMCommonPagerChildViewController, public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr int64_t kPageSize = 20;
    static constexpr const char* kLikeType = "NEWS";

    void setSuperWeakVC(const std::shared_ptr<ui::ViewController>& host) { superWeakVC_ = host; }
    const std::shared_ptr<PXMMainpageAssessHD>& header() const { return header_; }
    // Nothing until the categories came once; "" is every category.
    const std::optional<std::string>& categoryCode() const { return categoryCode_; }

    void requestNews();
    std::shared_ptr<const PXMHeadlinesDTO> recordAt(std::size_t row);

    void viewDidLoad() override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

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
    void requestCategories();
    void onNewsAnswer(const PXMResponseResult& result);
    void like(std::size_t row);
    void setLiked(std::size_t row, int64_t id, bool liked);
    ui::View* hostView();

    std::weak_ptr<ui::ViewController> superWeakVC_;
    std::shared_ptr<PXMMainpageAssessHD> header_;
    std::optional<std::string> categoryCode_;
    uint64_t requestSerial_ = 0;
};
