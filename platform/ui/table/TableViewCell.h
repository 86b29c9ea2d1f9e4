#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/table/TableViewCellAccessoryView.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class ImageView;
class Label;

// The standard layouts of a cell's text: one label (with an optional image
// before it); a label with the detail on the right; a small right-aligned
// label before the detail; a label with the detail under it.
enum class TableViewCellStyle { standard, value1, value2, subtitle };

// How a selected cell shows it: not at all, or with a grey background (blue
// is grey too, as on the phone).
enum class TableViewCellSelectionStyle { none, blue, gray, standard };

// A row of a table. Cells are made by the table's registered factories (or
// by the data source), shown while their row is on screen and then kept for
// reuse under their reuse identifier: prepareForReuse runs before a kept
// cell is handed out again.
//
// Custom content goes into contentView, which leaves room for the accessory
// at the trailing edge. For rows of automatic height the table asks
// sizeThatFits with the row's width; the base answers with the height the
// constraints of the content view's subviews give it (a chain from its top
// to its bottom), the height the standard labels need, the larger of the two
// when both are there, and otherwise the cell's current height (44 for a new
// cell); a cell laid out by hand overrides sizeThatFits.
class TableViewCell : public View {
public:
    static constexpr double kDefaultHeight = 44;
    // Space between the cell's edges (and the image) and its texts.
    static constexpr double kMargin = 16;

    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::standard, std::string reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    TableViewCellStyle style() const { return style_; }

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    // The standard pieces, made on first use. The standard style has no
    // detail label: there it answers null.
    const std::shared_ptr<Label>& textLabel();
    const std::shared_ptr<Label>& detailTextLabel();
    const std::shared_ptr<ImageView>& imageView();

    // Behind the content, and instead of it while selected or highlighted.
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    // Made on first use in the selection style's colour, unless set.
    const std::shared_ptr<View>& selectedBackgroundView();
    void setSelectedBackgroundView(std::shared_ptr<View> view);
    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style);

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    // A view of the screen's own at the trailing edge; wins over the type.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);

    // The separator's insets for this cell; unset, the table's apply.
    const std::optional<EdgeInsets>& separatorInset() const { return separatorInset_; }
    void setSeparatorInset(std::optional<EdgeInsets> inset);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { setSelected(selected, false); }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    virtual void setHighlighted(bool highlighted, bool animated);

    // Called before the table hands the cell out again: the base clears the
    // selection and highlight; subclasses reset what they show (and call the
    // base).
    virtual void prepareForReuse();

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

    // The line under the row, set by the table: whether it shows, where
    // (insets from the cell's left and right edges) and in what colour.
    void setSeparator(bool visible, const EdgeInsets& inset, const Color& color);
    const std::shared_ptr<View>& separatorView() const { return separatorView_; }

private:
    // Where the content ends and the accessory begins.
    double contentWidth() const;
    void layoutAccessory();
    void layoutStandardContent();
    void updateSelectionAppearance(bool animated);
    bool showsSelection() const;
    // The height the standard labels need at width, or 0 without them.
    double standardContentHeight(double width) const;
    double textStartX() const;

    std::string reuseIdentifier_;
    TableViewCellStyle style_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::standard;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::none;
    std::shared_ptr<View> accessoryView_;
    // The view drawn for accessoryType, when no accessoryView is set.
    std::shared_ptr<View> standardAccessoryView_;
    std::optional<EdgeInsets> separatorInset_;
    std::shared_ptr<View> separatorView_;
    EdgeInsets separatorLineInset_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
