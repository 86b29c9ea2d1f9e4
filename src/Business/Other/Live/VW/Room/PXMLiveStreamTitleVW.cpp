#include "Business/Other/Live/VW/Room/PXMLiveStreamTitleVW.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Base64.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/FirstResponder.h"
#include "ui/controller/ViewController.h"
#include "ui/kit/ImageView+RemoteImage.h"

#include <algorithm>

namespace {

constexpr double kHostAvatarSide = 30;
constexpr double kHostAvatarTop = 7;
constexpr double kHostNameGap = 4;
constexpr double kHostNameHeight = 20;
constexpr double kHostLinkHeight = 16;
constexpr double kHostFollowGap = 8;
constexpr double kHostFollowHeight = 24;
constexpr double kHostFollowPadding = 20;

std::string aboutTeacherTitle() {
    std::string format = BundleEx::localized("Living_About_Teacher");
    if (const auto at = format.find("%@"); at != std::string::npos) format.erase(at, 2);
    return format + ">>";
}

}  // namespace

std::shared_ptr<PXMLiveStreamTitleVW> PXMLiveStreamTitleVW::initWithModel(const PXMLiveStreamDetailModel& model) {
    auto bar = std::make_shared<PXMLiveStreamTitleVW>(Key{}, model);
    bar->p_setupViews();
    return bar;
}

PXMLiveStreamTitleVW::PXMLiveStreamTitleVW(Key, const PXMLiveStreamDetailModel& model) : model_(model) {}

std::optional<std::string> PXMLiveStreamTitleVW::teacherPageLink(const PXMLiveStreamDetailModel& model) {
    if (!model.liveTeacher || model.liveTeacher->empty()) return std::nullopt;
    return PXMH5Url::liveTeacherDetailUrl(zt_stringByURLEncode(*model.liveTeacher));
}

void PXMLiveStreamTitleVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    teacherAvatarImageView_ = std::make_shared<ui::ImageView>();
    teacherAvatarImageView_->setClipsToBounds(true);
    setCorner(*teacherAvatarImageView_, kHostAvatarSide / 2);
    ui::setRemoteImage(teacherAvatarImageView_, model_.liveTeacherAvatar, ui::Image::named("icon_default_profile_photo"));
    addSubview(teacherAvatarImageView_);
    teacherNameLabel_ = std::make_shared<ui::Label>();
    teacherNameLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    teacherNameLabel_->setTextColor(theme.titleColor);
    teacherNameLabel_->setText(model_.liveTeacher.value_or(""));
    addSubview(teacherNameLabel_);
    aboutButton_ = std::make_shared<ui::Button>();
    aboutButton_->setTitle(aboutTeacherTitle(), ui::ControlState::normal);
    aboutButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    aboutButton_->titleLabel()->setFont(ui::Font::system(12));
    aboutButton_->addTarget(core::weakCallback(this,
                                               [](PXMLiveStreamTitleVW& bar, ui::Control&) {
                                                   if (const auto link = teacherPageLink(bar.model_)) {
                                                       PXMRouter::openURLString(*link);
                                                   }
                                               }),
                            ui::ControlEvents::touchUpInside);
    addSubview(aboutButton_);
    subscribeButton_ = std::make_shared<ui::Button>();
    subscribeButton_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribe"), ui::ControlState::normal);
    subscribeButton_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribed"), ui::ControlState::selected);
    subscribeButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    subscribeButton_->setTitleColor(theme.themeTextColor, ui::ControlState::selected);
    subscribeButton_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    subscribeButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    subscribeButton_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex("DEDEDE")),
                                         ui::ControlState::selected);
    setCorner(*subscribeButton_, 4);
    subscribeButton_->setSelected(model_.subscribeFlag);
    subscribeButton_->setHidden(model_.u_status() != 0);
    subscribeButton_->addTarget(core::weakCallback(this,
                                                   [](PXMLiveStreamTitleVW& bar, ui::Control& button) {
                                                       bar.p_subscribeRequestWithId(bar.model_.columnId,
                                                                                    !button.isSelected());
                                                   }),
                                ui::ControlEvents::touchUpInside);
    addSubview(subscribeButton_);
    fitToContent();
}

void PXMLiveStreamTitleVW::fitToContent() {
    const ui::Size fitted = sizeThatFits(ui::Size{0, kHeight});
    setFrame(ui::Rect{frame().origin, ui::Size{fitted.width, kHeight}});
    // The bar that holds it places its items by their frames.
    if (const auto holder = superview()) holder->setNeedsLayout();
}

ui::Size PXMLiveStreamTitleVW::sizeThatFits(ui::Size) const {
    const double textWidth = std::max(teacherNameLabel_->intrinsicContentSize().width,
                                      aboutButton_->intrinsicContentSize().width);
    double width = kHostAvatarSide + kHostNameGap + textWidth;
    if (!subscribeButton_->isHidden()) {
        width += kHostFollowGap + subscribeButton_->intrinsicContentSize().width + kHostFollowPadding;
    }
    return ui::Size{width, kHeight};
}

void PXMLiveStreamTitleVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    teacherAvatarImageView_->setFrame(ui::Rect{0, kHostAvatarTop, kHostAvatarSide, kHostAvatarSide});
    const double textLeft = kHostAvatarSide + kHostNameGap;
    double textRight = width;
    if (!subscribeButton_->isHidden()) {
        const double followWidth = subscribeButton_->intrinsicContentSize().width + kHostFollowPadding;
        subscribeButton_->setFrame(
            ui::Rect{width - followWidth, (kHeight - kHostFollowHeight) / 2, followWidth, kHostFollowHeight});
        textRight = subscribeButton_->frame().origin.x - kHostFollowGap;
    }
    const double textWidth = std::max(0.0, textRight - textLeft);
    teacherNameLabel_->setFrame(ui::Rect{textLeft, kHostAvatarTop - 2, textWidth, kHostNameHeight});
    const double linkWidth = std::min(textWidth, aboutButton_->intrinsicContentSize().width);
    aboutButton_->setFrame(ui::Rect{textLeft, kHostAvatarTop - 2 + kHostNameHeight - 2, linkWidth, kHostLinkHeight});
}

void PXMLiveStreamTitleVW::p_subscribeRequestWithId(int64_t columnId, bool flag) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        if (const auto screen = PXMRouter::currentViewController(); screen && screen->view()) {
            ui::FirstResponder::endEditing(*screen->view(), true);
        }
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    PXMLiveStreamManager::subscribeWithId(columnId, flag, core::weakCallback(this, [flag](PXMLiveStreamTitleVW& bar) {
                                              bar.subscribeButton_->setSelected(flag);
                                              // "Subscribed" is longer than "Subscribe": the bar
                                              // widens rather than cut the host link short.
                                              bar.fitToContent();
                                          }));
}
