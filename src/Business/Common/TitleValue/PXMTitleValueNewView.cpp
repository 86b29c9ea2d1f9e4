/*
 * Lays out the title and value so that the title's size follows its text, in place of the parent's
 * fixed halves and width share. The makers build the view first, which constrains the labels with
 * a gap of 0, and the one taking just a frame and a direction then widens that gap. Setup and
 * later gap changes both state the value's top through one helper, so an update addresses the
 * constraint that setup made.
 */
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"

#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutAxis.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"

std::shared_ptr<PXMTitleValueNewView> PXMTitleValueNewView::initWithFrame(const ui::Rect& frame) {
    return build<PXMTitleValueNewView>(frame, PXMTitleValueDirectionHorizontal, nullptr);
}

std::shared_ptr<PXMTitleValueNewView> PXMTitleValueNewView::initWithFrame(const ui::Rect& frame,
                                                                          PXMTitleValueDirection direction) {
    auto view = build<PXMTitleValueNewView>(frame, direction, nullptr);
    // Called after build because it updates a constraint that setupViews creates.
    view->setSpacing(kDefaultSpacing);
    return view;
}

std::shared_ptr<PXMTitleValueNewView> PXMTitleValueNewView::initWithFrame(
    const ui::Rect& frame, PXMTitleValueDirection direction, std::shared_ptr<PXMTitleValueViewConfig> config) {
    return build<PXMTitleValueNewView>(frame, direction, std::move(config));
}

std::shared_ptr<PXMTitleValueNewView> PXMTitleValueNewView::initWithDirection(
    PXMTitleValueDirection direction, const std::string& title, const ui::Font& titleFont,
    const ui::Color& titleColor, ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
    const ui::Color& valueColor, ui::TextAlignment valueAlign) {
    return buildStyled<PXMTitleValueNewView>(direction, title, titleFont, titleColor, titleAlign, value, valueFont,
                                             valueColor, valueAlign);
}

void PXMTitleValueNewView::setSpacing(double spacing) {
    spacing_ = spacing;
    if (!isVertical()) return;
    // Changes just the value's top and leaves its sides and bottom alone. With the title's bottom
    // at 17, going from a gap of 5 to 8 moves the value's top from 22 to 25.
    ui::ConstraintMaker::updateConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
        makeValueTopUnderTitle(make);
    });
}

void PXMTitleValueNewView::makeValueTopUnderTitle(ui::ConstraintMaker& make) {
    make.top().equalTo(bottomAnchor(*titleLabel())).offset(spacing_);
}

// Does the whole layout without calling the parent's version, whose constraints would split a
// stacked view at its centre line and fix the title's width.
void PXMTitleValueNewView::setupViews() {
    addSubview(titleLabel());
    addSubview(valueLabel());
    if (isVertical()) {
        titleLabel()->setTextAlignment(ui::TextAlignment::center);
        valueLabel()->setTextAlignment(ui::TextAlignment::center);
        // The title gets no bottom edge, so its height comes from its text.
        ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
            make.left().right().top().equalTo(*this);
        });
        ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
            makeValueTopUnderTitle(make);
            make.left().right().equalTo(*titleLabel());
            // Ties the view's height to its content: title, gap and value together.
            make.bottom().equalTo(*this);
        });
        return;
    }
    // The title keeps the width of its text; the value takes the rest.
    ui::setContentHuggingPriority(*titleLabel(), ui::LayoutPriority::defaultLow + 1, ui::LayoutAxis::horizontal);
    ui::ConstraintMaker::makeConstraints(*titleLabel(), [&](ui::ConstraintMaker& make) {
        // Of the configuration, this layout reads the title's left padding alone; the width share
        // and the value's padding have no effect on it.
        makeTitleLeftAndCenter(make);
    });
    ui::ConstraintMaker::makeConstraints(*valueLabel(), [&](ui::ConstraintMaker& make) {
        // With a title text 60 wide, padding 4 and a view 300 wide, the title spans 4 to 64 and
        // the value 64 to 300.
        make.left().equalTo(rightAnchor(*titleLabel()));
        make.right().equalTo(*this);
        make.centerY().equalTo(*this);
    });
}
