/*
 * Draws a table cell's accessory mark as stroked and filled shapes, with no images. The type is
 * fixed at construction and drives both sizeThatFits, which gives the mark's natural size, and
 * draw, which picks the shapes. The constructor sets the frame from that size, and the drawing
 * code lays out its points for the same box, so a size and its shape must change together. Chevron
 * and information mark are centred vertically in the bounds; the checkmark is drawn at fixed
 * points from the origin.
 */
#include "ui/table/TableViewCellAccessoryView.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

namespace ui {

namespace {

constexpr double kChevronWidth = 8;
constexpr double kChevronHeight = 13;
constexpr double kInfoDiameter = 22;
constexpr double kMarkSpacing = 12;

const Color& chevronColor() {
    static const Color color = Color::rgb255(196, 196, 199);
    return color;
}

const Color& tintColor() {
    static const Color color = Color::rgb255(0, 122, 255);
    return color;
}

}  // namespace

TableViewCellAccessoryView::TableViewCellAccessoryView(TableViewCellAccessoryType type) : type_(type) {
    setUserInteractionEnabled(false);
    setBackgroundColor(Color::clear());
    // type_ is already set by the initializer list, which sizeThatFits depends on. A virtual call
    // in a constructor runs this class's version, so a subclass's override has no part in this
    // first frame.
    setFrame({{0, 0}, sizeThatFits({})});
}

// The proposed size is ignored, since a mark neither stretches nor shrinks.
Size TableViewCellAccessoryView::sizeThatFits(Size) const {
    switch (type_) {
    case TableViewCellAccessoryType::none: return {};
    case TableViewCellAccessoryType::disclosureIndicator: return {kChevronWidth, kChevronHeight};
    // Has to hold drawCheckmark's fixed points: they reach x 12.5 and y 9.5, and half of the line
    // width of 2 adds 1, giving 13.5 by 10.5.
    case TableViewCellAccessoryType::checkmark: return {14, 11};
    case TableViewCellAccessoryType::detailButton: return {kInfoDiameter, kInfoDiameter};
    case TableViewCellAccessoryType::detailDisclosureButton:
        // 22 + 12 + 8 = 42 wide and as tall as the circle, the taller of the two marks.
        return {kInfoDiameter + kMarkSpacing + kChevronWidth, kInfoDiameter};
    }
    return {};
}

void TableViewCellAccessoryView::draw(GraphicsContext& context, const Rect&) {
    switch (type_) {
    case TableViewCellAccessoryType::none: break;
    case TableViewCellAccessoryType::disclosureIndicator: drawChevron(context, 0); break;
    case TableViewCellAccessoryType::checkmark: drawCheckmark(context); break;
    case TableViewCellAccessoryType::detailButton: drawInfoMark(context); break;
    case TableViewCellAccessoryType::detailDisclosureButton:
        drawInfoMark(context);
        // The chevron starts at 22 + 12 = 34, so its 8 points end exactly at the width of 42 that
        // sizeThatFits reports.
        drawChevron(context, kInfoDiameter + kMarkSpacing);
        break;
    }
}

void TableViewCellAccessoryView::drawChevron(GraphicsContext& context, double x) const {
    // 0 when the chevron stands alone at its own height; beside the information mark it is (22 -
    // 13) / 2 = 4.5.
    const double top = (bounds().height() - kChevronHeight) / 2;
    BezierPath path;
    // The inset of 1.5 keeps the round caps, which reach 1 beyond the points, inside the chevron's
    // box.
    path.moveTo({x + 1.5, top + 1.5});
    path.lineTo({x + kChevronWidth - 1.5, top + kChevronHeight / 2});
    path.lineTo({x + 1.5, top + kChevronHeight - 1.5});
    path.setLineWidth(2);
    path.setLineCapStyle(LineCap::round);
    path.setLineJoinStyle(LineJoin::round);
    context.setStrokeColor(chevronColor());
    context.stroke(path);
}

void TableViewCellAccessoryView::drawCheckmark(GraphicsContext& context) const {
    BezierPath path;
    path.moveTo({1.5, 6});
    path.lineTo({5, 9.5});
    path.lineTo({12.5, 1.5});
    path.setLineWidth(2);
    path.setLineCapStyle(LineCap::round);
    path.setLineJoinStyle(LineJoin::round);
    context.setStrokeColor(tintColor());
    context.stroke(path);
}

void TableViewCellAccessoryView::drawInfoMark(GraphicsContext& context) const {
    const double top = (bounds().height() - kInfoDiameter) / 2;
    // Inset by 1 on each side, because the stroke reaches 0.75 outside the path and would
    // otherwise be cut off at the view's edge.
    auto circle = BezierPath::oval({1, top + 1, kInfoDiameter - 2, kInfoDiameter - 2});
    circle.setLineWidth(1.5);
    context.setStrokeColor(tintColor());
    context.stroke(circle);
    const double middle = kInfoDiameter / 2;
    context.setFillColor(tintColor());
    // The dot and stem of the "i" share the centre line at 11: the dot spans 9.75 to 12.25, the
    // stem 10 to 12.
    context.fill(BezierPath::oval({middle - 1.25, top + 5, 2.5, 2.5}));
    context.fillRect({middle - 1, top + 9, 2, 8});
}

}  // namespace ui
