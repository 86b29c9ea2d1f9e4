/*
 * Draws one page state at a time over a covered view and takes itself off again. The pieces are
 * built in the order their constraints need: the column first, then what it holds, with the text
 * hanging from the picture and the button from the text. showLoadConfig stores the state, joins
 * the view, switches pieces on or off and sets the frame, which later layout passes renew. A tap
 * on the button runs the dismiss handler and then the state's action; a tap on the overlay uses up
 * the touched block.
 */
#include "Business/Base/PXMPageLoadVW.h"

#include "Extension/UIView+Kelvaro.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kIndicatorSide = 60;
constexpr double kTextFontSize = 15;
constexpr double kPageSpacing = 15;
constexpr double kPageTextSideInset = 20;
constexpr double kPageButtonHeight = 42;
constexpr double kButtonMinWidth = 80;
constexpr double kPageButtonBottomInset = 10;
constexpr double kPageButtonSideInset = 15;
constexpr double kContentWidthPriority = 900;

}  // namespace

std::shared_ptr<PXMPageLoadVW> PXMPageLoadVW::defaultPageLoadView() {
    auto view = std::make_shared<PXMPageLoadVW>();
    // Not done in a constructor, because setupViews needs shared_from_this(), which works only
    // once a shared_ptr owns the object.
    view->setupViews();
    return view;
}

void PXMPageLoadVW::setupViews() {
    setBackgroundColor(ui::Color::white());
    setUserInteractionEnabled(true);
    // The recogniser is attached to this view, so a strong capture in its handler would make a
    // cycle and keep the overlay alive for good.
    const auto weakSelf = core::weakSelf(this);
    ui::ViewGestureRecognizers::add(shared_from_this(),
                                    std::make_shared<ui::TapGestureRecognizer>([weakSelf](ui::GestureRecognizer&) {
                                        if (auto self = weakSelf.lock()) {
                                            self->overlayTapped();
                                        }
                                    }));
    setupContentView();
    setupIndicatorView();
    setupImageView();
    setupTextLable();
    setupRetryButton();
}

void PXMPageLoadVW::setupContentView() {
    contentView_ = std::make_shared<ui::View>();
    addSubview(contentView_);
    ui::ConstraintMaker::makeConstraints(*contentView_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // Weaker than a required constraint, so it can yield: the overlay starts with a zero
        // frame, while the text's two side insets already ask for 40 points.
        make.width().equalTo(*this).priority(kContentWidthPriority);
    });
    // Made in a call of its own so that front() is surely the vertical centre constraint;
    // showLoadConfig shifts the column through its constant.
    contentCenterY_ = ui::ConstraintMaker::makeConstraints(*contentView_, [&](ui::ConstraintMaker& make) {
                          make.centerY().equalTo(*this);
                      }).front();
}

void PXMPageLoadVW::setupIndicatorView() {
    indicatorView_ = std::make_shared<ui::ImageView>();
    indicatorView_->setAnimationImages(CommonKit::loadingImages());
    // Zero sets no end to the cycles: the animation runs until it is stopped.
    indicatorView_->setAnimationRepeatCount(0);
    indicatorView_->setAnimationDuration(kIndicatorCycle);
    indicatorView_->startAnimating();
    indicatorView_->setHidden(true);
    contentView_->addSubview(indicatorView_);
    ui::ConstraintMaker::makeConstraints(*indicatorView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kIndicatorSide, kIndicatorSide});
        make.center().equalTo(*contentView_);
    });
}

void PXMPageLoadVW::setupImageView() {
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageView_->setClipsToBounds(true);
    contentView_->addSubview(imageView_);
    ui::ConstraintMaker::makeConstraints(*imageView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*contentView_);
        make.centerX().equalTo(*contentView_);
        // Starts without room; showContent updates this same size to fit each state's picture.
        make.size().equalTo(ui::Size{0, 0});
    });
}

void PXMPageLoadVW::setupTextLable() {
    textLable_ = std::make_shared<ui::Label>();
    textLable_->setTextAlignment(ui::TextAlignment::center);
    textLable_->setFont(ui::Font::system(kTextFontSize));
    textLable_->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    textLable_->setNumberOfLines(0);
    contentView_->addSubview(textLable_);
    ui::ConstraintMaker::makeConstraints(*textLable_, [&](ui::ConstraintMaker& make) {
        // Tied to the picture even when that is hidden: with no picture its height is 0, so the
        // text starts 15 points below the column's top.
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kPageSpacing);
        make.centerX().equalTo(*contentView_);
        make.left().equalTo(*contentView_).offset(kPageTextSideInset);
        make.right().equalTo(*contentView_).offset(-kPageTextSideInset);
    });
}

void PXMPageLoadVW::setupRetryButton() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    retryButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    retryButton_->titleLabel()->setFont(ui::Font::system(kTextFontSize));
    retryButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    retryButton_->setBackgroundColor(theme.mainColor);
    retryButton_->setTitle("", ui::ControlState::normal);
    retryButton_->setTitle("", ui::ControlState::selected);
    retryButton_->setContentEdgeInsets({0, kPageButtonSideInset, 0, kPageButtonSideInset});
    // Half the height, 42 / 2 = 21, turns the button's ends into half circles.
    setCorner(*retryButton_, kPageButtonHeight / 2);
    const auto weakSelf = core::weakSelf(this);
    retryButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (auto self = weakSelf.lock()) self->retryButtonTapped();
        },
        ui::ControlEvents::touchUpInside);
    contentView_->addSubview(retryButton_);
    ui::ConstraintMaker::makeConstraints(*retryButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*contentView_);
        make.top().equalTo(ui::bottomAnchor(*textLable_)).offset(kPageSpacing);
        make.height().equalTo(kPageButtonHeight);
        // A short title still gets 80 points; a longer one widens the button, with 15 points kept
        // free at each side.
        make.width().greaterThanOrEqualTo(kButtonMinWidth);
        // Gives the column its height: picture + 15 + text + 15 + 42 + 10. Without it the column
        // would have no bottom and could not be centred properly.
        make.bottom().equalTo(*contentView_).offset(-kPageButtonBottomInset);
    });
}

