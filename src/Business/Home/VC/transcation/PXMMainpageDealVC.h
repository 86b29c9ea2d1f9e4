#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"

#include <functional>
#include <memory>
#include <optional>

class PXMDealHD;
namespace ui {
class Button;
class Label;
class ScrollView;
}  // namespace ui

// The transaction-message page: every profit post, 20 to a page, as cards.
// Following a post opens its symbol's quote detail; a long press opens the
// quick ticket. Standalone (the home screen's use) it has its own blue
// header, a back button and a bar that turns opaque as the list scrolls
// (fully by 90 points), pull-down refresh, and loads its first page itself;
// embedded in an owner's pager (isHome) it has none of these and reports
// its scrolling to the owner.
class PXMMainpageDealVC : public PXMBaseTBVC {
public:
    static constexpr int64_t kPageSize = 20;
    static constexpr double kNavigationHeight = 44;
    // The ratio from which the back icon and title turn black.
    static constexpr double kDarkBarRatio = 0.5;

    PXMMainpageDealVC() = default;

    // Set before the view loads.
    void setIsHome(bool isHome) { isHome_ = isHome; }
    bool isHome() const { return isHome_; }
    void setScrollCallback(std::function<void(ui::ScrollView&)> callback) { scrollCallback_ = std::move(callback); }

    // The bar's opacity for a list offset: 0 at the top, 1 from 90 points on.
    static double navigationAlphaForOffset(double offsetY);
    std::optional<PXMProfitPostDTO> postAt(int row) const;
    void scrollToTop();
    void reloadData();

    const std::shared_ptr<ui::View>& navigationView() const { return navigationView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return !isHome_; }

    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_getListData();
    void p_setupNavigation();
    void p_follow(int row) const;

    bool isHome_ = false;
    std::function<void(ui::ScrollView&)> scrollCallback_;
    std::shared_ptr<PXMDealHD> header_;
    std::shared_ptr<ui::View> navigationView_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    bool darkBar_ = false;
};
