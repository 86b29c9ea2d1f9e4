#pragma once

#include "Business/Base/PXMNestPagerListRefreshViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>

class PXMMasterInfoHeaderVW;
class PXMMasterInfoNavigationView;
class PXMResponseResult;

// One master's profile page: its own top bar (back, photo and like button
// that show once the header has scrolled away, share), the profile header
// as the pager's table header, and under it the master's order lists. It
// loads the profile when it opens and again on every change of the signed-in
// user, whose like state the buttons then show.
//
// Liking goes through this page alone, whichever of the two like buttons was
// tapped: both flip at once, one request per master is in flight at a time
// (taps meanwhile are ignored), and an answer other than success turns both
// back and shows the server's message. The request changes state on the
// server, so it is never sent again by itself.
class PXMMasterInfoVC : public PXMNestPagerListRefreshViewController {
public:
    static constexpr double kPinnedHeaderHeight = 55;

    // Pushes a new profile page of that master on from's navigation
    // controller, without the tab bar; nothing for an empty id or without a
    // navigation controller.
    static std::shared_ptr<PXMMasterInfoVC> pushWithGeniusId(const std::shared_ptr<ui::ViewController>& from,
                                                             const std::string& geniusId);

    PXMMasterInfoVC() = default;

    const std::string& geniusId() const { return geniusId_; }
    void setGeniusId(std::string geniusId) { geniusId_ = std::move(geniusId); }
    const std::optional<std::string>& masterType() const { return masterType_; }
    void setMasterType(std::optional<std::string> masterType) { masterType_ = std::move(masterType); }
    const std::shared_ptr<PXMMasterInfoDTO>& model() const { return model_; }
    // A record goes to the header and the bar; nil is only stored.
    void setModel(std::shared_ptr<PXMMasterInfoDTO> model);
    // Made on first use.
    const std::shared_ptr<PXMMasterInfoHeaderVW>& headerView();
    const std::shared_ptr<PXMMasterInfoNavigationView>& navigationView() const { return navigationView_; }
    bool isLikeInFlight() const { return likeInFlight_; }

    // A tap on either like button.
    void watchAction();
    // Loads the signed-in user's invitation link and builds the master's
    // share card from it, which the snapshot sheet then shows; a refused
    // answer builds nothing.
    void shareAction();
    // The card the last share built; nothing before.
    const std::shared_ptr<ui::View>& shareCard() const { return shareCard_; }

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }
    void handlePagerDatas() override;
    void setupHeader() override;

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;

private:
    void setupNavigationView();
    void p_request();
    void takeProfile(const PXMResponseResult& result);
    void setWatchState(bool followFlag);
    void requestLike(bool followFlag);
    void takeLikeAnswer(const PXMResponseResult& result, bool followFlag);
    void reload();
    // Where page states show: under the bar, so that back stays in reach.
    ui::View& pageStateView();

    std::string geniusId_;
    std::optional<std::string> masterType_;
    std::shared_ptr<PXMMasterInfoDTO> model_;
    std::shared_ptr<PXMMasterInfoHeaderVW> headerView_;
    std::shared_ptr<PXMMasterInfoNavigationView> navigationView_;
    std::shared_ptr<ui::View> pinnedHeader_;
    std::shared_ptr<ui::View> shareCard_;
    core::NotificationCenter::Token loginObserver_;
    bool likeInFlight_ = false;
};
