/*
 * Lays out, draws and drags wheels of rows, asking the data source for counts and the delegate for
 * sizes and titles whenever they are needed; the chosen rows and the running drag are what it
 * keeps itself. rowPlaces turns a chosen row plus the drag offset into row frames, which drawing
 * and shownRows share. A touch is recorded in drag_ by touchesBegan, shifts the offset in
 * touchesMoved, and becomes a row in touchesEnded, which hands it to choose, the one path that
 * tells the delegate.
 */
#include "ui/controls/PickerView.h"

#include "ui/controls/SystemColor.h"
#include "ui/graphics/BezierPath.h"
#include "ui/controls/TextStyle.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// How far a finger moves before a touch is a drag rather than a tap.
constexpr double kDragDistance = 4;
constexpr double kBandLineWidth = 0.5;
// How much each row further from the band fades.
constexpr double kFadePerRow = 0.3;
// Reached from the third row on: two rows away gives 1 - 0.6 = 0.4, three would give 0.1 and is
// raised to this.
constexpr double kFaintestRow = 0.2;

// A row's title on one line across its row, an ellipsis where it is too wide.
TextLayout rowTitleLayout(const AttributedString& title, const Rect& row) {
    return TextLayout(title, {row.width(), TextLayout::unlimited}, 1, LineBreakMode::truncatingTail);
}

}  // namespace

PickerView::PickerView() : PickerView(Rect()) {}

PickerView::PickerView(const Rect& frame) : View(frame) {
    setContentMode(ContentMode::redraw);
    // rowPlaces also returns rows past the top and bottom, which would otherwise be painted
    // outside the view.
    setClipsToBounds(true);
}

void PickerView::setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadAllComponents();
}

void PickerView::setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) {
    delegate_ = delegate;
    // A redraw is enough: widths, heights and titles are asked for again while drawing, and the
    // chosen rows depend on the data source alone.
    setNeedsDisplay();
}

void PickerView::setTextColor(const Color& color) {
    if (textColor_ == color) return;
    textColor_ = color;
    setNeedsDisplay();
}

int PickerView::numberOfComponents() {
    const auto source = dataSource();
    return source ? std::max(source->numberOfComponents(*this), 0) : 0;
}

int PickerView::numberOfRowsInComponent(int component) {
    const auto source = dataSource();
    if (!source || component < 0 || component >= numberOfComponents()) return 0;
    return std::max(source->numberOfRows(*this, component), 0);
}

int PickerView::selectedRowInComponent(int component) {
    const int rows = numberOfRowsInComponent(component);
    if (rows == 0) return -1;
    const auto index = static_cast<std::size_t>(component);
    const int chosen = index < selectedRows_.size() ? selectedRows_[index] : 0;
    // Held within the rows again on reading, because the source's count may have shrunk since the
    // row was stored. A wheel with nothing stored yet counts as being on row 0.
    return std::clamp(chosen, 0, rows - 1);
}

void PickerView::selectRow(int row, int component) {
    const int rows = numberOfRowsInComponent(component);
    if (rows == 0) return;
    const auto index = static_cast<std::size_t>(component);
    if (selectedRows_.size() <= index) selectedRows_.resize(index + 1, 0);
    selectedRows_[index] = std::clamp(row, 0, rows - 1);
    setNeedsDisplay();
}

void PickerView::reloadAllComponents() {
    const int components = numberOfComponents();
    // Wheels that remain keep their chosen rows, and added ones start at row 0.
    selectedRows_.resize(static_cast<std::size_t>(components), 0);
    for (int component = 0; component < components; ++component) reloadComponent(component);
    setNeedsDisplay();
}

void PickerView::reloadComponent(int component) {
    // Reads the row as held within the current count and writes it back: a stored 7 becomes 4 when
    // 5 rows are left, and stays 4 if the wheel grows later. An empty wheel gives -1 and its
    // stored row is left alone.
    const int row = selectedRowInComponent(component);
    if (row >= 0) selectRow(row, component);
    setNeedsDisplay();
}

// Geometry

double PickerView::rowHeightForComponent(int component) {
    const auto delegate = this->delegate();
    const double height = delegate ? delegate->rowHeightForComponent(*this, component) : 0;
    // Zero or negative heights fall back to the default, so callers can divide by the result.
    return height > 0 ? height : kDefaultRowHeight;
}

Rect PickerView::selectionBandFrame() {
    // The first wheel's height sets the band for the whole picker. Wheels with other row heights
    // still centre their chosen row on the same middle line.
    const double height = rowHeightForComponent(0);
    return {bounds().x(), bounds().midY() - height / 2, bounds().width(), height};
}

