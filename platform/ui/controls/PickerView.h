#pragma once

#include "ui/controls/PickerViewDataSource.h"
#include "ui/controls/PickerViewDelegate.h"
#include "ui/event/Responder.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Wheels (components) of rows side by side, each with one row chosen in the
// band across the middle; rows above and below fade out. A finger drags a
// wheel by whole rows (it settles on the nearest row when lifted) or taps a
// row above or below the band to bring it in. A choice a person makes is
// told to the delegate; rows come from the data source. Both are held weakly.
class PickerView : public View, public Responder {
public:
    static constexpr double kDefaultHeight = 216;
    static constexpr double kDefaultRowHeight = 32;
    static constexpr double kFontSize = 21;

    PickerView();
    explicit PickerView(const Rect& frame);

    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource);
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate);

    int numberOfComponents();
    int numberOfRowsInComponent(int component);
    // -1 for a wheel without rows.
    int selectedRowInComponent(int component);
    // Chooses a row from code (held within the wheel's rows); the delegate is
    // not told.
    void selectRow(int row, int component);
    // Asks the data source again; chosen rows are kept within the new rows.
    void reloadAllComponents();
    void reloadComponent(int component);

    // Where a wheel lies, and the band of chosen rows across the middle.
    Rect frameForComponent(int component);
    double rowHeightForComponent(int component);
    Rect selectionBandFrame();

    // A row as a wheel draws it now: its wheel and index, its title, and
    // where it lies in the picker's bounds (its wheel's width, a row's
    // height), partly past the bounds for a row cut at the top or bottom.
    struct ShownRow {
        int component = 0;
        int row = 0;
        std::string title;
        Rect frame;
        // The title is wider than its wheel and ends in an ellipsis.
        bool titleTruncated = false;
    };
    // The rows drawn, wheel after wheel and top to bottom, where they are
    // now (under a dragging finger too). A tap on one's middle brings it
    // into the band.
    std::vector<ShownRow> shownRows();

    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);

    // The band drawn behind the chosen rows: without one, a thin line above
    // and below it; with one, a filled band with rounded corners in its
    // place, under the rows' titles.
    struct SelectionBand {
        Color color;
        double cornerRadius = 0;
        bool operator==(const SelectionBand&) const = default;
    };
    const std::optional<SelectionBand>& selectionBand() const { return selectionBand_; }
    void setSelectionBand(std::optional<SelectionBand> band);

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;

    Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kDefaultHeight}; }
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    struct Drag {
        // Held weakly: a touch holds its view, and the picker must not keep itself.
        std::weak_ptr<Touch> touch;
        int component = -1;
        int startRow = 0;
        double startY = 0;
        double rowOffset = 0;  // rows moved, positive towards later rows
        bool moved = false;
    };

    // The dragging touch, when it is among touches.
    std::shared_ptr<Touch> dragIn(const TouchSet& touches) const;
    // A row of a wheel drawn now, distanceFromBand rows from the band.
    struct RowPlace {
        int row = 0;
        double distanceFromBand = 0;
        Rect frame;
    };

    int componentAt(Point location);
    void choose(int row, int component);
    // The rows that reach into the view, and one beyond each end.
    std::vector<RowPlace> rowPlaces(int component);
    void drawComponent(GraphicsContext& context, int component);
    AttributedString titleFor(int row, int component, double distanceFromBand);

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    std::vector<int> selectedRows_;
    Color textColor_ = Color::black();
    std::optional<SelectionBand> selectionBand_;
    Drag drag_;
};

}  // namespace ui
