/*
 * Shows a broadcast or a playback record as a table row. Both setters go through fillCommon for
 * the cover, tag, people count and title, then write the time and apply the style for their kind.
 * The styles only switch visibility, button titles, selection and touch, because colours and
 * backgrounds are set once in pxm_initUI. The frames do not depend on the kind of record, so a
 * playback row keeps the space of its hidden button.
 */
#include "Business/Other/Live/VW/PXMLiveStreamListCell.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/NSString+TimeSpan.h"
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

// The cover ends at x = 175 and y = 94; the text column and the button are placed from these
// edges.
const ui::Rect kRowCoverFrame{15, 12, 160, 82};
constexpr ui::Size kRowTagSize{39, 12};
constexpr ui::Size kRowSubscribeSize{82, 24};
constexpr double kRowGap = 12;
constexpr double kRowRight = 15;
constexpr double kRowTimeHeight = 18;
constexpr double kRowTimeInset = 15;
constexpr double kRowTimeBottom = 4;
constexpr double kRowPeopleGap = 8;
constexpr double kRowTitleTop = 5;
constexpr double kRowTitleBottom = 10;
constexpr double kRowTimeAlpha = 0.65;
constexpr const char* kRowTagColor = "0091FF";
constexpr const char* kRowTagBackground = "F5F9FF";
constexpr const char* kRowSubscribedBackground = "C9CDD5";
constexpr const char* kRowTimePattern = "HH:mm, dd MMM";

// The blanks are part of the title, so they count in its measured width and act as side padding.
std::string blankedTitle(const std::string& key) { return " " + BundleEx::localized(key) + " "; }

std::string peopleText(int64_t people) {
    const std::string count = std::to_string(people);
    // The count is passed in to obtain the format, and its digits are then put in place of the
    // first "%@". With a format of "%@ people", 25 gives "| 25 people"; a format without the mark
    // is shown unchanged.
    std::string format = countFormat("Living_People_Numbers", count);
    const auto at = format.find("%@");
    if (at != std::string::npos) format.replace(at, 2, count);
    return "| " + format;
}

}  // namespace

std::string PXMLiveStreamListCell::rowTimeText(const std::optional<std::string>& liveTime) {
    // The text is read as a number of milliseconds; if it is missing or does not start with a
    // number, the value is 0.
    const double milliseconds = liveTime ? std::strtod(liveTime->c_str(), nullptr) : 0;
    return PXMDateFormatter::stringFromTimeInteval(milliseconds, kRowTimePattern, true);
}

// Builds the views without frames, which layoutSubviews sets. The setters use these views
// unchecked, so this has to run before them.
void PXMLiveStreamListCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    coverImageView_ = std::make_shared<ui::ImageView>();
    coverImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    coverImageView_->setBackgroundColor(theme.darkBackgroundColor);
    setCorner(*coverImageView_, 3);
    contentView()->addSubview(coverImageView_);

    tagB_ = std::make_shared<ui::Button>();
    tagB_->titleLabel()->setFont(ui::Font::system(10, ui::FontWeight::medium));
    tagB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    tagB_->setTitleColor(ui::Color::fromHex(kRowTagColor), ui::ControlState::normal);
    // The colour is dereferenced unchecked, so the constant has to parse as hex.
    tagB_->setBackgroundColor(*ui::Color::fromHex(kRowTagBackground));
    tagB_->setUserInteractionEnabled(false);
    makeBorder(*tagB_, *ui::Color::fromHex(kRowTagColor), theme.separatorHeight, 1);
    contentView()->addSubview(tagB_);

    peopleL_ = std::make_shared<ui::Label>();
    peopleL_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    peopleL_->setTextColor(theme.subtitleColor);
    contentView()->addSubview(peopleL_);

    timeL_ = std::make_shared<ui::Label>();
    timeL_->setFont(ui::Font::system(12));
    timeL_->setTextColor(ui::Color::white());
    timeL_->setTextAlignment(ui::TextAlignment::center);
    timeL_->setBackgroundColor(ui::Color::black(kRowTimeAlpha));
    // Half the height as corner radius, 9 of 18 points, gives the time strip round ends.
    setCorner(*timeL_, kRowTimeHeight / 2);
    // The time label is a child of the cover, so its frame is relative to the cover's corner and
    // not to the row's.
    coverImageView_->addSubview(timeL_);

    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(14));
    titleL_->setTextColor(theme.titleColor);
    titleL_->setNumberOfLines(0);
    contentView()->addSubview(titleL_);

    subscribeB_ = std::make_shared<ui::Button>();
    subscribeB_->titleLabel()->setFont(ui::Font::system(12, ui::FontWeight::medium));
    subscribeB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    subscribeB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    subscribeB_->setTitleColor(theme.subtitleColor, ui::ControlState::selected);
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    subscribeB_->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kRowSubscribedBackground)),
                                    ui::ControlState::selected);
    setCorner(*subscribeB_, kRowSubscribeSize.height / 2);
    // The callback holds the cell weakly, since the cell owns the button that stores it and a
    // strong hold would keep both alive.
    subscribeB_->addTarget(core::weakCallback(this,
                                              [](PXMLiveStreamListCell& cell, ui::Control& button) {
                                                  // Only the wish is passed on: an unselected button
                                                  // sends true and still looks unselected until a new
                                                  // record is set.
                                                  if (cell.subscirbeBlock_) cell.subscirbeBlock_(!button.isSelected());
                                              }),
                           ui::ControlEvents::touchUpInside);
    contentView()->addSubview(subscribeB_);
}

