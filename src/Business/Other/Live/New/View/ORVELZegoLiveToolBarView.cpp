/*
 * Shows the input pill and the positions, guests and gift buttons, and passes each tap to the
 * block the room has set for it. The bar listens to the account manager, so a change in the
 * position list rewrites the positions title and its width. Which entries are shown, and how wide
 * that title is, decide all horizontal places, so layoutEntries runs again after either changes.
 * Two bubbles above the guests button follow the call status and are shown only while that button
 * is.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Live/New/View/ORVELBubbleView.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kToolBarTitleFont = 10;
constexpr double kToolBarTitleGap = 2;
constexpr double kToolBarTipFont = 14;
constexpr double kToolBarTipInset = 8;
constexpr double kToolBarBubbleOverlap = 2;

}  // namespace

std::shared_ptr<ORVELZegoLiveToolBarView> ORVELZegoLiveToolBarView::create() {
    auto bar = std::make_shared<ORVELZegoLiveToolBarView>();
    // Registered here and not in a constructor, because the manager is given a shared pointer to
    // the bar.
    PXMMetaTraderACTManager::shardManager().addDelegate(bar);
    bar->setupViews();
    return bar;
}

// A raw pointer is passed since no shared pointer to the bar can be made once its destructor runs.
ORVELZegoLiveToolBarView::~ORVELZegoLiveToolBarView() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

std::string ORVELZegoLiveToolBarView::positionButtonTitle() {
    const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
    // No list and an empty list both count as zero and give the plain title; three positions add
    // "(3)" to it.
    const auto count = positions ? static_cast<int64_t>(positions->size()) : 0;
    const std::string title = BundleEx::localized("Trade_Position");
    if (count <= 0) return title;
    return title + "(" + std::to_string(count) + ")";
}

std::shared_ptr<ui::Button> ORVELZegoLiveToolBarView::createButtonWithTitle(const std::string& title,
                                                                            const ui::ImagePtr& image) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kToolBarTitleFont));
    button->setImage(image, ui::ControlState::normal);
    button->sizeToFit();
    adjustWithTitle(*button, title, KelvaroTitlePosition::bottom, kToolBarTitleGap);
    // Sized again once the title sits under the image, because layoutEntries takes the guests and
    // gift widths from this frame.
    button->sizeToFit();
    return button;
}

void ORVELZegoLiveToolBarView::setupViews() {
    setFrame(ui::Rect{0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(ui::Color::clear());
    pxm_createMasonries(*this, [](ui::ConstraintMaker& make) {
        make.width().equalTo(zt_shorterSide());
        make.height().equalTo(kHeight);
    });
    setupInput();
    setupButtons();
    // Made after the buttons, as the bubbles are tied to the guests button and, being added later,
    // are drawn over it.
    guestStatusCallingBubble_ =
        ORVELBubbleView::viewWithColor(*ui::Color::fromHex("BEFA36"), BundleEx::localized("Living_Mic_On"));
    guestStatusWaitingBubble_ =
        ORVELBubbleView::viewWithColor(*ui::Color::fromHex("F7C900"), BundleEx::localized("Living_Waiting"));
    for (const auto& bubble : {guestStatusCallingBubble_, guestStatusWaitingBubble_}) {
        bubble->setHidden(true);
        addSubview(bubble);
        // The size the bubble was made with is fixed as constraints; its place comes from the
        // guests button, so it moves along when layoutEntries shifts that button.
        const ui::Size size = bubble->frame().size;
        pxm_createMasonries(*bubble, [this, size](ui::ConstraintMaker& make) {
            make.width().equalTo(size.width);
            make.height().equalTo(size.height);
            make.centerX().equalTo(*guestsButton_);
            // The positive offset moves the bubble 2 down, over the button's top edge, so that no
            // gap shows between them.
            make.bottom().equalTo(ui::topAnchor(*guestsButton_)).offset(kToolBarBubbleOverlap);
        });
    }
    // Comes last because it ties the pill and all three buttons to each other.
    layoutEntries();
}

void ORVELZegoLiveToolBarView::setupInput() {
    inputTapperView_ = std::make_shared<ui::View>();
    inputTapperView_->setBackgroundColor(ui::Color::black(0.25));
    inputTapperView_->layer()->setCornerRadius(kHeight / 2);
    addAction(inputTapperView_, core::weakCallback(this, [](ORVELZegoLiveToolBarView& bar, ui::GestureRecognizer&) {
                  // The block is looked up at the time of the tap, so it may be set or replaced
                  // after the bar is built; without one the tap does nothing.
                  if (bar.inputBlock) bar.inputBlock();
              }));
    addSubview(inputTapperView_);
    inputTipTextLabel_ = std::make_shared<ui::Label>();
    inputTipTextLabel_->setText(BundleEx::localized("Living_Say_Something"));
    inputTipTextLabel_->setTextColor(ui::Color::white());
    inputTipTextLabel_->setFont(ui::Font::system(kToolBarTipFont));
    inputTapperView_->addSubview(inputTipTextLabel_);
    pxm_createMasonries(*inputTipTextLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*inputTapperView_).offset(kToolBarTipInset);
        // An upper limit, not a fixed edge: a short tip keeps its own width, and a long
        // translation stops 8 before the pill's end.
        make.right().lessThanOrEqualTo(*inputTapperView_).offset(-kToolBarTipInset);
        make.centerY().equalTo(*inputTapperView_);
    });
}

void ORVELZegoLiveToolBarView::setupButtons() {
    positionButton_ = createButtonWithTitle(positionButtonTitle(), ui::Image::named("orvel_image_zego_position"));
    guestsButton_ = createButtonWithTitle(BundleEx::localized("Living_Guests"), ui::Image::named("orvel_image_zego_guests"));
    giftButton_ = createButtonWithTitle(BundleEx::localized("Gift"), ui::Image::named("orvel_image_zego_gift"));
    // Each button is paired with a pointer to the block member, not with the block itself: the
    // members are still empty during setup, and a copy taken now would stay empty.
    const std::vector<std::pair<std::shared_ptr<ui::Button>, std::function<void()> ORVELZegoLiveToolBarView::*>> entries = {
        {positionButton_, &ORVELZegoLiveToolBarView::positionBlock},
        {guestsButton_, &ORVELZegoLiveToolBarView::guestsBlock},
        {giftButton_, &ORVELZegoLiveToolBarView::giftBlock}};
    for (const auto& entry : entries) {
        const auto block = entry.second;
        entry.first->addTarget(core::weakCallback(this, [block](ORVELZegoLiveToolBarView& bar, ui::Control&) {
                                   if (bar.*block) (bar.*block)();
                               }),
                               ui::ControlEvents::touchUpInside);
        addSubview(entry.first);
    }
}

double ORVELZegoLiveToolBarView::positionButtonWidth() const {
    // Measured from the current title and not from the frame, which is not resized when the count
    // in the title changes.
    const double width = zt_sizeWithFont(positionButton_->titleForState(ui::ControlState::normal).value_or(""),
                                         positionButton_->titleLabel()->font())
                             .width;
    return std::max(width, kButtonMinWidth);
}

// Right to left from the gift button, each shown button 4 pt left of the
// one before; the input pill ends 12 pt short of the leftmost.
void ORVELZegoLiveToolBarView::layoutEntries() {
    const std::vector<std::shared_ptr<ui::Button>> rightToLeft = {giftButton_, guestsButton_, positionButton_};
    ui::View* previous = nullptr;
    for (const auto& button : rightToLeft) {
        // Only the positions title changes after setup, so the other two can rely on the frame
        // they were given when made. The minimum width applies to all three.
        const double width = button == positionButton_ ? positionButtonWidth()
                                                       : std::max(button->frame().width(), kButtonMinWidth);
        ui::View* right = previous;
        // Constraints are remade, not added, since this runs on every change and the old ones
        // would contradict the new.
        gpt_recreateMasonries(*button, [this, right, width](ui::ConstraintMaker& make) {
            if (right) {
                make.right().equalTo(ui::leftAnchor(*right)).offset(-kButtonGap);
            } else {
                make.right().equalTo(*this).offset(-kSideInset);
            }
            make.centerY().equalTo(*this);
            make.height().equalTo(kButtonHeight);
            make.width().equalTo(width);
        });
        // A hidden button still gets a place but never becomes the neighbour for the next one, so
        // it leaves no gap: with guests hidden, the positions button sits right beside the gift
        // button.
        if (!button->isHidden()) previous = button.get();
    }
    ui::View* end = previous;
    gpt_recreateMasonries(*inputTapperView_, [this, end](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kSideInset);
        make.top().bottom().equalTo(*this);
        // With all three buttons hidden there is no neighbour, and the pill runs to the bar's
        // right inset.
        if (end) {
            make.right().equalTo(ui::leftAnchor(*end)).offset(-kInputGap);
        } else {
            make.right().equalTo(*this).offset(-kSideInset);
        }
    });
}

void ORVELZegoLiveToolBarView::setEntriesShown(bool positions, bool guests, bool gift) {
    positionButton_->setHidden(!positions);
    guestsButton_->setHidden(!guests);
    giftButton_->setHidden(!gift);
    // The bubbles are children of the bar, not of the guests button, so hiding the button does not
    // hide them.
    if (!guests) {
        guestStatusCallingBubble_->setHidden(true);
        guestStatusWaitingBubble_->setHidden(true);
    }
    layoutEntries();
}

void ORVELZegoLiveToolBarView::setStatus(unsigned status) {
    status_ = status;
    // 0 hides both bubbles, 1 shows the waiting one and 2 the calling one. A higher value is
    // stored but leaves the bubbles as they are.
    if (status > 2) return;
    guestStatusWaitingBubble_->setHidden(status != 1 || guestsButton_->isHidden());
    guestStatusCallingBubble_->setHidden(status != 2 || guestsButton_->isHidden());
}

void ORVELZegoLiveToolBarView::onMTAccountManagerPositionListChanged(const std::optional<PositionList>&) {
    // The title is built from the manager's own list, not from the argument.
    const std::string title = positionButtonTitle();
    positionButton_->setTitle(title, ui::ControlState::normal);
    // The new title must be set before this, as the button's width is measured from it. The title
    // is then placed under the image again, because its length may have changed.
    layoutEntries();
    adjustWithTitle(*positionButton_, title, KelvaroTitlePosition::bottom, kToolBarTitleGap);
}
