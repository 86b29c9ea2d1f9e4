#include "Business/User/Me/VW/PXMUserInfoVW.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VW/PXMUserInfoVipVW.h"
#include "Extension/NSString+Common.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/DotBadge.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kMessageCenterPath = "/message/center";
constexpr double kHeaderHeight = 80;
constexpr double kAvatarSize = 42;
constexpr double kAvatarLeft = 15;
constexpr double kAvatarTop = 30;
constexpr double kNameGap = 8;
constexpr double kNameRise = 2;
constexpr double kNameHeight = 19;
constexpr double kNameRightGap = 15;
constexpr double kNameFontSize = 15;
constexpr double kBadgeGap = 4;
constexpr double kHeaderButtonSize = 22;
constexpr double kHeaderButtonRight = 20;
constexpr double kMessageTop = 33;
constexpr double kAgentGap = 20;
constexpr double kHeaderDotSize = 8;
const ui::Color kSystemRed = ui::Color::systemRed();

}  // namespace

std::shared_ptr<PXMUserInfoVW> PXMUserInfoVW::create() {
    auto header = std::make_shared<PXMUserInfoVW>(Key{});
    header->setupView();
    header->p_subscribe();
    header->updateUserInfoModel(PXMUserManager::sharedManager().user());
    header->userManagerOnUnReadMessageCountChanged();
    return header;
}

PXMUserInfoVW::~PXMUserInfoVW() {
    PXMUserManager::sharedManager().removeDelegate(this);
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMUserInfoVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double top = PXMSystemProfile::safeAreaTopAdapter(0);
    setFrame(ui::Rect{0, 0, zt_shorterSide(), kHeaderHeight + top});
    setUserInteractionEnabled(true);
    setBackgroundColor(theme.darkBackgroundColor);

    avatarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_default_profile_photo"));
    avatarImageView_->layer()->setCornerRadius(kAvatarSize / 2);
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    pxm_addChildView(*this, avatarImageView_);
    pxm_createMasonries(*avatarImageView_, [this, top](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kAvatarSize);
        make.left().equalTo(*this).offset(kAvatarLeft);
        make.top().equalTo(*this).offset(kAvatarTop + top);
    });

    msgButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    msgButton_->setImage(ui::Image::named("icon_home_message"), ui::ControlState::normal);
    msgButton_->setIdentifier("message");
    // Hidden while the message centre is not part of the app: no button that opens nothing.
    msgButton_->setHidden(!PXMRouter::canOpenURLString(
        PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kMessageCenterPath)));
    pxm_addChildView(*this, msgButton_);
    pxm_createMasonries(*msgButton_, [this, top](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kHeaderButtonSize);
        make.right().equalTo(*this).offset(-kHeaderButtonRight);
        make.top().equalTo(*this).offset(kMessageTop + top);
    });
    serviceButton_ = std::make_shared<ui::Button>(ui::ButtonType::system);
    serviceButton_->setImage(ui::Image::named("icon_service_nav"), ui::ControlState::normal);
    serviceButton_->setIdentifier("agent");
    serviceButton_->setHidden(true);
    pxm_addChildView(*this, serviceButton_);
    pxm_createMasonries(*serviceButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().centerY().equalTo(*msgButton_);
        make.right().equalTo(ui::leftAnchor(*msgButton_)).offset(-kAgentGap);
    });

    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kNameFontSize, ui::FontWeight::semibold));
    nameLabel_->setTextColor(theme.titleColor);
    pxm_addChildView(*this, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*avatarImageView_)).offset(kNameGap);
        make.top().equalTo(*avatarImageView_).offset(-kNameRise);
        make.height().equalTo(kNameHeight);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*serviceButton_)).offset(-kNameRightGap);
    });

    trustView_ = PXMUserInfoVipVW::create();
    trustView_->setTrust(true);
    trustView_->setHidden(true);
    pxm_addChildView(*this, trustView_);
    pxm_createMasonries(*trustView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kBadgeGap);
    });
    vipView_ = PXMUserInfoVipVW::create();
    vipView_->handleVip(false, false);
    pxm_addChildView(*this, vipView_);
    layoutVipBadge(false);

    const auto profile = core::weakCallback(this, [](PXMUserInfoVW& self, ui::GestureRecognizer&) {
        self.report(kActionProfile);
    });
    addAction(avatarImageView_, profile);
    addAction(nameLabel_, profile);
    addAction(vipView_, [](ui::GestureRecognizer&) {
        PXMRouter::openURLString(PXMH5Url::vipUrl(), PXMRouter::currentViewController());
    });
    handleButtonSingleTapEvent(*msgButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserInfoVW& self, ui::Button&) {
                                   self.report(kActionMessage);
                               }));
    handleButtonSingleTapEvent(*serviceButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserInfoVW& self, ui::Button&) {
                                   self.p_onServiceAction();
                               }));

    msgDot_ = ui::DotBadge::attach(*msgButton_, kHeaderDotSize, kSystemRed, ui::Point{0, 0});
    msgDot_->hide();
    serviceDot_ = ui::DotBadge::attach(*serviceButton_, kHeaderDotSize, kSystemRed, ui::Point{0, 0});
    serviceDot_->hide();
}

