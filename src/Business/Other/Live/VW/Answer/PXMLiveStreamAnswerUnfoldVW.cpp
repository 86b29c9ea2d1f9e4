/*
 * Lays out three milestones with four bar segments before, between and after them, and feeds both
 * from one progress record. create builds the views with starting values, and update then passes
 * the record to the items and segments and asks for a new layout. Frames are computed by hand in
 * layoutSubviews, where the segments and the callout are placed from the items' frames, so the
 * items have to come first.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerUnfoldVW.h"

#include "Business/Other/Live/VW/Answer/PXMLivingAnswerItemView.h"
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerProgressView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kUnfoldSide = 15;
constexpr double kUnfoldCardHeight = 69;
constexpr double kUnfoldArrowSide = 20;
constexpr double kUnfoldArrowRight = 5;
constexpr double kUnfoldLeftGap = 13;
constexpr double kUnfoldSegmentEdge = 15;
constexpr double kUnfoldSegmentHeight = 4;
constexpr double kUnfoldSegmentTop = 26;
constexpr double kUnfoldSegmentGap = 4;
constexpr double kUnfoldBubbleHeight = 18;
constexpr double kUnfoldBubblePadding = 24;
constexpr double kUnfoldBubbleOffset = 12;
constexpr ui::Size kUnfoldPointerSize = {9, 5};

}  // namespace

// Set-up runs after construction because weakCallback is given this object, which a shared pointer
// must already own for weak references to work.
std::shared_ptr<PXMLiveStreamAnswerUnfoldVW> PXMLiveStreamAnswerUnfoldVW::create() {
    auto unfold = std::make_shared<PXMLiveStreamAnswerUnfoldVW>(Key{});
    unfold->p_setupViews();
    return unfold;
}

PXMLiveStreamAnswerUnfoldVW::PXMLiveStreamAnswerUnfoldVW(Key) {}

void PXMLiveStreamAnswerUnfoldVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setFrame(ui::Rect{0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(ui::Color::clear());
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(9);
    addSubview(container_);
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_fold"));
    arrowImageView_->setIdentifier("rewardUnfold");
    container_->addSubview(arrowImageView_);
    addTapAction(arrowImageView_, core::weakCallback(this, [](PXMLiveStreamAnswerUnfoldVW& unfold) {
                     if (unfold.foldBlock_) unfold.foldBlock_();
                 }));
    leftContainer_ = std::make_shared<ui::View>();
    container_->addSubview(leftContainer_);
    // Starting values shown until a record is applied; update replaces the amounts and times,
    // while the flag marking the third item as the quiz stays.
    items_ = {PXMLivingAnswerItemView::initWithAmount("5", "5", false),
              PXMLivingAnswerItemView::initWithAmount("15", "10", false),
              PXMLivingAnswerItemView::initWithAmount("?", "20", true)};
    for (auto& segment : progresses_) {
        segment = std::make_shared<PXMLivingAnswerProgressView>();
        leftContainer_->addSubview(segment);
    }
    for (const auto& item : items_) leftContainer_->addSubview(item);
    bubbleLabel_ = std::make_shared<ui::Label>();
    bubbleLabel_->setText(BundleEx::localized("Living_Answer_Title"));
    bubbleLabel_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    bubbleLabel_->setTextColor(theme.themeTextColor);
    bubbleLabel_->setTextAlignment(ui::TextAlignment::center);
    bubbleLabel_->setBackgroundColor(*ui::Color::fromHex("FF8A00"));
    bubbleLabel_->layer()->setCornerRadius(9);
    bubbleLabel_->setClipsToBounds(true);
    addSubview(bubbleLabel_);
    bubbleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_bubble"));
    addSubview(bubbleImageView_);
    layoutIfNeeded();
}

void PXMLiveStreamAnswerUnfoldVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    // The card sits at the bottom, from 80 - 69 = 11 down. The callout (18) and its pointer (5)
    // end at 23, so they overlap the card's top by 12.
    container_->setFrame(ui::Rect{kUnfoldSide, kHeight - kUnfoldCardHeight, width - 2 * kUnfoldSide, kUnfoldCardHeight});
    makeShadowWithColor(*container_, ui::Color::black(0.09), 9, ui::Size{0, 0}, 1);
    const double cardWidth = container_->bounds().width();
    arrowImageView_->setFrame(ui::Rect{cardWidth - kUnfoldArrowRight - kUnfoldArrowSide,
                                       (kUnfoldCardHeight - kUnfoldArrowSide) / 2, kUnfoldArrowSide, kUnfoldArrowSide});
    // The bar's area ends before the arrow. With a width of 375 the card is 345 wide, the arrow
    // starts at 320 and the area is 307 wide.
    const double leftWidth = arrowImageView_->frame().minX() - kUnfoldLeftGap;
    leftContainer_->setFrame(ui::Rect{0, 0, leftWidth, kUnfoldCardHeight});

    const auto itemWidth = [](const std::shared_ptr<PXMLivingAnswerItemView>& item) {
        return item->intrinsicContentSize().width;
    };
    // The first segment runs from 15 to 30, and a gap of 4 puts the first item at 34. The last
    // item mirrors this at the right, ending at 307 - 15 - 4 = 288.
    const double first = kUnfoldSegmentEdge + kUnfoldSegmentEdge + kUnfoldSegmentGap;
    items_[0]->setFrame(ui::Rect{first, 0, itemWidth(items_[0]), kUnfoldCardHeight});
    items_[1]->setFrame(ui::Rect{(leftWidth - itemWidth(items_[1])) / 2, 0, itemWidth(items_[1]), kUnfoldCardHeight});
    const double lastRight = leftWidth - kUnfoldSegmentEdge - kUnfoldSegmentGap;
    items_[2]->setFrame(ui::Rect{lastRight - itemWidth(items_[2]), 0, itemWidth(items_[2]), kUnfoldCardHeight});
    const auto segment = [](double left, double right) {
        // Wide amounts can bring two items so close that no room is left between them; the segment
        // then gets zero width instead of a negative one.
        return ui::Rect{left, kUnfoldSegmentTop, std::max(0.0, right - left), kUnfoldSegmentHeight};
    };
    progresses_[0]->setFrame(segment(kUnfoldSegmentEdge, 2 * kUnfoldSegmentEdge));
    progresses_[1]->setFrame(segment(items_[0]->frame().maxX() + kUnfoldSegmentGap, items_[1]->frame().minX() - kUnfoldSegmentGap));
    progresses_[2]->setFrame(segment(items_[1]->frame().maxX() + kUnfoldSegmentGap, items_[2]->frame().minX() - kUnfoldSegmentGap));
    progresses_[3]->setFrame(segment(leftWidth - kUnfoldSegmentEdge, leftWidth));
    // Only the outer ends of the bar are rounded; the inner ends face the items.
    zt_addRoundedCorners(*progresses_[0], ui::Layer::minXMinYCorner | ui::Layer::minXMaxYCorner, ui::Size{2, 2});
    zt_addRoundedCorners(*progresses_[3], ui::Layer::maxXMinYCorner | ui::Layer::maxXMaxYCorner, ui::Size{2, 2});

    const double bubbleWidth = bubbleLabel_->intrinsicContentSize().width + kUnfoldBubblePadding;
    // Converts from the card's coordinates to this view's by adding the card's margin. The offset
    // of 12 is half the item's icon of 24, so the callout points at the middle of the gift.
    const double bubbleCentre = kUnfoldSide + items_[2]->frame().minX() + kUnfoldBubbleOffset;
    bubbleLabel_->setFrame(ui::Rect{bubbleCentre - bubbleWidth / 2, 0, bubbleWidth, kUnfoldBubbleHeight});
    bubbleImageView_->setFrame(ui::Rect{bubbleCentre - kUnfoldPointerSize.width / 2, kUnfoldBubbleHeight,
                                        kUnfoldPointerSize.width, kUnfoldPointerSize.height});
}

void PXMLiveStreamAnswerUnfoldVW::update(const PXMLiveStreamRewardProgressDTO& model, double answerTime) {
    // The three items and the indexing below need exactly three entries. Otherwise the panel hides
    // with its old content, and a later good record does not show it again by itself.
    if (model.rewardList.size() != items_.size()) {
        setHidden(true);
        return;
    }
    for (std::size_t index = 0; index < items_.size(); ++index) items_[index]->updateProgressModel(model, index, answerTime);
    const double seconds = static_cast<double>(model.u_totalWatchTime());
    // Milestone times are in minutes and the watched time is in seconds. Times of 5, 10 and 20
    // give bounds of 300, 600 and 1200, so 450 watched seconds lie halfway through the second
    // segment.
    const double t0 = static_cast<double>(model.rewardList[0].time) * 60;
    const double t1 = static_cast<double>(model.rewardList[1].time) * 60;
    const double t2 = static_cast<double>(model.rewardList[2].time) * 60;
    progresses_[0]->updateProgress(seconds, 0, t0);
    progresses_[1]->updateProgress(seconds, t0, t1);
    progresses_[2]->updateProgress(seconds, t1, t2);
    // The last segment has no further milestone to run to, so it gets the third one as both its
    // start and its end.
    progresses_[3]->updateProgress(seconds, t2, t2);
    const bool quiz = model.hasQuiz();
    bubbleLabel_->setHidden(!quiz);
    bubbleImageView_->setHidden(!quiz);
    // New amounts change the items' widths, and the segments and callout are placed from those.
    setNeedsLayout();
}
