#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "core/NotificationCenter.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>

class PXMUserInfoVipVW;
namespace ui {
class Button;
class DotBadge;
class ImageView;
class Label;
}  // namespace ui

// The band at the top of the signed-in Me tab: avatar and nickname (a tap
// on either reports kActionProfile), the trust badge with the current
// trading account's label, the VIP badge (a tap opens the VIP page), the
// message button with its unread dot and the personal-agent button, shown
// once an agent is known, with a dot while that agent is new to this user.
// It keeps itself current from the session (record, counters) and the
// trading-account service; only the agent is handed in by the host. Which
// agent the user last opened is kept per user ("kUserAgentIdKey" and the
// user id), so that one user's seen agent never hides the next one's dot.
// Create with create().
class PXMUserInfoVW : public ui::View, public PXMUserManagerDelegate, public PXMMetaTraderACTManagerProtocol {
    struct Key {};

public:
    using ActionBlock = std::function<void(unsigned action)>;

    static constexpr unsigned kActionProfile = 0;
    static constexpr unsigned kActionMessage = 2;
    static constexpr unsigned kActionAgent = 3;
    static constexpr const char* kUserAgentIdKey = "kUserAgentIdKey";

    static std::shared_ptr<PXMUserInfoVW> create();
    explicit PXMUserInfoVW(Key) {}
    ~PXMUserInfoVW() override;

    void setOnActionTapBlock(ActionBlock block) { onActionTapBlock_ = std::move(block); }
    // Stores the agent; none hides the agent button.
    void setUserAgentInfo(std::optional<PXMUserAgentInfoDTO> agent);
    // The user rule: the avatar always, the rest only for a record with a nickname.
    void updateUserInfoModel(const std::shared_ptr<const PXMUserDTO>& user);

    const std::shared_ptr<ui::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<PXMUserInfoVipVW>& vipView() const { return vipView_; }
    const std::shared_ptr<PXMUserInfoVipVW>& trustView() const { return trustView_; }
    const std::shared_ptr<ui::Button>& msgButton() const { return msgButton_; }
    const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
    const std::shared_ptr<ui::DotBadge>& msgDot() const { return msgDot_; }
    const std::shared_ptr<ui::DotBadge>& serviceDot() const { return serviceDot_; }

    // PXMUserManagerDelegate overrides:
    void userManagerOnUnReadMessageCountChanged() override;
    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerOpenAccountStatusChanged() override;

private:
    void setupView();
    void p_subscribe();
    void layoutVipBadge(bool besideTrust);
    void handleUserInfoChanged();
    void report(unsigned action);
    void p_onServiceAction();
    static std::string agentKeyOfUser();

    ActionBlock onActionTapBlock_;
    std::optional<PXMUserAgentInfoDTO> userAgentInfo_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<PXMUserInfoVipVW> vipView_;
    std::shared_ptr<PXMUserInfoVipVW> trustView_;
    std::shared_ptr<ui::Button> msgButton_;
    std::shared_ptr<ui::Button> serviceButton_;
    std::shared_ptr<ui::DotBadge> msgDot_;
    std::shared_ptr<ui::DotBadge> serviceDot_;
    core::NotificationCenter::Token userInfoObserver_;
};