void PXMUserInfoVW::p_subscribe() {
    const auto self = std::static_pointer_cast<PXMUserInfoVW>(shared_from_this());
    userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(this, [](PXMUserInfoVW& header, const core::Notification&) { header.handleUserInfoChanged(); }));
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    PXMUserManager::sharedManager().addDelegate(self);
}

void PXMUserInfoVW::layoutVipBadge(bool besideTrust) {
    gpt_recreateMasonries(*vipView_, [this, besideTrust](ui::ConstraintMaker& make) {
        if (besideTrust) {
            make.left().equalTo(ui::rightAnchor(*trustView_)).offset(kBadgeGap);
        } else {
            make.left().equalTo(*nameLabel_);
        }
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kBadgeGap);
    });
}

void PXMUserInfoVW::updateUserInfoModel(const std::shared_ptr<const PXMUserDTO>& user) {
    ui::setRemoteImage(avatarImageView_, user ? user->profilePhoto : std::nullopt,
                       ui::Image::named("icon_default_profile_photo"));
    if (!user || !user->nickname) return;
    nameLabel_->setText(*user->nickname);
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    const bool trusted = account && !account->tag.empty();
    vipView_->handleVip(user->vip || user->u_trail(), trusted);
    if (trusted) trustView_->setTrust(true);
    trustView_->setHidden(!trusted);
    layoutVipBadge(trusted);
}

void PXMUserInfoVW::setUserAgentInfo(std::optional<PXMUserAgentInfoDTO> agent) {
    userAgentInfo_ = std::move(agent);
    if (!userAgentInfo_) {
        serviceButton_->setHidden(true);
        return;
    }
    serviceButton_->setHidden(false);
    const auto seen = core::UserDefaults::standard().stringForKey(agentKeyOfUser());
    if (!seen || *seen != userAgentInfo_->agentId.value_or("")) {
        serviceDot_->show();
    } else {
        serviceDot_->hide();
    }
}

void PXMUserInfoVW::userManagerOnUnReadMessageCountChanged() {
    const auto& session = PXMUserManager::sharedManager();
    if (session.unReadMessageCount() + session.unReadNoticeCount() != 0) {
        msgDot_->show();
    } else {
        msgDot_->hide();
    }
}

void PXMUserInfoVW::onMTAccountManagerOpenAccountStatusChanged() { handleUserInfoChanged(); }

void PXMUserInfoVW::handleUserInfoChanged() { updateUserInfoModel(PXMUserManager::sharedManager().user()); }

void PXMUserInfoVW::report(unsigned action) {
    if (onActionTapBlock_) onActionTapBlock_(action);
}

void PXMUserInfoVW::p_onServiceAction() {
    if (userAgentInfo_) core::UserDefaults::standard().setString(userAgentInfo_->agentId.value_or(""), agentKeyOfUser());
    serviceDot_->hide();
    report(kActionAgent);
}

std::string PXMUserInfoVW::agentKeyOfUser() { return JoinUserIDAfterLastCharacter(kUserAgentIdKey); }
