/*
 * Builds the card's views once and then switches them between two states, a live room and a
 * broadcast. Each model setter fills the picture and texts, drops the other model, and calls
 * setType for the tag and layoutWithType for the foot. Those two set what is visible and request a
 * layout; layoutSubviews then computes the frames from type_ and subscribed_. A tap on the button
 * goes to the stream manager, whose callback updates the stored broadcast, posts the notification
 * and lays out the foot again.
 */
#include "Business/Home/VW/home/PXMHomeLivingCollectionCell.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/NotificationCenter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kCardTagInset = 5;
constexpr double kCardSide = 12;
constexpr double kCardTitleHeight = 18;
constexpr double kCardTimeHeight = 15;
constexpr double kCardTimeBottom = 8;
constexpr double kCardTitleGap = 4;
constexpr double kCardCoverHeight = 82.5;
constexpr double kCardLabelGap = 5;
constexpr ui::Size kCardSubscribeSize{75, 24};
constexpr double kCardCoverAlpha = 0.5;
constexpr const char* kCardSubscribeColor = "FE9110";
constexpr const char* kCardTimePattern = "MM.dd HH:mm";

}  // namespace

std::string PXMHomeLivingCollectionCell::cardTimeText(const std::optional<std::string>& liveTime) {
    // The time arrives as text. strtod reads its leading number and gives 0 when there is none, so
    // a missing or unreadable time is still formatted, as 0 milliseconds.
    const double milliseconds = liveTime ? std::strtod(liveTime->c_str(), nullptr) : 0;
    return PXMDateFormatter::stringFromTimeInteval(milliseconds, kCardTimePattern, false) + " " +
           BundleEx::localized("LaunchGuide_Start");
}

void PXMHomeLivingCollectionCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setBackgroundColor(theme.backgroundColor);
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    // The subscribe button sits inside this image view, so the view must take part in touch
    // handling for taps to reach it.
    imageView_->setUserInteractionEnabled(true);
    setCorner(*imageView_, 6);
    contentView()->addSubview(imageView_);

    blackCover_ = std::make_shared<ui::View>();
    blackCover_->setUserInteractionEnabled(false);
    // The gradient starts with an empty frame because the card's size is not known yet;
    // layoutSubviews sets the real one.
    coverGradient_ = createViewGradientLayerWithFrame(*blackCover_, ui::Rect{}, PXMGradientStyle::topToBottom,
                                                      ui::Color::clear(), ui::Color::black(kCardCoverAlpha));
    // Added before the tag, texts and button, so that these are drawn above the darkening.
    imageView_->addSubview(blackCover_);

    tagView_ = std::make_shared<ui::View>();
    setCorner(*tagView_, 2);
    imageView_->addSubview(tagView_);
    tagImageView_ = std::make_shared<ui::ImageView>();
    tagImageView_->setBackgroundColor(theme.mainColor);
    tagView_->addSubview(tagImageView_);
    tagLabel_ = std::make_shared<ui::Label>();
    tagLabel_->setFont(ui::Font::system(11, ui::FontWeight::medium));
    tagLabel_->setTextAlignment(ui::TextAlignment::center);
    tagLabel_->setAdjustsFontSizeToFitWidth(true);
    tagLabel_->setMinimumScaleFactor(0.5);
    tagView_->addSubview(tagLabel_);

    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    titleL_->setTextColor(ui::Color::white());
    imageView_->addSubview(titleL_);
    timeL_ = std::make_shared<ui::Label>();
    timeL_->setFont(ui::Font::system(11));
    timeL_->setTextColor(ui::Color::white());
    imageView_->addSubview(timeL_);

    subscribeB_ = std::make_shared<ui::Button>();
    subscribeB_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribe"), ui::ControlState::normal);
    subscribeB_->setTitleColor(ui::Color::fromHex(kCardSubscribeColor), ui::ControlState::normal);
    subscribeB_->titleLabel()->setFont(ui::Font::system(11, ui::FontWeight::medium));
    subscribeB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    subscribeB_->setBackgroundColor(ui::Color::white());
    // Half of the height of 24 gives a radius of 12, which rounds the ends fully.
    setCorner(*subscribeB_, kCardSubscribeSize.height / 2);
    // The card owns the button, so a strong reference to the card in this callback would form a
    // cycle and keep both alive.
    subscribeB_->addTarget(
        core::weakCallback(this, [](PXMHomeLivingCollectionCell& card, ui::Control&) { card.p_subscribeAction(); }),
        ui::ControlEvents::touchUpInside);
    imageView_->addSubview(subscribeB_);
    // Puts type_, the tag and the hidden flags into one consistent state before a model arrives,
    // since type_ starts at 0.
    setType(PXMLiveStreamManager::kTagLive);
    layoutWithType(PXMLiveStreamManager::kTagLive, false);
}

void PXMHomeLivingCollectionCell::setModel(const std::optional<PXMLiveStreamListDTO>& model) {
    // An empty model leaves the card exactly as it was, with its former contents.
    if (!model) return;
    model_ = model;
    // With no broadcast held, p_subscribeAction returns at once.
    broadcastModel_.reset();
    ui::setRemoteImage(imageView_, model->coverImage);
    titleL_->setText(model->title.value_or(""));
    setType(PXMLiveStreamManager::kTagLive);
    // A start time left from an earlier broadcast may still be in timeL_; this call hides it.
    layoutWithType(PXMLiveStreamManager::kTagLive, false);
}

