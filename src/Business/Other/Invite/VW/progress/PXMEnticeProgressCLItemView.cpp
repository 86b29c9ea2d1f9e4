/*
 * Shows one reward step as an icon, title and subtitle on the left and a tick, amount or button on
 * the right. An item is made with create, given its look by depositStyle or kycStyle, and then
 * driven by its owner, which sets texts and hidden flags directly through the accessors.
 * setReached switches between the two-line and the centred form. layoutSubviews reads all of this
 * state and gives the texts the room that the visible right-hand views leave.
 */
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressCLItemView.h"

#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr const char* kProgressItemBackgroundRgb = "FAFAFA";
constexpr double kProgressItemCornerRadius = 4;
constexpr double kProgressItemIconSide = 15;
constexpr double kProgressItemIconLeft = 12;
constexpr double kProgressItemIconTop = 10;
constexpr double kProgressItemTitleGap = 4;
constexpr double kProgressItemSubtitleGap = 2;
constexpr double kProgressItemTickSide = 18;
constexpr double kProgressItemTickRight = 20;
constexpr double kProgressItemAmountGap = 4;
constexpr double kProgressItemRemindRight = 15;
constexpr ui::Size kProgressItemReceiveSize{64, 24};
constexpr double kProgressItemReceiveRight = 12;
constexpr double kProgressItemReceiveRadius = 3;
constexpr const char* kProgressItemAmountRgb = "FF8900";
constexpr const char* kProgressItemRemindRgb = "32C5FF";
constexpr const char* kProgressItemReceivedRgb = "D3D3D3";

}  // namespace

std::shared_ptr<PXMEnticeProgressCLItemView> PXMEnticeProgressCLItemView::create() {
    auto item = std::make_shared<PXMEnticeProgressCLItemView>();
    // Set-up waits until make_shared has returned, because a weak reference to the object can be
    // had only once a shared_ptr owns it, and p_setupViews passes this to weakCallback twice. An
    // item made without create would have no subviews, and the style methods would reach through
    // null pointers.
    item->p_setupViews();
    return item;
}

void PXMEnticeProgressCLItemView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(*ui::Color::fromHex(kProgressItemBackgroundRgb));
    layer()->setCornerRadius(kProgressItemCornerRadius);
    iconImageView_ = std::make_shared<ui::ImageView>();
    addSubview(iconImageView_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(15, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(titleLabel_);
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(ui::Font::system(12));
    subtitleLabel_->setTextColor(theme.lightTitleColor);
    subtitleLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(subtitleLabel_);
    completeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_success"));
    addSubview(completeImageView_);
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    amountLabel_->setTextColor(*ui::Color::fromHex(kProgressItemAmountRgb));
    amountLabel_->setTextAlignment(ui::TextAlignment::right);
    addSubview(amountLabel_);

    remindButton_ = std::make_shared<ui::Button>();
    remindButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_Reminder") + ">>", ui::ControlState::normal);
    remindButton_->setTitleColor(*ui::Color::fromHex(kProgressItemRemindRgb), ui::ControlState::normal);
    // The disabled title is what appears once a reminder has been sent; the owner only has to
    // switch the button off. An owner may also put another text here to use the button as a badge.
    remindButton_->setTitle(BundleEx::localized("Invite_Friends_Cash_Reminded"), ui::ControlState::disabled);
    remindButton_->setTitleColor(theme.lightTitleColor, ui::ControlState::disabled);
    remindButton_->titleLabel()->setFont(ui::Font::system(13));
    remindButton_->addTarget(core::weakCallback(this,
                                                [](PXMEnticeProgressCLItemView& item, auto&&...) {
                                                    // The block is optional and is read at the tap, so
                                                    // the owner can set it after create.
                                                    if (item.remindBlock) item.remindBlock();
                                                }),
                             ui::ControlEvents::touchUpInside);
    addSubview(remindButton_);

    receiveButton_ = std::make_shared<ui::Button>();
    receiveButton_->setTitle(BundleEx::localized("Coupons_Status_Receive"), ui::ControlState::normal);
    receiveButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    // The fill is an image for each state, so enabling or disabling the button changes its colour
    // together with its title and no further code is needed.
    receiveButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor, kProgressItemReceiveSize),
                                       ui::ControlState::normal);
    receiveButton_->setTitle(BundleEx::localized("Coupons_Status_Received"), ui::ControlState::disabled);
    receiveButton_->setTitleColor(theme.themeTextColor, ui::ControlState::disabled);
    receiveButton_->setBackgroundImage(
        zt_imageWithPureColor(*ui::Color::fromHex(kProgressItemReceivedRgb), kProgressItemReceiveSize),
        ui::ControlState::disabled);
    receiveButton_->titleLabel()->setFont(ui::Font::system(13));
    receiveButton_->layer()->setCornerRadius(kProgressItemReceiveRadius);
    // Without clipping, the square background image would cover the rounded corners.
    receiveButton_->setClipsToBounds(true);
    receiveButton_->addTarget(core::weakCallback(this,
                                                 [](PXMEnticeProgressCLItemView& item, auto&&...) {
                                                     if (item.receiveBlock) item.receiveBlock();
                                                 }),
                              ui::ControlEvents::touchUpInside);
    addSubview(receiveButton_);
}

