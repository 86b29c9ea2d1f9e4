#pragma once

#include "ui/scroll/IndexPath.h"
#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Geometry.h"

#include <optional>
#include <string>

namespace ui {

// Where and how one element of a collection view shows: a cell (an item of
// the data source) or a supplementary view of some kind (a section header or
// footer). Geometry is kept as center and size, in the collection view's
// content coordinates; frame is the rectangle they make, before transform.
class CollectionViewLayoutAttributes {
public:
    enum class Category { cell, supplementaryView };

    static CollectionViewLayoutAttributes forCell(const IndexPath& indexPath);
    static CollectionViewLayoutAttributes forSupplementaryView(const std::string& kind, const IndexPath& indexPath);

    Category representedElementCategory() const { return kind_ ? Category::supplementaryView : Category::cell; }
    // The kind of a supplementary view; none for a cell.
    const std::optional<std::string>& representedElementKind() const { return kind_; }
    const IndexPath& indexPath() const { return indexPath_; }
    void setIndexPath(const IndexPath& indexPath) { indexPath_ = indexPath; }

    Rect frame() const;
    void setFrame(const Rect& frame);
    Point center() const { return center_; }
    void setCenter(Point center) { center_ = center; }
    Size size() const { return size_; }
    // Keeps the center.
    void setSize(Size size) { size_ = size; }
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform) { transform_ = transform; }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    // Elements with a higher zIndex show above those with a lower one.
    int zIndex() const { return zIndex_; }
    void setZIndex(int zIndex) { zIndex_ = zIndex; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    // The same element: same category, kind and index path.
    bool isSameElement(const CollectionViewLayoutAttributes& other) const;

    bool operator==(const CollectionViewLayoutAttributes&) const = default;

private:
    CollectionViewLayoutAttributes(std::optional<std::string> kind, const IndexPath& indexPath);

    std::optional<std::string> kind_;
    IndexPath indexPath_;
    Point center_;
    Size size_;
    AffineTransform transform_;
    double alpha_ = 1;
    int zIndex_ = 0;
    bool hidden_ = false;
};

}  // namespace ui
