#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "core/NotificationCenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PXMEnticeBottomVW;
class PXMEnticeVW;

// The inviter's page of the referral programme, reached through the router
// by its class name: the invitation header as the table's header and the
// floating share bar. It loads the inviter summary and the reward broadcast
// once, together. Sharing needs a live account (without one the
// live-account opening starts and nothing is sent): the share buttons open
// the poster gallery after the welcome-bonus record, the bar's code button
// the QR code alert. Neither opens without an invite link: a missing one is
// asked for again, and when it still does not come the answer's message
// shows instead. An accepted inviter code marks the held summary as bound.
class PXMEnticeVC : public PXMBaseTBVC {
public:
    PXMEnticeVC() = default;

    const std::shared_ptr<PXMEnticerDataDTO>& dataModel() const { return dataModel_; }
    const std::shared_ptr<PXMEnticeVW>& inviteView() const { return inviteView_; }
    const std::shared_ptr<PXMEnticeBottomVW>& shareButton() const { return shareButton_; }
    const std::shared_ptr<ui::Button>& navigationShareButton() const { return navigationShareButton_; }

    // The share action of both share buttons, and the code button's action.
    void p_shareAction();
    void p_codeAction();

    // ViewController overrides:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

private:
    void p_setupViews();
    void p_request();
    void p_handleDatas();
    void p_handle();
    // Runs then with a live account and an invite link; starts the
    // live-account opening without the first, asks for the second again.
    void p_withLiveAccountAndLink(std::function<void()> then);

    std::shared_ptr<PXMEnticerDataDTO> dataModel_;
    std::optional<std::vector<PXMEnticeRewardFlowDTO>> rewardFlows_;
    std::shared_ptr<PXMEnticeVW> inviteView_;
    std::shared_ptr<PXMEnticeBottomVW> shareButton_;
    std::shared_ptr<ui::Button> navigationShareButton_;
    core::NotificationCenter::Token bindObserver_;
};