void PXMEnticeProgressCLItemView::depositStyle() {
    iconImageView_->setImage(ui::Image::named("icon_invite_deposit"));
    titleLabel_->setText(BundleEx::localized("First_Deposit"));
    // Keeps the reminder level with the title, since the subtitle takes a line of its own below.
    remindOnTitleLine_ = true;
    setNeedsLayout();
}

// Leaves remindOnTitleLine_ as it stands, so choose one style for an item and keep to it.
void PXMEnticeProgressCLItemView::kycStyle() {
    iconImageView_->setImage(ui::Image::named("icon_invite_kyc"));
    titleLabel_->setText("KYC");
    setNeedsLayout();
}

void PXMEnticeProgressCLItemView::setReached(bool reached) {
    reached_ = reached;
    // A step that is reached no longer advertises its reward; with the subtitle gone, the icon and
    // title move to the middle.
    subtitleLabel_->setHidden(reached);
    setNeedsLayout();
}

void PXMEnticeProgressCLItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    // In an item 52 high the icon starts at (52 - 15) / 2 = 18.5 when reached, which centres it on
    // 26. Otherwise it starts at 10, with its centre on 17.5 and the subtitle at 10 + 15 + 2 = 27.
    const double iconTop = reached_ ? (area.height() - kProgressItemIconSide) / 2 : kProgressItemIconTop;
    const double iconCentre = iconTop + kProgressItemIconSide / 2;
    iconImageView_->setFrame({kProgressItemIconLeft, iconTop, kProgressItemIconSide, kProgressItemIconSide});

    // The tick's place is worked out even while it is hidden, because the amount is set against
    // it: at a width of 246 the tick starts at 208 and the amount ends at 204.
    const double tickX = area.width() - kProgressItemTickRight - kProgressItemTickSide;
    completeImageView_->setFrame(
        {tickX, (area.height() - kProgressItemTickSide) / 2, kProgressItemTickSide, kProgressItemTickSide});
    const ui::Size amount = amountLabel_->sizeThatFits({area.width(), 0});
    amountLabel_->setFrame({tickX - kProgressItemAmountGap - amount.width, (area.height() - amount.height) / 2,
                            amount.width, amount.height});

    const ui::Size remind = remindButton_->sizeThatFits({area.width(), 0});
    // Follows the icon's centre in the deposit style; otherwise the button sits in the middle of
    // the item.
    const double remindCentre = remindOnTitleLine_ ? iconCentre : area.height() / 2;
    remindButton_->setFrame({area.width() - kProgressItemRemindRight - remind.width, remindCentre - remind.height / 2,
                             remind.width, remind.height});
    receiveButton_->setFrame({area.width() - kProgressItemReceiveRight - kProgressItemReceiveSize.width,
                              (area.height() - kProgressItemReceiveSize.height) / 2, kProgressItemReceiveSize.width,
                              kProgressItemReceiveSize.height});

    // The texts end before whatever shows on the right.
    double rightEdge = area.width();
    // The frames above must be set before this loop, which takes the leftmost edge among the
    // visible views. Hidden ones have frames too but must not narrow the texts. The casts give the
    // list one common element type.
    for (const auto& view : {std::static_pointer_cast<ui::View>(remindButton_),
                             std::static_pointer_cast<ui::View>(receiveButton_),
                             std::static_pointer_cast<ui::View>(amountLabel_),
                             std::static_pointer_cast<ui::View>(completeImageView_)}) {
        if (!view->isHidden()) rightEdge = std::min(rightEdge, view->frame().x());
    }
    const double titleX = kProgressItemIconLeft + kProgressItemIconSide + kProgressItemTitleGap;
    const double titleHeight = titleLabel_->sizeThatFits({area.width(), 0}).height;
    // With only the receive button visible at a width of 246, the right edge is 246 - 12 - 64 =
    // 170. The title starts at 12 + 15 + 4 = 31 and gets 170 - 31 - 4 = 135, the last 4 being the
    // space before the button.
    titleLabel_->setFrame({titleX, iconCentre - titleHeight / 2, std::max(0.0, rightEdge - titleX - 4), titleHeight});
    const double subtitleHeight = subtitleLabel_->sizeThatFits({area.width(), 0}).height;
    // Starts under the icon and not under the title, so with the same right edge of 170 it gets
    // 170 - 12 - 4 = 154.
    subtitleLabel_->setFrame({kProgressItemIconLeft, iconTop + kProgressItemIconSide + kProgressItemSubtitleGap,
                              std::max(0.0, rightEdge - kProgressItemIconLeft - 4), subtitleHeight});
}
