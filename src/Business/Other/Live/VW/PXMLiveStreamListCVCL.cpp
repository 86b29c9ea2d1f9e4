/*
 * Shows either a broadcast or a playback record in a collection tile. Each setter stores its
 * record, drops the other kind, fills the shared views and then applies the style for its kind.
 * The style decides whether the button is hidden, and layoutSubviews reads that to size the title,
 * so the setters finish by asking for a new layout. pxm_initUI must have run before any of this,
 * since the views are created there.
 */
#include "Business/Other/Live/VW/PXMLiveStreamListCVCL.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The tag and time strip are placed in the cover's coordinates, the button and title in the
// content view's.
constexpr ui::Size kTileCoverSize{160, 82};
const ui::Rect kTileTagFrame{5, 5, 42, 18};
constexpr ui::Size kTileSubscribeSize{87, 28};
constexpr double kTileTimeHeight = 18;
constexpr double kTileGap = 12;
constexpr double kTileTitleBottom = 10;
constexpr const char* kTileTimePattern = "MM.dd HH:mm";
constexpr const char* kTileSubscribedBackground = "ECF0FA";

}  // namespace

ui::Size PXMLiveStreamListCVCL::collectionViewCellItemSize() {
    // The height of 102 leaves 10 points above and below the 82-point cover.
    return ui::Size{zt_shorterSide() - 2 * PXMThemeManager::sharedManager().xPadding, 102};
}

std::string PXMLiveStreamListCVCL::tileTimeText(const std::optional<std::string>& liveTime) {
    // Missing text counts as 0, and so does text that does not start with a number, because strtod
    // then returns 0.
    const double milliseconds = liveTime ? std::strtod(liveTime->c_str(), nullptr) : 0;
    return PXMDateFormatter::stringFromTimeInteval(milliseconds, kTileTimePattern, false);
}

void PXMLiveStreamListCVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    imageView_->setBackgroundColor(theme.darkBackgroundColor);
    // An aspect-fill picture can be larger than its view, so the cover clips what spills over its
    // edges.
    imageView_->setClipsToBounds(true);
    setCorner(*imageView_, 6);
    contentView()->addSubview(imageView_);
    // The tag gets its fixed frame here, so layoutSubviews does not place it.
    tagB_ = std::make_shared<ui::Button>(kTileTagFrame);
    tagB_->titleLabel()->setFont(ui::Font::system(11, ui::FontWeight::medium));
    tagB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    tagB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    // The tag is a button used only as a label, so it takes no touches.
    tagB_->setUserInteractionEnabled(false);
    tagB_->setClipsToBounds(true);
    setCorner(*tagB_, 2);
    imageView_->addSubview(tagB_);
    timeL_ = std::make_shared<ui::Label>();
    timeL_->setFont(ui::Font::system(12));
    timeL_->setTextColor(ui::Color::white());
    timeL_->setTextAlignment(ui::TextAlignment::center);
    timeL_->setBackgroundColor(ui::Color::black(0.6));
    imageView_->addSubview(timeL_);
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setNumberOfLines(0);
    contentView()->addSubview(titleL_);
    subscribeB_ = std::make_shared<ui::Button>();
    subscribeB_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    subscribeB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    setCorner(*subscribeB_, 4);
    // The cell owns the button and the button owns this callback, so the cell is held weakly; a
    // strong hold would form a cycle and keep both alive.
    subscribeB_->addTarget(core::weakCallback(this,
                                              [](PXMLiveStreamListCVCL& cell, ui::Control& button) {
                                                  // The button's own state is not changed here. A
                                                  // selected button passes false and stays selected
                                                  // until setBroadcast brings a record with a cleared
                                                  // subscribeFlag.
                                                  if (cell.subscirbeBlock_) cell.subscirbeBlock_(!button.isSelected());
                                              }),
                           ui::ControlEvents::touchUpInside);
    contentView()->addSubview(subscribeB_);
}

void PXMLiveStreamListCVCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    const double coverTop = (area.size.height - kTileCoverSize.height) / 2;
    imageView_->setFrame(ui::Rect{0, coverTop, kTileCoverSize.width, kTileCoverSize.height});
    timeL_->setFrame(
        ui::Rect{0, kTileCoverSize.height - kTileTimeHeight, kTileCoverSize.width, kTileTimeHeight});
    // The button ends level with the cover's foot: in a 102-point tile its top is 10 + 82 - 28 =
    // 64. It is placed before the title, whose height limit reads this frame.
    subscribeB_->setFrame(ui::Rect{area.size.width - kTileSubscribeSize.width,
                                   coverTop + kTileCoverSize.height - kTileSubscribeSize.height,
                                   kTileSubscribeSize.width, kTileSubscribeSize.height});
    const double titleLeft = kTileCoverSize.width + kTileGap;
    // A tile narrower than the cover and gap (172 points) would give a negative width, so it is
    // held at 0.
    const double titleWidth = std::max(0.0, area.size.width - titleLeft);
    // The title may run down to 10 points above a visible button, or to the cover's foot when the
    // button is hidden. At a height of 102 that is 64 - 10 - 10 = 44 points for a broadcast and 92
    // - 10 = 82 for a playback.
    const double titleLimit = (subscribeB_->isHidden() ? coverTop + kTileCoverSize.height
                                                       : subscribeB_->frame().origin.y - kTileTitleBottom) -
                              coverTop;
    const double fitted = titleL_->sizeThatFits(ui::Size{titleWidth, titleLimit}).height;
    // The title takes the height its text needs, cut to the limit, so a short title stays at the
    // top instead of being centred in a tall frame.
    titleL_->setFrame(ui::Rect{titleLeft, coverTop, titleWidth, std::min(fitted, std::max(0.0, titleLimit))});
}