Rect PickerView::frameForComponent(int component) {
    const int components = numberOfComponents();
    if (component < 0 || component >= components) return {};
    const auto delegate = this->delegate();
    // Wheels without a width of their own share what the others leave.
    std::vector<double> widths;
    double fixed = 0;
    int shared = 0;
    for (int c = 0; c < components; ++c) {
        widths.push_back(delegate ? std::max(delegate->widthForComponent(*this, c), 0.0) : 0);
        fixed += widths.back();
        if (widths.back() == 0) ++shared;
    }
    // In a picker 300 wide, widths of 100, 0 and 0 leave 200, so the last two wheels get 100 each.
    // When the fixed widths already fill the bounds, the sharing wheels get 0.
    const double sharedWidth = shared > 0 ? std::max(bounds().width() - fixed, 0.0) / shared : 0;
    for (double& width : widths) {
        if (width == 0) width = sharedWidth;
    }
    double total = 0;
    for (double width : widths) total += width;
    // Wheels narrower than the bounds are centred as a group: 50 and 60 in 200 start at 45. Wider
    // ones start at the left edge and run past the right.
    double x = bounds().x() + std::max(bounds().width() - total, 0.0) / 2;
    for (int c = 0; c < component; ++c) x += widths[static_cast<std::size_t>(c)];
    return {x, bounds().y(), widths[static_cast<std::size_t>(component)], bounds().height()};
}

int PickerView::componentAt(Point location) {
    for (int component = 0; component < numberOfComponents(); ++component) {
        if (frameForComponent(component).contains(location)) return component;
    }
    return -1;
}

// Touches

std::shared_ptr<Touch> PickerView::dragIn(const TouchSet& touches) const {
    const auto touch = drag_.touch.lock();
    return touch && std::find(touches.begin(), touches.end(), touch) != touches.end() ? touch : nullptr;
}

void PickerView::touchesBegan(const TouchSet& touches, const Event&) {
    // One finger drags at a time; further touches are ignored until that one ends, is cancelled or
    // no longer exists.
    if (!drag_.touch.expired() || touches.empty()) return;
    const Point location = touches.front()->locationInView(this);
    const int component = componentAt(location);
    if (component < 0 || numberOfRowsInComponent(component) == 0) return;
    drag_ = {touches.front(), component, selectedRowInComponent(component), location.y, 0, false};
}

void PickerView::touchesMoved(const TouchSet& touches, const Event&) {
    const auto touch = dragIn(touches);
    if (!touch) return;
    const double dy = touch->locationInView(this).y - drag_.startY;
    // Stays set once the finger has gone far enough, so coming back to the start still ends as a
    // drag and not as a tap.
    if (std::abs(dy) > kDragDistance) drag_.moved = true;
    // The offset is measured from the start of the touch and stops at the wheel's ends. With rows
    // 32 high and a start on row 2, moving 80 down gives -2.5, held at -2, which is row 0.
    const int lastRow = numberOfRowsInComponent(drag_.component) - 1;
    // Dragging the wheel down brings earlier rows into the band.
    drag_.rowOffset = std::clamp(-dy / rowHeightForComponent(drag_.component), -static_cast<double>(drag_.startRow),
                                 static_cast<double>(lastRow - drag_.startRow));
    setNeedsDisplay();
}

void PickerView::touchesEnded(const TouchSet& touches, const Event&) {
    const auto touch = dragIn(touches);
    if (!touch) return;
    // The drag is cleared before choose runs, so the delegate sees the wheel at rest, without the
    // offset added to the new row.
    const Drag finished = drag_;
    drag_ = {};
    setNeedsDisplay();
    // Halves round away from zero: an offset of 1.5 moves two rows, 1.4 one.
    int row = finished.startRow + static_cast<int>(std::lround(finished.rowOffset));
    if (!finished.moved) {
        // A tap counts rows from the middle of the view: 40 below it with rows 32 high is 1.25, so
        // the next row. Less than half a row away rounds to 0 and changes nothing.
        const double fromBand = touch->locationInView(this).y - bounds().midY();
        row = finished.startRow + static_cast<int>(std::lround(fromBand / rowHeightForComponent(finished.component)));
    }
    // A tap past the first or last row is dropped rather than moved to the nearest one, and ending
    // on the starting row tells the delegate nothing.
    if (row < 0 || row >= numberOfRowsInComponent(finished.component) || row == finished.startRow) return;
    choose(row, finished.component);
}

