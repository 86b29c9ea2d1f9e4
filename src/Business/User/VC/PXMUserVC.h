#pragma once

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/DTO/PXMCommonMenuDTO.h"
#include "Business/User/VC/PXMUserNoticeRules.h"
#include "core/NotificationCenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCommonIntroducerVW;
class PXMDispatchGroup;
class PXMMetaTraderACTVW;
class PXMStillScreenNotices;
class PXMUserCashbackTVCL;
class PXMUserInfoVW;
class PXMUserPiggyBankTVCL;

// The Me tab's screen while a user is signed in; the root controller makes
// a new one at every change of sign-in (signed out it makes the signed-out
// page). Under the pinned header (avatar, nickname, badges, message button)
// the list holds the trading-account card as its header; then the service
// grid, the piggy-bank row (a demo account only) or the cash-back row (a
// bonus above 0), the banner carousel and the tools ending with Settings;
// the onboarding banner is the footer. Menus and banners come from the
// cache first, then the server (again on a pull and on a change of region);
// a failed load keeps what is shown. It raises the VIP and live-expiry
// notices once each, and the registration pop-ups a flow has asked for.
class PXMUserVC : public PXMBaseTBVC, public PXMMetaTraderACTManagerProtocol {
public:
    // The row types of the list.
    static constexpr long kRowCashback = 0;
    static constexpr long kRowServiceMenu = 1;
    static constexpr long kRowTool = 2;
    static constexpr long kRowPiggyBank = 3;
    static constexpr long kRowBanner = 4;

    static constexpr double kFooterHeight = 150;
    static constexpr double kIntroducerInset = 15;
    static constexpr const char* kVipKey = "kVipKey";
    static constexpr const char* kTrialVipKey = "kTrialVipKey";
    static constexpr const char* kCashExpiredKey = "kCashExpiredKey";

    PXMUserVC();
    ~PXMUserVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::shared_ptr<PXMUserInfoVW>& userView() const { return userView_; }
    // The account header card's container, made once with the tab's navigation.
    const std::shared_ptr<PXMMetaTraderACTVW>& mtAccountView();
    const std::shared_ptr<PXMCommonIntroducerVW>& introducerView() const { return introducerView_; }
    // The row types of each section, in order.
    std::vector<long> sectionTypes() const;
    const std::vector<PXMCommonMenuDTO>& menus() const { return menus_; }
    const std::vector<PXMBannerDTO>& banners() const { return banners_; }

    // Reloads menus and banners together, then rebuilds the sections.
    void request();
    // The notices.
    void p_updateUserInfo();
    void handleCashBonusExpired();
    // Loads the community groups: the groups tool shows its dot while any
    // of them is not joined. A failed load changes nothing.
    void handleGroupBadge();
    bool showGroupDot() const { return showGroupDot_; }
    void setShowGroupDot(bool show);

    // PXMBaseVC overrides:
    bool pxm_navigationBarHidden() const override { return true; }
    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    void p_setupViews();
    void p_setupIntroducerView();
    // Sizes the card to its text and the footer around it.
    void fitIntroducerFooter(const std::shared_ptr<ui::View>& footer);
    void p_setupDataSource();
    void requestMineBanners(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestMineMenus(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestBonusInfo();
    void requestPiggyBankInfo();
    // Pushes the piggy bank, without the tab bar.
    void openPiggyBank();
    void openBonus();
    bool showSettingDot() const;
    bool wantsCashbackRow() const;
    bool showsSection(long type) const;
    void onHeaderAction(unsigned action);
    void onPullDown();
    void showNotice(const std::string& content, PXMAlertVW::Actions actions);
    // The notices wait for a still screen with this page on top.
    PXMStillScreenNotices& stillNotices();
    void showVipNotice(const PXMUserNoticeRules::VipNotice& notice, bool vip);
    // days: the days left; key: the account's expiry key.
    void showExpiryWarning(int days, const std::string& key);
    // Loads the personal agent into userAgentInfo_; completion only on success.
    void requestUserAgentInfo(std::function<void()> completion);
    void p_onUserAgentAction();
    void pushUserAgentPage();

    std::shared_ptr<PXMUserInfoVW> userView_;
    std::shared_ptr<PXMMetaTraderACTVW> mtAccountView_;
    std::shared_ptr<PXMCommonIntroducerVW> introducerView_;
    std::vector<PXMBannerDTO> banners_;
    std::vector<PXMCommonMenuDTO> menus_;
    std::optional<PXMUserBonusDTO> bonusModel_;
    std::vector<std::vector<long>> sections_;
    std::weak_ptr<PXMUserCashbackTVCL> bonusCell_;
    std::weak_ptr<PXMUserPiggyBankTVCL> piggyBankCell_;
    // The last balance: a row made after the answer shows it too.
    std::optional<std::string> piggyBankAmount_;
    // The agent the header's button opens, shared with the agent page.
    std::shared_ptr<PXMUserAgentInfoDTO> userAgentInfo_;
    bool showGroupDot_ = false;
    std::shared_ptr<PXMStillScreenNotices> stillNotices_;
    core::NotificationCenter::Token locationObserver_;
};
