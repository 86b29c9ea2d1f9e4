/*
 * Adds a tappable picture after the title and another after the value, and lays out all four views
 * itself instead of extending the parent's layout. Setup creates the pictures, attaches their tap
 * handlers and constrains them at zero size, so they take no room at first. Setting an image later
 * changes the size and left gap of those existing constraints and stores the block that the tap
 * handler looks up. The stacked gap comes from the parent class, whose setSpacing works here
 * because the value's top is constrained through the same helper.
 */
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"

#include "Extension/UIView+Extension.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutAxis.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"

std::shared_ptr<PXMTitleValueImageView> PXMTitleValueImageView::initWithFrame(const ui::Rect& frame) {
    return build<PXMTitleValueImageView>(frame, PXMTitleValueDirectionHorizontal, nullptr);
}

std::shared_ptr<PXMTitleValueImageView> PXMTitleValueImageView::initWithFrame(const ui::Rect& frame,
                                                                              PXMTitleValueDirection direction) {
    auto view = build<PXMTitleValueImageView>(frame, direction, nullptr);
    // Has to follow build: setupViews has by then constrained the value's top with a gap of 0, and
    // setSpacing updates that constraint to 5. Side by side the number is merely stored.
    view->setSpacing(kDefaultSpacing);
    return view;
}

std::shared_ptr<PXMTitleValueImageView> PXMTitleValueImageView::initWithFrame(
    const ui::Rect& frame, PXMTitleValueDirection direction, std::shared_ptr<PXMTitleValueViewConfig> config) {
    return build<PXMTitleValueImageView>(frame, direction, std::move(config));
}

std::shared_ptr<PXMTitleValueImageView> PXMTitleValueImageView::initWithDirection(
    PXMTitleValueDirection direction, const std::string& title, const ui::Font& titleFont,
    const ui::Color& titleColor, ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
    const ui::Color& valueColor, ui::TextAlignment valueAlign) {
    // The view is built on a zero frame, so side by side the extra reach worked out in
    // layoutHorizontally is 0 and the title picture has to end by the view's right edge.
    return buildStyled<PXMTitleValueImageView>(direction, title, titleFont, titleColor, titleAlign, value,
                                               valueFont, valueColor, valueAlign);
}

void PXMTitleValueImageView::setTitleImage(ui::ImagePtr image, ui::Size size, double padding, TapBlock block) {
    // Each call replaces the previous block, and an empty one makes taps on the picture do
    // nothing.
    titleImageBlock = std::move(block);
    placeImage(*titleImageView_, *titleLabel(), std::move(image), size, padding);
}

void PXMTitleValueImageView::setValueImage(ui::ImagePtr image, ui::Size size, double padding, TapBlock block) {
    valueImageBlock = std::move(block);
    placeImage(*valueImageView_, *valueLabel(), std::move(image), size, padding);
}

void PXMTitleValueImageView::placeImage(ui::ImageView& imageView, ui::Label& label, ui::ImagePtr image,
                                        ui::Size size, double padding) {
    imageView.setImage(std::move(image));
    // Updates the size and left edge that the layout methods created; the vertical centre and the
    // right-hand limit stay in force. For a label ending at 60, a 12 by 12 picture with padding 4
    // runs from 64 to 76.
    ui::ConstraintMaker::updateConstraints(imageView, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(size);
        make.left().equalTo(rightAnchor(label)).offset(padding);
    });
}

void PXMTitleValueImageView::setupViews() {
    // Comes first because the subview calls and both layouts below use the picture members, which
    // are null until this has run.
    makeImageViews();
    addSubview(titleImageView_);
    addSubview(valueImageView_);
    addSubview(titleLabel());
    addSubview(valueLabel());
    if (isVertical()) {
        layoutVertically();
    } else {
        layoutHorizontally();
    }
}

