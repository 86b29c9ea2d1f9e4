#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

namespace ui {

// The standard marks at the trailing edge of a table cell.
enum class TableViewCellAccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };

// Draws one of the standard accessories: a chevron, a checkmark, an
// information mark in a circle, or the mark followed by a chevron.
class TableViewCellAccessoryView : public View {
public:
    explicit TableViewCellAccessoryView(TableViewCellAccessoryType type);

    TableViewCellAccessoryType type() const { return type_; }
    // The mark's size for its type.
    Size sizeThatFits(Size size) const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    void drawChevron(GraphicsContext& context, double x) const;
    void drawCheckmark(GraphicsContext& context) const;
    void drawInfoMark(GraphicsContext& context) const;

    TableViewCellAccessoryType type_;
};

}  // namespace ui
