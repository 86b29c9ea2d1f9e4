#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Agent/VW/PXMUserAgentImageVW.h"
#include "core/NotificationCenter.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMUserAgentEvaluationVW;
class PXMUserAgentRatingVW;
class PXMUserBonusNavigationVW;
namespace ui {
class Button;
class ImageView;
class ViewController;
}  // namespace ui

// The review of the personal agent (two ratings, a text, up to three
// photos; filled from the customer's earlier review) or, in feedback mode,
// a feedback that may ask for another agent, confirmed then with an SMS
// code on the code screen. The opener sets the agent record (with its
// agentId) and the mode before the push.
//
// Submitting uploads every picked photo at once; only when all uploads gave
// an address is the request sent, with the addresses in the grid's order
// (earlier addresses kept): a failed upload sends nothing, keeps the form
// (photos already uploaded keep their address) and asks to try again. A row
// whose earlier rating was missing shows no stars and blocks the submit
// until it is rated. A refused request shows the server's message and
// keeps everything (on the code screen, for another code). After a success the screen posts
// kUserAgentInfoChangedNotification and, 0.5 s later, the stack goes back
// to the agent page (the code screen with it).
class PXMUserAgentEvaluationVC : public PXMBaseTBVC {
public:
    static constexpr const char* kUserAgentInfoChangedNotification = "kUserAgentInfoChangedNotification";
    // The upload type of review and feedback photos ("AGENT_FEED_BACK").
    static constexpr uint64_t kPhotoUploadType = 5;
    static constexpr int64_t kStepDelayMs = 500;

    PXMUserAgentEvaluationVC();

    // The agent page's record, shared; nothing when the page has none yet.
    void setUserAgentInfo(std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo) {
        userAgentInfo_ = std::move(userAgentInfo);
    }
    const std::shared_ptr<PXMUserAgentInfoDTO>& userAgentInfo() const { return userAgentInfo_; }
    bool isFeedback() const { return isFeedback_; }
    void setIsFeedback(bool isFeedback) { isFeedback_ = isFeedback; }
    bool isExchangeAgent() const { return isExchangeAgent_; }
    const std::optional<PXMUserAgentEvaluationDTO>& evaluationModel() const { return evaluationModel_; }

    const std::shared_ptr<PXMUserBonusNavigationVW>& navigationView() const { return navigationView_; }
    const std::shared_ptr<PXMUserAgentEvaluationVW>& evaluationView() const { return evaluationView_; }
    const std::shared_ptr<PXMUserAgentImageVW>& imageView() const { return imageView_; }
    const std::shared_ptr<PXMUserAgentRatingVW>& ratingView() const { return ratingView_; }
    const std::shared_ptr<ui::ImageView>& exchangeSelectImageView() const { return exchangeSelectImageView_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }

    void viewDidLoad() override;
    bool pxm_navigationBarHidden() const override { return true; }

    void p_exchangeAction();
    void p_submitAction();

    // ui::ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    using Photos = std::vector<PXMUserAgentImageVW::Photo>;
    using Host = std::shared_ptr<ui::ViewController>;

    void p_setupViews();
    std::shared_ptr<ui::View> makeCard(double width);
    std::shared_ptr<ui::View> makeExchangeRow(double width);
    void setupSubmitButton();
    void p_request();
    void evaluationDidLoad(const PXMResponseResult& result);
    void sendCode();
    void p_toCodeController();
    void p_feedbackRequest(const std::string& code, const Host& host);
    void p_evulationRequest();
    // Uploads the picked photos, then sends with the joined addresses.
    void uploadThenSend(const Host& host, std::function<void(const std::string& photoText)> send);
    void uploadsFinished(const Host& host, const Photos& photos, bool failed,
                         const std::function<void(const std::string& photoText)>& send);
    void requestDidFinish(const Host& host, const PXMResponseResult& result);

    std::optional<std::string> agentId() const;

    std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo_;
    bool isFeedback_ = false;
    bool isExchangeAgent_ = false;
    std::optional<PXMUserAgentEvaluationDTO> evaluationModel_;
    std::shared_ptr<PXMUserBonusNavigationVW> navigationView_;
    std::shared_ptr<PXMUserAgentEvaluationVW> evaluationView_;
    std::shared_ptr<PXMUserAgentImageVW> imageView_;
    std::shared_ptr<PXMUserAgentRatingVW> ratingView_;
    std::shared_ptr<ui::ImageView> exchangeSelectImageView_;
    std::shared_ptr<ui::Button> submitButton_;
};