void PXMTitleValueImageView::makeImageViews() {
    titleImageView_ = std::make_shared<ui::ImageView>();
    valueImageView_ = std::make_shared<ui::ImageView>();
    // The view owns its pictures, so a strong pointer held by their tap handlers could keep the
    // view alive through its own children. shared_from_this needs an object already owned by a
    // shared_ptr, which holds here because build calls setupViews after make_shared.
    const std::weak_ptr<PXMTitleValueImageView> weakSelf =
        std::static_pointer_cast<PXMTitleValueImageView>(shared_from_this());
    addAction(titleImageView_, [weakSelf](ui::GestureRecognizer&) {
        // Locking keeps the view alive while the block runs. The block is read at the time of the
        // tap, so one set or replaced after setup is the one called.
        const auto self = weakSelf.lock();
        if (self && self->titleImageBlock) self->titleImageBlock();
    });
    addAction(valueImageView_, [weakSelf](ui::GestureRecognizer&) {
        const auto self = weakSelf.lock();
        if (self && self->valueImageBlock) self->valueImageBlock();
    });
}

void PXMTitleValueImageView::layoutVertically() {
    titleLabel()->setTextAlignment(ui::TextAlignment::center);
    valueLabel()->setTextAlignment(ui::TextAlignment::center);
    // Both labels keep the size of their texts.
    for (ui::Label* label : {titleLabel().get(), valueLabel().get()}) {
        ui::setContentHuggingPriority(*label, ui::LayoutPriority::defaultHigh, ui::LayoutAxis::horizontal);
        ui::setContentHuggingPriority(*label, ui::LayoutPriority::defaultHigh, ui::LayoutAxis::vertical);
    }
    // No right edge or width is set, so the title is as wide as its text and the picture can sit
    // directly after it.
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*this);
    });
    ui::ConstraintMaker::makeConstraints(*titleImageView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleLabel());
        make.size().equalTo(ui::Size{0, 0});
        make.left().equalTo(rightAnchor(*titleLabel()));
        // An upper limit and not an equality: the picture must stay inside the view, yet may leave
        // free space to its right.
        make.right().lessThanOrEqualTo(*this);
    });
    ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
        // Uses the gap held at setup, which is 0, and creates the very constraint that setSpacing
        // later updates.
        makeValueTopUnderTitle(make);
        make.left().equalTo(*titleLabel());
        // Closes the chain from top to bottom, so the view's height equals both labels plus the
        // gap: with labels 17 high and a gap of 5, that is 39.
        make.bottom().equalTo(*this);
    });
    ui::ConstraintMaker::makeConstraints(*valueImageView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*valueLabel());
        make.size().equalTo(ui::Size{0, 0});
        make.left().equalTo(rightAnchor(*valueLabel()));
        make.right().lessThanOrEqualTo(*this);
    });
}

void PXMTitleValueImageView::layoutHorizontally() {
    // One step above defaultLow, so the title holds to its text width more firmly than a label
    // left at defaultLow, and spare width goes to the value.
    ui::setContentHuggingPriority(*titleLabel(), ui::LayoutPriority::defaultLow + 1, ui::LayoutAxis::horizontal);
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        makeTitleLeftAndCenter(make);
    });
    // The title picture may reach past the right edge by the title's share
    // of the width the view had when it was built.
    const double titleImageReach = config()->titleLabelWidhtPercent * bounds().width();
    // Built 300 wide with a share of 0.45, the view gets a reach of 135, so the picture's right
    // edge may lie as far as 435. The share does not size the title in this layout.
    ui::ConstraintMaker::makeConstraints(*titleImageView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*titleLabel());
        make.size().equalTo(ui::Size{0, 0});
        make.left().equalTo(rightAnchor(*titleLabel()));
        make.right().lessThanOrEqualTo(*this).offset(titleImageReach);
    });
    ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
        // Measured from the title and not from its picture, so giving the title picture a size
        // does not push the value along.
        make.left().equalTo(rightAnchor(*titleLabel())).offset(config()->valueLabelXpadding);
        make.centerY().equalTo(*this);
    });
    // Held between the value and the right edge, the picture ends the value
    // its own width plus the padding before that edge.
    ui::ConstraintMaker::makeConstraints(*valueImageView_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*valueLabel());
        make.size().equalTo(ui::Size{0, 0});
        make.left().equalTo(rightAnchor(*valueLabel()));
        // In a view 300 wide, a picture 12 wide with padding 4 spans 288 to 300 and the value ends
        // at 284. While the picture has zero size, the value ends at 300.
        make.right().equalTo(*this);
    });
}
