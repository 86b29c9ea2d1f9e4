/*
 * Shows a live stream's cover or video with its title, counts and description, and works out its
 * own height from them. The factory stores the model, builds the views and then fills them; a
 * later setModel only fills them again. Filling measures the description, sets the frame, tells
 * the owner through relayoutBlock_ and finally starts or stops the video. The height sum there and
 * the positions in layoutSubviews use the same constants and have to change together.
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamInfoVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kInfoSide = 15;
constexpr double kInfoBadgeHeight = 40;
constexpr double kInfoBadgeBottom = 5;
constexpr double kInfoRowTop = 12;
constexpr double kInfoRowHeight = 16;
constexpr double kInfoIconSide = 16;
constexpr double kInfoIconGap = 3;
constexpr double kInfoDescriptionTop = 10;
constexpr double kInfoLineSpacing = 3;
constexpr const char* kInfoBadgePattern = "MM-dd HH:mm";

ui::TextAttributes descriptionAttributes() {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kInfoLineSpacing;
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(14);
    attributes.foregroundColor = PXMThemeManager::sharedManager().subtitleColor;
    attributes.paragraphStyle = paragraph;
    return attributes;
}

std::shared_ptr<ui::Label> infoCountLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(13));
    label->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    label->setTextAlignment(ui::TextAlignment::right);
    return label;
}

}  // namespace

// The order is fixed: p_handle returns early without a model and writes straight into the views
// p_setupViews makes.
std::shared_ptr<PXMLiveStreamInfoVW> PXMLiveStreamInfoVW::initWithModel(const PXMLiveStreamDetailModel& model) {
    auto header = std::make_shared<PXMLiveStreamInfoVW>(Key{});
    header->model_ = model;
    header->p_setupViews();
    header->p_handle();
    return header;
}

PXMLiveStreamInfoVW::PXMLiveStreamInfoVW(Key) {}

// No value means the badge is hidden. Any status other than 1 or 2 counts as not yet begun and
// shows the start time.
std::optional<std::string> PXMLiveStreamInfoVW::timeBadgeText(const PXMLiveStreamDetailModel& model) {
    switch (model.u_status()) {
    case 1:
        return std::nullopt;
    case 2:
        return BundleEx::localized("Living_Playback");
    default: {
        // A missing time, or text that does not start with a number, becomes 0 and is formatted as
        // such.
        const double milliseconds = model.liveTime ? std::strtod(model.liveTime->c_str(), nullptr) : 0;
        return BundleEx::localized("Living_Begin_Time") + " " +
               PXMDateFormatter::stringFromTimeInteval(milliseconds, kInfoBadgePattern, false);
    }
    }
}

void PXMLiveStreamInfoVW::setModel(const PXMLiveStreamDetailModel& model) {
    model_ = model;
    p_handle();
}

// Built on first use and hidden until p_handleLive gets it to play, so the cover shows in the
// meantime.
const std::shared_ptr<ui::VideoPlayerView>& PXMLiveStreamInfoVW::player() {
    if (!player_) {
        const double side = zt_shorterSide();
        player_ = std::make_shared<ui::VideoPlayerView>(ui::Rect{0, 0, side, side * kCoverRatio});
        player_->setHidden(true);
        player_->setFailureText(BundleEx::localized("Living_Video_Unplayable"));
    }
    return player_;
}

void PXMLiveStreamInfoVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    coverImageView_ = std::make_shared<ui::ImageView>();
    coverImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    coverImageView_->setClipsToBounds(true);
    coverImageView_->setBackgroundColor(theme.darkBackgroundColor);
    addSubview(coverImageView_);
    timeLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, kInfoSide, 0, kInfoSide}, "", theme.themeTextColor,
                                          ui::Font::system(14, ui::FontWeight::medium), ui::TextAlignment::center);
    timeLabel_->setBackgroundColor(ui::Color::black(0.7));
    // The radius is half the badge's fixed height, so it must follow kInfoBadgeHeight to keep the
    // ends round.
    setCorner(*timeLabel_, kInfoBadgeHeight / 2);
    // The badge belongs to the cover image, so its frame is in the cover's coordinates and the
    // video hides both together.
    coverImageView_->addSubview(timeLabel_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    addSubview(titleLabel_);
    seenImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_living_play"));
    seenLabel_ = infoCountLabel();
    commentImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_living_comment"));
    commentLabel_ = infoCountLabel();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const auto& view : {std::static_pointer_cast<ui::View>(seenImageView_),
                             std::static_pointer_cast<ui::View>(seenLabel_),
                             std::static_pointer_cast<ui::View>(commentImageView_),
                             std::static_pointer_cast<ui::View>(commentLabel_)}) {
        addSubview(view);
    }
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setNumberOfLines(0);
    addSubview(subtitleLabel_);
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(ui::Color::black(0.1));
    addSubview(line_);
    // Added last, so that the video lies over the cover and its time badge once it is shown.
    addSubview(player());
}

void PXMLiveStreamInfoVW::p_handle() {
    if (!model_) return;
    const double side = zt_shorterSide();
    ui::setRemoteImage(coverImageView_, model_->coverImage);
    const auto badge = timeBadgeText(*model_);
    timeLabel_->setHidden(!badge);
    timeLabel_->setText(badge.value_or(""));
    titleLabel_->setText(model_->title.value_or(""));
    seenLabel_->setText(std::to_string(model_->pageviews));
    commentLabel_->setText(std::to_string(model_->commentCount));
    // The base height is the cover plus 12 + 16 + 10 = 38. A description measuring 40 adds 40 + 1
    // + 10 = 51, making the cover plus 89; without one the header ends 10 below the row.
    double height = side * kCoverRatio + kInfoRowTop + kInfoRowHeight + kInfoDescriptionTop;
    const std::string subheading = model_->subheading.value_or("");
    subtitleLabel_->setHidden(subheading.empty());
    if (!subheading.empty()) {
        // The same attributed text is shown and measured, at the width the label later gets, so
        // the line breaks agree.
        const ui::AttributedString text(subheading, descriptionAttributes());
        subtitleLabel_->setAttributedText(text);
        height += ui::TextLayout(text, ui::Size{side - 2 * kInfoSide, ui::TextLayout::unlimited}).size().height + 1 +
                  kInfoDescriptionTop;
    }
    setFrame(ui::Rect{0, 0, side, height});
    setNeedsLayout();
    // Called after the frame is set, so an owner that reads the header's height in the block gets
    // the new one.
    if (relayoutBlock_) relayoutBlock_();
    p_handleLive();
}

// Expects a model, which p_handle has checked. The title is refreshed each time, even when the
// video itself is left alone.
void PXMLiveStreamInfoVW::p_handleLive() {
    const auto& video = player();
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(15);
    attributes.foregroundColor = PXMThemeManager::sharedManager().themeTextColor;
    video->setAttributedTitle(ui::AttributedString(model_->title.value_or(""), attributes));
    if (!model_->videoUrl || model_->videoUrl->empty()) {
        video->stop();
        // Clearing the address matters as much as stopping: the check below would otherwise skip a
        // video address that arrives later.
        video->setVideoAddress(std::nullopt);
        video->setHidden(true);
        return;
    }
    // A record refreshed during playback ends here, so new counts or a new title do not restart
    // the video.
    if (video->videoAddress()) return;
    video->setVideoAddress(model_->videoUrl);
    // If playing cannot start, the player stays hidden and the cover remains visible.
    video->setHidden(!video->play());
}

// The count row is placed from right to left, each item measured from the one before, and the
// title takes what is left. At a width of 375 with counts 20 and 30 wide, the comment count starts
// at 340, its icon at 321, the view count at 276 and its icon at 257. The title then runs from 15
// to 242.
void PXMLiveStreamInfoVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    // Taken from the screen's shorter side, as in p_handle, and not from the current width, so
    // that the cover's height matches the one in the sum.
    const double coverHeight = zt_shorterSide() * kCoverRatio;
    coverImageView_->setFrame(ui::Rect{0, 0, width, coverHeight});
    timeLabel_->setFrame(ui::Rect{kInfoSide, coverHeight - kInfoBadgeBottom - kInfoBadgeHeight, width - 2 * kInfoSide,
                                  kInfoBadgeHeight});
    const double rowTop = coverHeight + kInfoRowTop;
    const double commentWidth = commentLabel_->intrinsicContentSize().width;
    commentLabel_->setFrame(ui::Rect{width - kInfoSide - commentWidth, rowTop, commentWidth, kInfoRowHeight});
    const double iconTop = rowTop + (kInfoRowHeight - kInfoIconSide) / 2;
    commentImageView_->setFrame(
        ui::Rect{commentLabel_->frame().origin.x - kInfoIconGap - kInfoIconSide, iconTop, kInfoIconSide, kInfoIconSide});
    const double seenWidth = seenLabel_->intrinsicContentSize().width;
    seenLabel_->setFrame(
        ui::Rect{commentImageView_->frame().origin.x - kInfoSide - seenWidth, rowTop, seenWidth, kInfoRowHeight});
    seenImageView_->setFrame(
        ui::Rect{seenLabel_->frame().origin.x - kInfoIconGap - kInfoIconSide, iconTop, kInfoIconSide, kInfoIconSide});
    const double titleRight = seenImageView_->frame().origin.x - kInfoSide;
    // Two points higher and four taller than the row, the title stays centred on it with more room
    // for its larger font.
    titleLabel_->setFrame(ui::Rect{kInfoSide, rowTop - 2, std::max(0.0, titleRight - kInfoSide), kInfoRowHeight + 4});
    const double descriptionTop = rowTop + kInfoRowHeight + kInfoDescriptionTop;
    // Undoes the sum in p_handle: with 89 below the cover, 89 - 38 - 10 leaves 41, the measured 40
    // and the spare point. A header without a description gets zero here, not a negative height.
    subtitleLabel_->setFrame(ui::Rect{kInfoSide, descriptionTop, width - 2 * kInfoSide,
                                      std::max(0.0, bounds().size.height - descriptionTop - kInfoDescriptionTop)});
    const double hairline = PXMThemeManager::sharedManager().separatorHeight;
    line_->setFrame(ui::Rect{kInfoSide, bounds().size.height - hairline, width - 2 * kInfoSide, hairline});
    // The player is resized only while it sits in this header; if it has been moved into another
    // view, its frame there is left alone.
    if (player_ && player_->superview().get() == this) player_->setFrame(ui::Rect{0, 0, width, coverHeight});
}