void PXMPageLoadVW::showLoadConfig(std::shared_ptr<PXMPageLoadConfig> config, ui::View& view) {
    // A block meant for the previous state must not fire on this one, so a caller sets its touched
    // block after this call.
    touchedBlock_ = nullptr;
    // The empty object stands in for null: it isn't loading and has no text, picture or button, so
    // showContent hides them all.
    config_ = config ? std::move(config) : std::make_shared<PXMPageLoadConfig>();
    const auto current = superview();
    // Leaves another view before joining this one. dismiss() also hides the overlay, which
    // setHidden(false) below undoes. On the same view it is not added again, just brought to the
    // front.
    if (current && current.get() != &view) dismiss();
    if (!superview()) view.addSubview(shared_from_this());
    view.bringSubviewToFront(this);
    setHidden(false);
    if (config_->isLoading) {
        showLoading();
    } else {
        showContent(*config_);
    }
    // Set for every state, so an earlier offset doesn't linger: 40 puts the column's centre 40
    // points below the overlay's, and the default 0 puts it back.
    contentCenterY_->setConstant(config_->offsetY);
    setFrame(coveredFrame(view));
    setNeedsLayout();
    layoutIfNeeded();
}

// The indicator alone; the text is kept but hidden.
void PXMPageLoadVW::showLoading() {
    retryButton_->setHidden(true);
    imageView_->setHidden(true);
    textLable_->setHidden(true);
    indicatorView_->setHidden(false);
    // Needed again here, because showContent stops the animation.
    indicatorView_->startAnimating();
    textLable_->setAttributedText(config_->titleAttr);
}

void PXMPageLoadVW::showContent(const PXMPageLoadConfig& config) {
    // A retry that would run nothing is no retry: without an action the
    // button is left out, and the state stays until its screen replaces it.
    retryButton_->setHidden(!config.buttonTitle || !config.buttonActionBlock);
    imageView_->setHidden(!config.imageName);
    textLable_->setHidden(!config.titleAttr);
    indicatorView_->setHidden(true);
    indicatorView_->stopAnimating();
    textLable_->setAttributedText(config.titleAttr);
    const ui::ImagePtr image = config.imageName ? ui::Image::named(*config.imageName) : nullptr;
    imageView_->setImage(image);
    // With no image the size returns to zero, giving back the room that the previous state's
    // picture took.
    ui::ConstraintMaker::updateConstraints(*imageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(image ? image->size() : ui::Size{0, 0});
    });
    retryButton_->setTitle(config.buttonTitle, ui::ControlState::normal);
}

void PXMPageLoadVW::dismiss() {
    setHidden(true);
    removeFromSuperview();
}

// The overlay may go with its view's page state; it stays alive until the action has run.
void PXMPageLoadVW::retryButtonTapped() {
    if (!config_) return;
    const auto keepAlive = shared_from_this();
    // Copied first, so that the action survives if the dismiss handler changes the state or lets
    // it go. The handler is copied before its call for the same reason.
    const PXMPageLoadConfig::ActionBlock action = config_->buttonActionBlock;
    // Dismissal comes before the action: an action that shows a new state at once would otherwise
    // have it taken off again.
    if (const auto dismiss = dismissHandler_) dismiss();
    if (action) action();
}

void PXMPageLoadVW::overlayTapped() {
    // Emptied before it runs, so a block that sets a new touched block keeps it. The explicit null
    // is needed because a moved-from std::function is left in an unspecified state.
    const TouchedBlock block = std::move(touchedBlock_);
    touchedBlock_ = nullptr;
    if (block) block();
}

ui::Rect PXMPageLoadVW::coveredFrame(ui::View& covered) {
    const ui::Rect bounds = covered.bounds();
    const auto* table = dynamic_cast<ui::TableView*>(&covered);
    const auto header = table ? table->tableHeaderView() : nullptr;
    if (!header || header->isHidden()) return bounds;
    // A list's head (its way back, its period switch) is no part of the rows
    // that failed or came back empty: the state covers what lies under it.
    const double top = std::max(bounds.y(), header->frame().maxY());
    // A head that reaches the bottom of what is in sight would leave the state no room, so it
    // covers everything instead.
    if (top >= bounds.maxY()) return bounds;
    // A scroll view's bounds start at its scroll offset. At offset 0, with 600 points in sight and
    // a head ending at 120, the state starts at 120 and is 480 high. Scrolled by 200 the head is
    // out of sight, so it starts at 200 and is 600 high.
    return {bounds.x(), top, bounds.width(), bounds.maxY() - top};
}

void PXMPageLoadVW::layoutSubviews() {
    // Renewed before the base lays out the pieces, so that the column is centred in the part now
    // in sight.
    if (const auto covered = superview()) setFrame(coveredFrame(*covered));
    ui::View::layoutSubviews();
}