void PickerView::touchesCancelled(const TouchSet&, const Event&) {
    // The chosen row was not touched during the drag, so dropping the offset puts the wheel back
    // where it started.
    drag_ = {};
    setNeedsDisplay();
}

void PickerView::choose(int row, int component) {
    // Stored first, so a delegate that asks for the selected row gets the new one.
    selectRow(row, component);
    if (const auto delegate = this->delegate()) delegate->didSelectRow(*this, row, component);
}

// Drawing

AttributedString PickerView::titleFor(int row, int component, double distanceFromBand) {
    const auto delegate = this->delegate();
    if (!delegate) return {};
    const double alpha = std::max(kFaintestRow, 1 - std::abs(distanceFromBand) * kFadePerRow);
    const TextStyle style{Font::system(kFontSize), textColor_.withAlpha(alpha)};
    if (auto attributed = delegate->attributedTitleForRow(*this, row, component)) return style.applyTo(*attributed);
    return style.applyTo(AttributedString(delegate->titleForRow(*this, row, component).value_or(std::string())));
}

std::vector<PickerView::RowPlace> PickerView::rowPlaces(int component) {
    const Rect column = frameForComponent(component);
    const double rowHeight = rowHeightForComponent(component);
    const int rows = numberOfRowsInComponent(component);
    // The row position at the middle of the view, with a fraction during a drag: row 3 dragged
    // half a row on is 3.5.
    const double shown = selectedRowInComponent(component) +
                         (component == drag_.component && !drag_.touch.expired() ? drag_.rowOffset : 0);
    // Rows from the top of the view to its bottom.
    const int first = std::max(0, static_cast<int>(std::floor(shown - column.height() / 2 / rowHeight)) - 1);
    // At the default sizes half the view is 108 / 32 = 3.375 rows, so with row 10 chosen this
    // spans rows 5 to 15, as far as they exist. An empty wheel has a last row of -1, and the loop
    // does not run.
    const int last = std::min(rows - 1, static_cast<int>(std::ceil(shown + column.height() / 2 / rowHeight)) + 1);
    std::vector<RowPlace> places;
    for (int row = first; row <= last; ++row) {
        const double distance = row - shown;
        // With the middle at 108 and rows 32 high, the chosen row starts at 92 and the next at
        // 124.
        const double top = bounds().midY() + distance * rowHeight - rowHeight / 2;
        places.push_back({row, distance, {column.x(), top, column.width(), rowHeight}});
    }
    return places;
}

void PickerView::drawComponent(GraphicsContext& context, int component) {
    for (const RowPlace& place : rowPlaces(component)) {
        const TextLayout title = rowTitleLayout(titleFor(place.row, component, place.distanceFromBand), place.frame);
        const Size size = title.size();
        const Rect& frame = place.frame;
        title.draw(context.cairo(),
                   {frame.x() + (frame.width() - size.width) / 2, frame.y() + (frame.height() - size.height) / 2});
    }
}

std::vector<PickerView::ShownRow> PickerView::shownRows() {
    std::vector<ShownRow> shown;
    for (int component = 0; component < numberOfComponents(); ++component) {
        for (const RowPlace& place : rowPlaces(component)) {
            // Built from the same places, titles and layout as drawComponent, so the two must
            // change together. The title is given whole even when it is drawn with an ellipsis.
            const AttributedString title = titleFor(place.row, component, place.distanceFromBand);
            shown.push_back({component, place.row, title.string(), place.frame,
                             rowTitleLayout(title, place.frame).isTruncated()});
        }
    }
    return shown;
}

void PickerView::setSelectionBand(std::optional<SelectionBand> band) {
    if (band == selectionBand_) return;
    selectionBand_ = std::move(band);
    setNeedsDisplay();
}

void PickerView::draw(GraphicsContext& context, const Rect&) {
    const Rect band = selectionBandFrame();
    // The filled band has to be painted before the titles to lie under them; the two lines come
    // after the wheels instead.
    if (selectionBand_) {
        context.setFillColor(selectionBand_->color);
        context.fill(BezierPath::roundedRect(band, selectionBand_->cornerRadius));
    }
    for (int component = 0; component < numberOfComponents(); ++component) drawComponent(context, component);
    if (selectionBand_) return;
    context.setFillColor(SystemColor::lightGray());
    context.fillRect({band.x(), band.y(), band.width(), kBandLineWidth});
    // Both lines lie inside the band: for one from 92 to 124 they start at 92 and 123.5.
    context.fillRect({band.x(), band.maxY() - kBandLineWidth, band.width(), kBandLineWidth});
}

}  // namespace ui
