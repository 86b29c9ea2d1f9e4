#pragma once

#include "ui/collection/CollectionReusableView.h"

#include <memory>

namespace ui {

// The view of one item. Subclasses put their views into contentView, which
// fills the cell. An optional backgroundView lies under the content, and an
// optional selectedBackgroundView over that while the cell is selected or
// highlighted. The collection view sets selected and highlighted as a person
// touches items; subclasses that restyle themselves override the setters
// and call the base.
//
// Items of estimated size measure their cells by sizeThatFits, which
// answers with the size the constraints of the content view's subviews give
// it, as close to the estimate as they allow (a cell that pins its own width
// gets that width and the height of its chain), and otherwise the cell's
// current size.
class CollectionViewCell : public CollectionReusableView {
public:
    CollectionViewCell();
    explicit CollectionViewCell(const Rect& frame);

    const std::shared_ptr<View>& contentView();
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    // A reused cell is neither selected nor highlighted until the collection
    // view says so.
    void prepareForReuse() override;
    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

private:
    // A view under construction cannot be anyone's superview yet; the views
    // join on first use or layout after that.
    void attachViews();
    void updateSelectedBackground();

    std::shared_ptr<View> contentView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    bool viewsAttached_ = false;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