void PXMHomeLivingCollectionCell::setBroadcastModel(const std::optional<PXMLiveStreamBroadcastDTO>& broadcastModel) {
    if (!broadcastModel) return;
    broadcastModel_ = broadcastModel;
    model_.reset();
    ui::setRemoteImage(imageView_, broadcastModel->coverImage);
    titleL_->setText(broadcastModel->title.value_or(""));
    timeL_->setText(cardTimeText(broadcastModel->liveTime));
    setType(PXMLiveStreamManager::kTagBroadcast);
    layoutWithType(PXMLiveStreamManager::kTagBroadcast, broadcastModel->subscribeFlag);
}

// Changes the tag only. The time and the button depend on layoutWithType, so a caller that
// switches the state has to pass the same type to both.
void PXMHomeLivingCollectionCell::setType(unsigned type) {
    type_ = type;
    // A type for which the manager has no colour or text gets a clear, empty tag.
    tagView_->setBackgroundColor(
        PXMLiveStreamManager::livingTagBackgourdColorForType(type).value_or(ui::Color::clear()));
    tagLabel_->setText(PXMLiveStreamManager::livingTagTextForType(type).value_or(""));
    tagLabel_->setTextColor(PXMLiveStreamManager::livingTagTextColorForType(type));
    const bool live = type == PXMLiveStreamManager::kTagLive;
    // Only a room on air shows the looping icon, which plays while it is set.
    tagImageView_->setImage(live ? ui::Image::named(kLiveIconResource) : nullptr);
    tagImageView_->setHidden(!live);
    setNeedsLayout();
}

void PXMHomeLivingCollectionCell::layoutWithType(unsigned type, bool subscribed) {
    type_ = type;
    subscribed_ = subscribed;
    const bool broadcast = type == PXMLiveStreamManager::kTagBroadcast;
    timeL_->setHidden(!broadcast);
    // A live room hides the button whatever the flag says; a broadcast hides it only once
    // subscribed.
    subscribeB_->setHidden(!broadcast || subscribed);
    setNeedsLayout();
}

void PXMHomeLivingCollectionCell::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    imageView_->setFrame(bounds);
    blackCover_->setFrame(ui::Rect{0, height - kCardCoverHeight, width, kCardCoverHeight});
    // The gradient is placed in the coordinates of blackCover_, hence the origin 0, 0. It is sized
    // here by hand to match its view.
    coverGradient_->setFrame(ui::Rect{0, 0, width, kCardCoverHeight});

    const ui::Size tagSize = PXMLiveStreamManager::livingTagSizeForType(type_);
    tagView_->setFrame(ui::Rect{kCardTagInset, kCardTagInset, tagSize.width, tagSize.height});
    const bool live = type_ == PXMLiveStreamManager::kTagLive;
    const double icon = live ? tagSize.height : 0;
    tagImageView_->setFrame(ui::Rect{0, 0, icon, icon});
    // The icon is a square as high as the tag, and the label takes the rest. A live tag of 60 by
    // 16 gives an icon of 16 and a label from 21 that is 60 - 21 - 2 = 37 wide; without the icon
    // the label fills the tag.
    const double labelLeft = live ? icon + kCardLabelGap : 0;
    tagLabel_->setFrame(ui::Rect{labelLeft, 0, std::max(0.0, tagSize.width - labelLeft - (live ? 2 : 0)), tagSize.height});

    // Set even while the button is hidden, and before the time label, whose right edge is derived
    // from this frame.
    subscribeB_->setFrame(ui::Rect{width - kCardSide - kCardSubscribeSize.width,
                                   height - kCardSide - kCardSubscribeSize.height, kCardSubscribeSize.width,
                                   kCardSubscribeSize.height});
    if (type_ != PXMLiveStreamManager::kTagBroadcast) {
        // A live room has no time line, so the title sits at the bottom: on a card 120 high it
        // starts at 120 - 12 - 18 = 90.
        titleL_->setFrame(ui::Rect{kCardSide, height - kCardSide - kCardTitleHeight, std::max(0.0, width - 2 * kCardSide),
                                   kCardTitleHeight});
        return;
    }
    // The texts stop short of the button while it shows. On a card 200 wide the button starts at
    // 113, so they end at 101 and are 89 wide; once subscribed they end at 188 and are 176 wide.
    const double timeRight = subscribed_ ? width - kCardSide : subscribeB_->frame().origin.x - kCardSide;
    const ui::Rect time{kCardSide, height - kCardTimeBottom - kCardTimeHeight, std::max(0.0, timeRight - kCardSide),
                        kCardTimeHeight};
    timeL_->setFrame(time);
    // The title is stacked on the time line and shares its width. At a height of 120 the time
    // starts at 97 and the title at 97 - 4 - 18 = 75.
    titleL_->setFrame(ui::Rect{kCardSide, time.origin.y - kCardTitleGap - kCardTitleHeight, time.size.width,
                               kCardTitleHeight});
}

void PXMHomeLivingCollectionCell::p_subscribeAction() {
    if (!broadcastModel_) return;
    const auto weak = core::weakSelf(this);
    // Asks for the opposite of the current flag. The block holds the card weakly, so a pending
    // request does not keep it alive, and the lock keeps it alive while the block runs.
    PXMLiveStreamManager::subscribeWithId(broadcastModel_->columnId, !broadcastModel_->subscribeFlag, [weak] {
        const auto card = weak.lock();
        if (!card || !card->broadcastModel_) return;
        // Flipped before the post and the layout, so that both work with the new value.
        card->broadcastModel_->subscribeFlag = !card->broadcastModel_->subscribeFlag;
        core::NotificationCenter::defaultCenter().post(kLivingSubscribeStatedChangedNotification);
        card->layoutWithType(PXMLiveStreamManager::kTagBroadcast, card->broadcastModel_->subscribeFlag);
    });
}
