#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {

class Label;

// A section's header or footer, kept for reuse under its reuse identifier
// like a cell. Custom content goes into contentView; the standard one is a
// text label (made on first use), which the table also uses for the titles
// its data source gives. For headers of automatic height the table asks
// sizeThatFits with the table's width: the base answers with the height the
// constraints of the content view's subviews give it, or for the text label,
// and otherwise the view's current height.
class TableViewHeaderFooterView : public View {
public:
    // Space around the standard text.
    static constexpr double kHorizontalMargin = 16;
    static constexpr double kVerticalPadding = 6;

    explicit TableViewHeaderFooterView(std::string reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    const std::shared_ptr<Label>& textLabel();
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    // Called before the table hands the view out again; the base does nothing.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

private:
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<View> backgroundView_;
};

}  // namespace ui
