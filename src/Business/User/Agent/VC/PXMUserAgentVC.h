#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "core/NotificationCenter.h"

#include <memory>

class PXMUserAgentItemVW;
class PXMUserAgentRatingVW;
class PXMUserBonusNavigationVW;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The page of the customer's personal agent: a card with the photo, name,
// days of service, overall score and the two star ratings (read-only), the
// agent's messenger row and the official group row, a bottom button that
// lists all of the agent's channels, and two top-bar icons that open the
// feedback and the review form (the review one only while the customer has
// not reviewed yet). An opener that holds the agent record sets it before
// the push; otherwise the page loads it. Both icons stay disabled until a
// record with an agentId is shown, since every request of the forms
// carries it. Once its view has loaded, the page loads the record again on
// every kUserAgentInfoChangedNotification.
class PXMUserAgentVC : public PXMBaseTBVC {
public:
    PXMUserAgentVC();

    const std::shared_ptr<PXMUserAgentInfoDTO>& userAgentInfo() const { return userAgentInfo_; }
    void setUserAgentInfo(std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo) {
        userAgentInfo_ = std::move(userAgentInfo);
    }

    const std::shared_ptr<PXMUserBonusNavigationVW>& navigationView() const { return navigationView_; }
    const std::shared_ptr<ui::ImageView>& photoView() const { return photoView_; }
    const std::shared_ptr<ui::Label>& agentNameLabel() const { return agentNameLabel_; }
    const std::shared_ptr<PXMUserAgentItemVW>& timeView() const { return timeView_; }
    const std::shared_ptr<PXMUserAgentItemVW>& scoreView() const { return scoreView_; }
    const std::shared_ptr<PXMUserAgentRatingVW>& ratingView() const { return ratingView_; }
    const std::shared_ptr<ui::Button>& chatButton() const { return chatButton_; }
    const std::shared_ptr<ui::Button>& feedbackButton() const { return feedbackButton_; }
    const std::shared_ptr<ui::Button>& evulationButton() const { return evulationButton_; }

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    // Loads the agent record (only once the view has loaded).
    void p_request();

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    std::shared_ptr<ui::View> makeHeader();
    std::shared_ptr<ui::View> makeCard(double width);
    void setupNavigationView();
    void setupChatButton();
    void p_handleViews();
    void p_getService();
    void p_handleEvaluationButtonHidden();
    void pushEvaluation(bool isFeedback);
    void p_chatAction();
    const PXMServiceDTO* serviceAt(const ui::IndexPath& indexPath) const;

    std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo_;
    std::vector<std::vector<PXMServiceDTO>> sections_;
    core::NotificationCenter::Token changedObserver_;
    std::shared_ptr<PXMUserBonusNavigationVW> navigationView_;
    std::shared_ptr<ui::ImageView> photoView_;
    std::shared_ptr<ui::Label> agentNameLabel_;
    std::shared_ptr<PXMUserAgentItemVW> timeView_;
    std::shared_ptr<PXMUserAgentItemVW> scoreView_;
    std::shared_ptr<PXMUserAgentRatingVW> ratingView_;
    std::shared_ptr<ui::Button> chatButton_;
    std::shared_ptr<ui::Button> feedbackButton_;
    std::shared_ptr<ui::Button> evulationButton_;
};