void PXMLiveStreamListCVCL::fillTag(unsigned type) {
    // A type without a colour or text gives a clear, empty tag, which also wipes what a reused
    // tile showed before.
    tagB_->setBackgroundColor(PXMLiveStreamManager::livingTagBackgourdColorForType(type).value_or(ui::Color::clear()));
    tagB_->setTitle(PXMLiveStreamManager::livingTagTextForType(type).value_or(""), ui::ControlState::normal);
}

void PXMLiveStreamListCVCL::setBroadcast(const std::optional<PXMLiveStreamBroadcastDTO>& broadcast) {
    if (!broadcast) return;
    broadcast_ = broadcast;
    // Only one of the two records is held at a time, so a caller can tell the tile's kind from
    // which one is set.
    playback_.reset();
    ui::setRemoteImage(imageView_, broadcast->coverImage);
    fillTag(PXMLiveStreamManager::kTagBroadcast);
    titleL_->setText(broadcast->title.value_or(""));
    timeL_->setText(tileTimeText(broadcast->liveTime) + " " + BundleEx::localized("LaunchGuide_Start"));
    // This comes after broadcast_ is stored, because the style reads the subscribe flag from it.
    p_broadcastStyle();
    setNeedsLayout();
}

void PXMLiveStreamListCVCL::setPlayback(const std::optional<PXMLiveStreamPlaybackDTO>& playback) {
    if (!playback) return;
    playback_ = playback;
    broadcast_.reset();
    ui::setRemoteImage(imageView_, playback->coverImage);
    fillTag(PXMLiveStreamManager::kTagPlayback);
    titleL_->setText(playback->title.value_or(""));
    timeL_->setText(tileTimeText(playback->liveTime));
    p_playbackStyle();
    setNeedsLayout();
}

// Sets every property that p_playbackStyle changes, since a reused tile may have shown a playback
// last. A property added to one style needs its counterpart in the other.
void PXMLiveStreamListCVCL::p_broadcastStyle() {
    const auto& theme = PXMThemeManager::sharedManager();
    timeL_->setHidden(false);
    subscribeB_->setHidden(false);
    subscribeB_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribe"), ui::ControlState::normal);
    subscribeB_->setTitle(BundleEx::localized("Home_Market_Analysize_Subscribed"), ui::ControlState::selected);
    subscribeB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    subscribeB_->setTitleColor(theme.subtitleColor, ui::ControlState::selected);
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    // The result is dereferenced unchecked, so the constant must remain a valid hex colour.
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kTileSubscribedBackground)),
                                    ui::ControlState::selected);
    // A border of width 0 removes the one a playback style left behind.
    makeBorder(*subscribeB_, ui::Color::clear(), 0, 4);
    subscribeB_->setSelected(broadcast_ && broadcast_->subscribeFlag);
    subscribeB_->setUserInteractionEnabled(true);
}

// A playback tile shows no time and no button.
void PXMLiveStreamListCVCL::p_playbackStyle() {
    const auto& theme = PXMThemeManager::sharedManager();
    timeL_->setHidden(true);
    // Hiding the button also lets layoutSubviews give the title the full height of the cover.
    subscribeB_->setHidden(true);
    subscribeB_->setTitle(BundleEx::localized("Living_Playback"), ui::ControlState::normal);
    subscribeB_->setTitle(BundleEx::localized("Living_Playback"), ui::ControlState::selected);
    subscribeB_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    subscribeB_->setTitleColor(theme.mainColor, ui::ControlState::selected);
    subscribeB_->setBackgroundImage(nullptr, ui::ControlState::normal);
    subscribeB_->setBackgroundImage(nullptr, ui::ControlState::selected);
    makeBorder(*subscribeB_, theme.mainColor, 1, 4);
    // Clears the selection, so a subscribed broadcast's state does not stay on the reused tile.
    subscribeB_->setSelected(false);
    subscribeB_->setUserInteractionEnabled(false);
}
