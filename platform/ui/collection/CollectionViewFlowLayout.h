#pragma once

#include "ui/collection/CollectionViewLayout.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace ui {

class CollectionViewDelegateFlowLayout;

// Places items in lines, section after section: a vertical layout fills rows
// from left to right and stacks them downwards; a horizontal one fills
// columns from top to bottom and lines them up to the right. Each section
// may have a header before and a footer after it, which span the
// collection's width (vertical) or height (horizontal).
//
// Sizes and spacings come from the layout's properties unless the
// collection view's delegate is a CollectionViewDelegateFlowLayout that
// answers them per item or section. With an estimatedItemSize, every item
// starts at that size and takes the size its cell measures for itself once
// it shows (delegate sizes are then not asked).
//
// Within a line items sit centred across it. Along it, a line followed by
// another one is justified: its first item at the leading inset, its last at
// the trailing one. The last line of a section starts at the leading inset,
// spaced as the line above it (so grid columns line up). A line holding a
// single item centres it, unless the item ends a section below lines of
// several items, where it takes the first column.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    static constexpr const char* kElementKindSectionHeader = "CollectionElementKindSectionHeader";
    static constexpr const char* kElementKindSectionFooter = "CollectionElementKindSectionFooter";
    // Pinned headers show above the items they pass over.
    static constexpr int kPinnedHeaderZIndex = 1024;

    ScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(ScrollDirection direction);
    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size);
    // A zero size (the default) turns self-sizing off.
    Size estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(Size size);
    // Between lines, and between items of a line (at least).
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    // Around the items of each section, inside its header and footer.
    EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& inset);
    // Only the length along the scroll direction counts (height for
    // vertical, width for horizontal); 0 means no header or footer.
    Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size);
    Size footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(Size size);
    // A section's header stays at the top (leading edge) of what shows while
    // its section passes under it.
    bool sectionHeadersPinToVisibleBounds() const { return sectionHeadersPinToVisibleBounds_; }
    void setSectionHeadersPinToVisibleBounds(bool pin);

    void prepareLayout() override;
    Size collectionViewContentSize() const override;
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const IndexPath& indexPath) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& indexPath) const override;
    // Lines depend on the length across the scroll direction only.
    bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const override;
    bool shouldInvalidateLayoutForPreferredLayoutAttributes(
        const CollectionViewLayoutAttributes& preferred,
        const CollectionViewLayoutAttributes& original) const override;
    void invalidateLayoutForPreferredLayoutAttributes(const CollectionViewLayoutAttributes& preferred) override;
    void prepareForCollectionViewUpdates(const std::vector<CollectionViewUpdateItem>& updateItems) override;
    void invalidateLayoutForReloadedData() override;

private:
    // Everything below is kept as if the layout were vertical: a horizontal
    // layout swaps x with y (and widths with heights) going in and out.
    struct Metrics {
        EdgeInsets inset;
        double lineSpacing = 0;
        double interitemSpacing = 0;
        double headerLength = 0;
        double footerLength = 0;
    };
    struct Line {
        int firstItem = 0;
        int itemCount = 0;
        double top = 0;
        double bottom = 0;
    };
    struct Section {
        double top = 0;
        // Where the items and their insets end and the footer begins.
        double bodyBottom = 0;
        double bottom = 0;
        Rect header;
        Rect footer;
        std::vector<Rect> items;
        std::vector<Line> lines;
    };

    bool isHorizontal() const { return scrollDirection_ == ScrollDirection::horizontal; }
    // Swaps the axes of a horizontal layout; its own inverse.
    Rect oriented(const Rect& rect) const;
    Size oriented(Size size) const;
    EdgeInsets oriented(const EdgeInsets& insets) const;

    Metrics metricsForSection(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, int section);
    Size sizeForItem(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, const IndexPath& indexPath);
    // Lays out a section starting at top; answers where it ends.
    double layOutSection(CollectionView& view, CollectionViewDelegateFlowLayout* delegate, int sectionIndex,
                         double top);
    void layOutItems(Section& section, const std::vector<Size>& sizes, const Metrics& metrics, double top);
    void placeLine(Section& section, const Line& line, const std::vector<Size>& sizes, double left,
                   double available, std::optional<double> spacing, bool centred);

    // The header's frame (laid-out coordinates), pinned when asked to be.
    Rect headerFrame(const Section& section) const;
    // The top of what shows, in laid-out coordinates.
    double visibleTop() const;
    CollectionViewLayoutAttributes cellAttributes(const Section& section, int sectionIndex, int item) const;
    CollectionViewLayoutAttributes headerAttributes(const Section& section, int sectionIndex) const;
    CollectionViewLayoutAttributes footerAttributes(const Section& section, int sectionIndex) const;
    void setNeedsLayoutIfChanged(bool changed);

    ScrollDirection scrollDirection_ = ScrollDirection::vertical;
    Size itemSize_{50, 50};
    Size estimatedItemSize_;
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    Size headerReferenceSize_;
    Size footerReferenceSize_;
    bool sectionHeadersPinToVisibleBounds_ = false;

    // What prepareLayout worked out.
    std::vector<Section> sections_;
    double crossLength_ = 0;
    double contentLength_ = 0;
    // Sizes that cells measured for themselves.
    std::unordered_map<IndexPath, Size> measuredSizes_;
};

}  // namespace ui