// The order matters: the people label and title are measured from the tag's new frame, and the
// title's limit from the button's. Moving a read above its setFrame would use the frame of the
// previous layout.
void PXMLiveStreamListCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    coverImageView_->setFrame(kRowCoverFrame);
    // Inside the 82-point cover the strip starts at 82 - 4 - 18 = 60 and is 160 - 30 = 130 wide.
    timeL_->setFrame(ui::Rect{kRowTimeInset, kRowCoverFrame.size.height - kRowTimeBottom - kRowTimeHeight,
                              kRowCoverFrame.size.width - 2 * kRowTimeInset, kRowTimeHeight});
    const double textLeft = kRowCoverFrame.maxX() + kRowGap;
    tagB_->setFrame(ui::Rect{textLeft, kRowCoverFrame.origin.y + 1, kRowTagSize.width, kRowTagSize.height});
    const double peopleLeft = tagB_->frame().maxX() + kRowPeopleGap;
    // The label starts 3 points above the tag and is 6 taller, so both share one centre line: the
    // tag spans y 13 to 25, the label 10 to 28. Its width is held at 0 or more for narrow rows.
    peopleL_->setFrame(ui::Rect{peopleLeft, tagB_->frame().origin.y - 3, std::max(0.0, width - kRowRight - peopleLeft),
                                kRowTagSize.height + 6});
    subscribeB_->setFrame(ui::Rect{width - kRowRight - kRowSubscribeSize.width,
                                   kRowCoverFrame.maxY() - kRowSubscribeSize.height, kRowSubscribeSize.width,
                                   kRowSubscribeSize.height});
    const double titleTop = tagB_->frame().maxY() + kRowTitleTop;
    const double titleWidth = std::max(0.0, width - kRowRight - textLeft);
    // The title gets what is left between the tag and the button: 70 - 10 - 30 = 30 points. This
    // comes from constants alone, so it is the same in each row.
    const double titleLimit = subscribeB_->frame().origin.y - kRowTitleBottom - titleTop;
    const double fitted = titleL_->sizeThatFits(ui::Size{titleWidth, titleLimit}).height;
    // A title needing less than the limit keeps its own height and stays under the tag; a longer
    // one is cut at the limit.
    titleL_->setFrame(ui::Rect{textLeft, titleTop, titleWidth, std::min(fitted, std::max(0.0, titleLimit))});
}

void PXMLiveStreamListCell::fillCommon(const std::optional<std::string>& coverImage,
                                       const std::optional<std::string>& title, int64_t people, unsigned tagType) {
    ui::setRemoteImage(coverImageView_, coverImage);
    peopleL_->setText(peopleText(people));
    // A tag type without text leaves just the two blanks, so the previous record's tag does not
    // remain.
    tagB_->setTitle(" " + PXMLiveStreamManager::livingTagTextForType(tagType).value_or("") + " ",
                    ui::ControlState::normal);
    titleL_->setText(title.value_or(""));
    // The title's height depends on its text, so new text needs a new layout.
    setNeedsLayout();
}

void PXMLiveStreamListCell::setBroadcast(const std::optional<PXMLiveStreamBroadcastDTO>& broadcast) {
    // Returning before anything is touched keeps the old record and the views in step.
    if (!broadcast) return;
    broadcast_ = broadcast;
    playback_.reset();
    // For a broadcast the people count is the number of subscribers; setPlayback passes the page
    // views instead.
    fillCommon(broadcast->coverImage, broadcast->title, broadcast->subscribeNumber,
               PXMLiveStreamManager::kTagBroadcast);
    timeL_->setText(rowTimeText(broadcast->liveTime) + " " + BundleEx::localized("LaunchGuide_Start"));
    // The style reads broadcast_ for the button's state, so the record must be stored by now.
    broadcastStyle();
}

void PXMLiveStreamListCell::setPlayback(const std::optional<PXMLiveStreamPlaybackDTO>& playback) {
    if (!playback) return;
    playback_ = playback;
    broadcast_.reset();
    fillCommon(playback->coverImage, playback->title, playback->pageviews, PXMLiveStreamManager::kTagPlayback);
    timeL_->setText(rowTimeText(playback->liveTime));
    playbackStyle();
}

void PXMLiveStreamListCell::broadcastStyle() {
    timeL_->setHidden(false);
    subscribeB_->setHidden(false);
    subscribeB_->setTitle(blankedTitle("Home_Market_Analysize_Subscribe"), ui::ControlState::normal);
    subscribeB_->setTitle(blankedTitle("Home_Market_Analysize_Subscribed"), ui::ControlState::selected);
    // The state is taken afresh from the record, which overrides whatever a reused row showed.
    subscribeB_->setSelected(broadcast_ && broadcast_->subscribeFlag);
    subscribeB_->setUserInteractionEnabled(true);
}

// A playback row shows no time and no button.
void PXMLiveStreamListCell::playbackStyle() {
    // The time text is still set by setPlayback and is only hidden here; broadcastStyle shows the
    // label again.
    timeL_->setHidden(true);
    subscribeB_->setHidden(true);
    subscribeB_->setTitle(blankedTitle("Living_Live_Playback"), ui::ControlState::normal);
    subscribeB_->setTitle(blankedTitle("Living_Live_Playback"), ui::ControlState::selected);
    // Drops the selection that an earlier subscribed broadcast may have left on this row.
    subscribeB_->setSelected(false);
    subscribeB_->setUserInteractionEnabled(false);
}
