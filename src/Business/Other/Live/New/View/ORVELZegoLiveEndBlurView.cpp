/*
 * Builds the cover's subviews once, fills them from a live record and stacks them from the top
 * down. initWithFrame constructs the object and then runs setupViews; the blur and its dimming
 * start at the cover's bounds, while the other subviews get their frames in layoutSubviews.
 * setDetailModel keeps a copy of the record, writes the texts and asks for a new layout, because
 * the row positions depend on the measured text heights. The two static text functions read no
 * view state, so they work without a cover.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveEndBlurView.h"

#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/VisualEffectView.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kCoverClose = 24;
constexpr double kCoverCloseLeft = 22;
// Measured below whatever safeAreaTopAdapter adds, not straight from the top of the view.
constexpr double kCoverCloseTop = 34;
constexpr double kCoverAvatar = 100;
constexpr double kCoverSide = 24;

std::shared_ptr<ui::Label> coverLabel(ui::Font font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    // Zero lines means no limit: a long name or title wraps, and layoutSubviews makes room by
    // measuring it.
    label->setNumberOfLines(0);
    return label;
}

// Whole milliseconds of a text of digits; anything else is the start of 1970.
int64_t coverMillisecondsOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [rest, error] = std::from_chars(text->data(), end, value);
    // Parsing has to reach the end of the text: "12ab" stops at "a" and gives 0. An empty text or
    // a number too large for int64_t sets the error and gives 0 as well.
    return error == std::errc() && rest == end ? value : 0;
}

// Casting NaN or infinity to an integer is undefined in C++, so these become 0 first. A fraction
// is cut off: 1500.9 gives 1500.
int64_t coverWholeMilliseconds(double value) { return std::isfinite(value) ? static_cast<int64_t>(value) : 0; }

}  // namespace

std::shared_ptr<ORVELZegoLiveEndBlurView> ORVELZegoLiveEndBlurView::initWithFrame(const ui::Rect& frame) {
    auto cover = std::make_shared<ORVELZegoLiveEndBlurView>(Key{}, frame);
    cover->setupViews();
    return cover;
}

// The private Key leads callers to initWithFrame, which also runs setupViews; layoutSubviews
// dereferences the subviews made there without checking them.
ORVELZegoLiveEndBlurView::ORVELZegoLiveEndBlurView(Key, const ui::Rect& frame) : ui::View(frame) {}

void ORVELZegoLiveEndBlurView::setupViews() {
    setBackgroundColor(ui::Color::clear());
    blur_ = std::make_shared<ui::VisualEffectView>(bounds());
    addSubview(blur_);
    dim_ = std::make_shared<ui::View>(bounds());
    dim_->setBackgroundColor(ui::Color::black(0.15));
    // The dimming is a child of the blur, so it darkens the blur but stays beneath the button,
    // picture and labels, which are added to the cover afterwards.
    blur_->addSubview(dim_);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("orvel_image_close_black")->withTintColor(ui::Color::white()),
                           ui::ControlState::normal);
    closeButton_->setIdentifier("close");
    closeButton_->addTarget(
        [](ui::Control&) {
            // The navigation controller is looked up at the tap, not stored; if there is none, the
            // tap does nothing.
            if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popViewController(true);
        },
        ui::ControlEvents::touchUpInside);
    addSubview(closeButton_);
    avatarImageView_ = std::make_shared<ui::ImageView>();
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    avatarImageView_->setClipsToBounds(true);
    // Half of the 100 point side gives a radius of 50, which turns the square picture into a
    // circle. Changing the side in layoutSubviews alone would break that.
    setCorner(*avatarImageView_, kCoverAvatar / 2);
    addSubview(avatarImageView_);
    nameLabel_ = coverLabel(ui::Font::system(14), ui::Color::white());
    addSubview(nameLabel_);
    titleLabel_ = coverLabel(ui::Font::system(18, ui::FontWeight::medium), ui::Color::white());
    addSubview(titleLabel_);
    timeLabel_ = coverLabel(ui::Font::system(14), ui::Color::white().withAlpha(0.6));
    addSubview(timeLabel_);
}

std::string ORVELZegoLiveEndBlurView::notStartTimeText(const std::optional<std::string>& liveTime) {
    // The integer division drops the milliseconds: "61999" becomes 61 seconds, and the date is
    // built from 61000 ms.
    const int64_t seconds = coverMillisecondsOf(liveTime) / 1000;
    const Date start{std::chrono::milliseconds{seconds * 1000}};
    return PXMDateFormatter::commonFormatterWithoutSeconds().stringFromDate(start) + "  " +
           BundleEx::localized("LaunchGuide_Start");
}

std::string ORVELZegoLiveEndBlurView::durationText(double startTimeMs, double endTimeMs) {
    return BundleEx::localized("Living_Duration") + "  " +
           CommonKit::liveDurationFrom(coverWholeMilliseconds(startTimeMs), coverWholeMilliseconds(endTimeMs));
}

void ORVELZegoLiveEndBlurView::setDetailModel(const PXMLiveStreamDetailModel& model, int64_t nowMs) {
    detailModel_ = model;
    // The record is the cover's own copy, so the end time filled in below shows up in
    // detailModel() but not in the caller's model.
    auto& record = *detailModel_;
    ui::setRemoteImage(avatarImageView_, record.liveTeacherAvatar);
    nameLabel_->setText(record.liveTeacher.value_or(""));
    titleLabel_->setText(BundleEx::localized(notStartFlag_ ? "Living_Not_Start" : "Living_Archor_Left"));
    if (notStartFlag_) {
        timeLabel_->setText(notStartTimeText(record.liveTime));
    } else {
        // An end before the start counts as missing. With start 5000, end 0 and nowMs 65000, the
        // end becomes 65000 and the line covers 60 seconds. An end equal to the start is kept.
        if (record.endTime < record.startTime) record.endTime = static_cast<double>(nowMs);
        timeLabel_->setText(durationText(record.startTime, record.endTime));
    }
    setNeedsLayout();
}

void ORVELZegoLiveEndBlurView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    blur_->setFrame(area);
    // A child's frame is in its parent's coordinates, hence the blur's bounds and not its frame.
    dim_->setFrame(blur_->bounds());
    const double closeTop = kCoverCloseTop + PXMSystemProfile::safeAreaTopAdapter(0);
    closeButton_->setFrame(ui::Rect{kCoverCloseLeft, closeTop, kCoverClose, kCoverClose});
    // If safeAreaTopAdapter gives 0, the button starts at 34, the avatar at 34 + 24 + 88 = 146 and
    // the name at 146 + 100 + 16 = 262.
    const double avatarTop = closeTop + kCoverClose + 88;
    avatarImageView_->setFrame(ui::Rect{(area.width() - kCoverAvatar) / 2, avatarTop, kCoverAvatar, kCoverAvatar});
    // A cover narrower than the two 24 point margins gets a text width of 0, not a negative one.
    const double textWidth = std::max(0.0, area.width() - 2 * kCoverSide);
    double top = avatarTop + kCoverAvatar + 16;
    // Each call moves the shared top down by the label's height, so the calls must stay in visual
    // order with the gaps added between them. Rounding up keeps a fractional text height from
    // being clipped. A name 17 high puts the title at 262 + 17 + 70 = 349.
    const auto place = [&](ui::Label& label) {
        const double height = std::ceil(label.sizeThatFits(ui::Size{textWidth, 10000}).height);
        label.setFrame(ui::Rect{kCoverSide, top, textWidth, height});
        top += height;
    };
    place(*nameLabel_);
    top += 70;
    place(*titleLabel_);
    top += 12;
    place(*timeLabel_);
}
