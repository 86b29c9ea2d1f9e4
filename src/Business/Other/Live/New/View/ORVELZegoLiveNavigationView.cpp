/*
 * Shows the host, the like count, the viewer count and the follow and share buttons from one
 * optional record plus the blocks and counts the room sets. Setters store a value, refresh the
 * label or button that depends on it and ask for layout; layoutSubviews then measures the texts
 * and places everything by frames. Without a record the host capsule and share button are hidden,
 * and the viewer count works on its own. The follow button's width is state shared between
 * showFollowButton and the layout: zero means that it takes no room.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveNavigationView.h"

#include "Extension/NSString+Base64.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"

#include <algorithm>

namespace {

constexpr double kTopBarHostLeft = 35;
constexpr double kTopBarHostHeight = 38;
constexpr double kTopBarAvatar = 32;
constexpr double kTopBarNameWidth = 80;
// The cap for the count is 66 so that the icon (12), its gap (2) and the count end at 80 at most,
// the same as the longest name.
constexpr double kTopBarLikeWidth = 66;
constexpr double kTopBarFollowHeight = 26;
constexpr double kTopBarShare = 28;
constexpr double kTopBarPeopleHeight = 28;
constexpr double kTopBarPeopleIcon = 16;

ui::Color topBarCapsuleColor() { return ui::Color::black(0.14); }

// Natural one-line width, rounded up so that a fraction of a point does not cut the last
// character, then capped: 63.2 gives 64, while 95.5 under a cap of 80 gives 80.
double topBarLabelWidth(const ui::Label& label, double most) {
    return std::min(most, std::ceil(label.sizeThatFits(ui::Size{10000, 100}).width));
}

}  // namespace

std::shared_ptr<ORVELZegoLiveNavigationView> ORVELZegoLiveNavigationView::initWithModel(
    const std::optional<PXMLiveStreamDetailModel>& model) {
    auto bar = std::make_shared<ORVELZegoLiveNavigationView>(Key{});
    // The record goes in before setupViews, which fills the labels and decides what is hidden from
    // it.
    bar->model_ = model;
    bar->setupViews();
    return bar;
}

ORVELZegoLiveNavigationView::ORVELZegoLiveNavigationView(Key) : ui::View(ui::Rect{0, 0, zt_shorterSide(), kHeight}) {}

void ORVELZegoLiveNavigationView::setupViews() {
    setBackgroundColor(ui::Color::clear());
    // Both capsules and the share button must exist before fillFromModel runs, as it writes to the
    // host labels and hides or shows the share button.
    setupHostCapsule();
    setupPeopleCapsule();
    shareButton_ = std::make_shared<ui::Button>();
    shareButton_->setImage(ui::Image::named("orvel_image_zego_share"), ui::ControlState::normal);
    shareButton_->setIdentifier("share");
    shareButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveNavigationView& bar, ui::Control&) {
                                if (bar.shareBlock_) bar.shareBlock_();
                            }),
                            ui::ControlEvents::touchUpInside);
    addSubview(shareButton_);
    fillFromModel();
    // No follow block can be set yet, so the button starts hidden with zero width; setFollowBlock
    // makes the decision again.
    showFollowButton(model_ && model_->subscribeFlag);
}

void ORVELZegoLiveNavigationView::setFollowBlock(std::function<void()> block) {
    followBlock_ = std::move(block);
    // Decided from the record's own flag, not from what adjustUIWhenFollowed last showed.
    showFollowButton(model_ && model_->subscribeFlag);
    setNeedsLayout();
}

void ORVELZegoLiveNavigationView::setShareBlock(std::function<void()> block) {
    // No layout is asked for, as the share button keeps its place in the bar while hidden and the
    // viewer capsule is set against it either way.
    shareBlock_ = std::move(block);
    showShareButton();
}

// Nothing names the room, nor its host, before its first record: until it
// comes there is no share and no host card to tap.
void ORVELZegoLiveNavigationView::showShareButton() { shareButton_->setHidden(!shareBlock_ || !model_); }

// Without the room's follow action, or without the room's record and so its
// host's column, there is nothing to tap.
void ORVELZegoLiveNavigationView::showFollowButton(bool followed) {
    const bool shown = model_ && !followed && followBlock_;
    followButton_->setHidden(!shown);
    // Hiding alone would leave a gap in the capsule; the zero width is what makes layoutSubviews
    // close it up.
    followButtonWidth_ = shown ? followButtonRealWidth_ : 0;
}

void ORVELZegoLiveNavigationView::setupHostCapsule() {
    hosterInfoView_ = std::make_shared<ui::View>();
    hosterInfoView_->setBackgroundColor(topBarCapsuleColor());
    setCorner(*hosterInfoView_, kTopBarHostHeight / 2);
    hosterInfoView_->setIdentifier("host");
    addTapAction(hosterInfoView_, core::weakCallback(this, [](ORVELZegoLiveNavigationView& bar) { bar.gotoTeacherPage(); }));
    addSubview(hosterInfoView_);
    hosterAvatarImageView_ = std::make_shared<ui::ImageView>();
    setCorner(*hosterAvatarImageView_, kTopBarAvatar / 2);
    hosterAvatarImageView_->setClipsToBounds(true);
    hosterInfoView_->addSubview(hosterAvatarImageView_);
    hosterNicknameLabel_ = std::make_shared<ui::Label>();
    hosterNicknameLabel_->setFont(ui::Font::system(14, ui::FontWeight::semibold));
    hosterNicknameLabel_->setTextColor(ui::Color::white());
    hosterInfoView_->addSubview(hosterNicknameLabel_);
    likeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_zego_like"));
    hosterInfoView_->addSubview(likeImageView_);
    likeNumTextLabel_ = std::make_shared<ui::Label>();
    likeNumTextLabel_->setFont(ui::Font::system(11));
    likeNumTextLabel_->setTextColor(ui::Color::white());
    hosterInfoView_->addSubview(likeNumTextLabel_);
    followButton_ = std::make_shared<ui::Button>();
    followButton_->setTitle("+ " + BundleEx::localized("Genius_Info_FocusOn"), ui::ControlState::normal);
    followButton_->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    followButton_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    followButton_->setBackgroundColor(*ui::Color::fromHex("BEFA36"));
    setCorner(*followButton_, kTopBarFollowHeight / 2);
    followButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveNavigationView& bar, ui::Control&) {
                                 if (bar.followBlock_) bar.followBlock_();
                             }),
                             ui::ControlEvents::touchUpInside);
    hosterInfoView_->addSubview(followButton_);
    // Measured once, after the title and font are set, since the title does not change later. A
    // title 45.2 wide gives 46 + 22 = 68, the extra being the room beside the text.
    followButtonRealWidth_ = std::ceil(followButton_->sizeThatFits(ui::Size{1000, kTopBarFollowHeight}).width) +
                             kFollowExtraWidth;
}

void ORVELZegoLiveNavigationView::setupPeopleCapsule() {
    peopleContentView_ = std::make_shared<ui::View>();
    peopleContentView_->setBackgroundColor(topBarCapsuleColor());
    setCorner(*peopleContentView_, kTopBarPeopleHeight / 2);
    addSubview(peopleContentView_);
    peopleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_zego_people"));
    peopleContentView_->addSubview(peopleImageView_);
    peopleNumTextLabel_ = std::make_shared<ui::Label>();
    peopleNumTextLabel_->setFont(ui::Font::system(13, ui::FontWeight::bold));
    peopleNumTextLabel_->setTextColor(ui::Color::white());
    peopleContentView_->addSubview(peopleNumTextLabel_);
}

void ORVELZegoLiveNavigationView::fillFromModel() {
    hosterInfoView_->setHidden(!model_);
    showShareButton();
    // Without a record the old name, avatar and count stay in their views, but the capsule that
    // holds them is hidden.
    if (!model_) return;
    ui::setRemoteImage(hosterAvatarImageView_, model_->liveTeacherAvatar);
    hosterNicknameLabel_->setText(model_->liveTeacher.value_or(""));
    updateLikeNum();
}

void ORVELZegoLiveNavigationView::setModel(const std::optional<PXMLiveStreamDetailModel>& model) {
    // Both facts about the old record must be taken before it is replaced below.
    const bool wasKnown = model_.has_value();
    const bool wasFollowing = model_ && model_->subscribeFlag;
    model_ = model;
    fillFromModel();
    if (!model_) return;
    // Comparing records, not the button, keeps a follow just shown through adjustUIWhenFollowed:
    // while the held record still says not followed, another record saying the same leaves the
    // button hidden. The first record, or the first after an empty one, sets the button in any
    // case.
    if (!wasKnown || wasFollowing != model_->subscribeFlag) adjustUIWhenFollowed(model_->subscribeFlag);
    setNeedsLayout();
}

// Call this after changing the count through mutableModel, as that alone does not touch the label.
// The new text may be wider, so the capsule is laid out again.
void ORVELZegoLiveNavigationView::updateLikeNum() {
    if (!model_) return;
    likeNumTextLabel_->setText(CommonKit::number2ThousandsWithNumber(model_->repeatableSupportCount));
    setNeedsLayout();
}

void ORVELZegoLiveNavigationView::setRoomUserCount(int64_t count) {
    roomUserCount_ = count;
    showUserCount();
}

void ORVELZegoLiveNavigationView::setBaseUserCount(int64_t count) {
    baseUserCount_ = count;
    showUserCount();
}

void ORVELZegoLiveNavigationView::showUserCount() {
    // The two counts come separately and start at zero, so either may arrive first: 12 online
    // shows 12, and a base of 3000 then makes it 3012.
    peopleNumTextLabel_->setText(CommonKit::number2SeparatorWithNumber(roomUserCount_ + baseUserCount_));
    setNeedsLayout();
}

void ORVELZegoLiveNavigationView::adjustUIWhenFollowed(bool followed) {
    // The button appears or vanishes at once; only the change of the capsule's width is animated.
    showFollowButton(followed);
    // The bar must be owned by a shared pointer here. The weak pointer keeps the animation from
    // holding on to a bar that has been let go.
    const std::weak_ptr<ui::View> weakBar = shared_from_this();
    ui::View::animate(0.3, [weakBar] {
        if (const auto bar = weakBar.lock()) {
            bar->setNeedsLayout();
            // Layout is forced inside the animation block so that the new frames are set there and
            // move over the 0.3 seconds; left to the next pass they would jump.
            bar->layoutIfNeeded();
        }
    });
}

std::string ORVELZegoLiveNavigationView::teacherPageAddress(const std::string& teacher) {
    // Encoded twice on purpose of nesting: first the name, so that it fits inside the page
    // address, then the whole address, so that it fits inside what the router is given. Dropping
    // either step changes the string the router receives.
    return zt_stringByURLEncode(PXMH5Url::liveTeacherDetailUrl(zt_stringByURLEncode(teacher)));
}

void ORVELZegoLiveNavigationView::gotoTeacherPage() {
    // This can be called without a tap on the capsule, so it checks the record itself; a host with
    // no name has no page to open.
    if (!model_ || !model_->liveTeacher || model_->liveTeacher->empty()) return;
    PXMRouter::openURLString(teacherPageAddress(*model_->liveTeacher));
}

void ORVELZegoLiveNavigationView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const double height = bounds().height();
    // The right side is placed from the edge inwards: on a 375 wide bar the share button starts at
    // 332 and the viewer capsule ends 10 before it, at 322.
    shareButton_->setFrame(ui::Rect{width - 15 - kTopBarShare, (height - kTopBarShare) / 2, kTopBarShare, kTopBarShare});
    const double countWidth = topBarLabelWidth(*peopleNumTextLabel_, 120);
    // A count 30 wide makes a capsule of 8 + 16 + 1 + 30 + 8 = 63; the cap of 120 holds it to 153.
    const double peopleWidth = 8 + kTopBarPeopleIcon + 1 + countWidth + 8;
    peopleContentView_->setFrame(ui::Rect{shareButton_->frame().minX() - 10 - peopleWidth,
                                          (height - kTopBarPeopleHeight) / 2, peopleWidth, kTopBarPeopleHeight});
    peopleImageView_->setFrame(
        ui::Rect{8, (kTopBarPeopleHeight - kTopBarPeopleIcon) / 2, kTopBarPeopleIcon, kTopBarPeopleIcon});
    peopleNumTextLabel_->setFrame(ui::Rect{8 + kTopBarPeopleIcon + 1, 0, countWidth, kTopBarPeopleHeight});

    hosterAvatarImageView_->setFrame(
        ui::Rect{5, (kTopBarHostHeight - kTopBarAvatar) / 2, kTopBarAvatar, kTopBarAvatar});
    const double textLeft = 5 + kTopBarAvatar + 4;
    const double nameWidth = topBarLabelWidth(*hosterNicknameLabel_, kTopBarNameWidth);
    hosterNicknameLabel_->setFrame(ui::Rect{textLeft, 1, nameWidth, 18});
    likeImageView_->setFrame(ui::Rect{textLeft, 1 + 18 + 3, 12, 12});
    const double likeWidth = topBarLabelWidth(*likeNumTextLabel_, kTopBarLikeWidth);
    likeNumTextLabel_->setFrame(ui::Rect{textLeft + 12 + 2, 1 + 18 + 1, likeWidth, 16});
    // The wider of the two rows, the name or the icon with its count, decides where the text ends.
    // The text starts at 41, so this is 121 at most.
    const double textRight = textLeft + std::max(nameWidth, 12 + 2 + likeWidth);
    // The gap of 6 goes with the button: with text ending at 121 the capsule is 126 wide without
    // it, and 121 + 6 + 68 + 5 = 200 with a button of 68.
    const double followLeft = textRight + (followButtonWidth_ > 0 ? 6 : 0);
    followButton_->setFrame(ui::Rect{followLeft, (kTopBarHostHeight - kTopBarFollowHeight) / 2, followButtonWidth_,
                                     kTopBarFollowHeight});
    hosterInfoView_->setFrame(
        ui::Rect{kTopBarHostLeft, (height - kTopBarHostHeight) / 2, followLeft + followButtonWidth_ + 5, kTopBarHostHeight});
}
