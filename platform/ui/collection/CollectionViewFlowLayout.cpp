/*
 * Arranges items in lines, section by section, and answers frame queries from the stored result.
 * prepareLayout passes a running top through layOutSection, which collects metrics and sizes, has
 * layOutItems break them into lines, and appends a record to sections_. This arithmetic is written
 * for vertical scrolling; oriented swaps the axes on the way in and out, so horizontal scrolling
 * shares it. Sizes reported by cells are kept in measuredSizes_ between passes and feed the next
 * one. Queries read the stored records, and pinned headers also the current scroll position.
 */
#include "ui/collection/CollectionViewFlowLayout.h"

#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewDelegateFlowLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Room for rounding when items are sized to fill a line exactly, as in
// (width - insets - gaps) / columns.
constexpr double kFitTolerance = 1e-6;

Size nonNegative(Size size) { return {std::max(0.0, size.width), std::max(0.0, size.height)}; }

}  // namespace

// Properties

void CollectionViewFlowLayout::setNeedsLayoutIfChanged(bool changed) {
    if (changed) invalidateLayout();
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction) {
    // exchange stores the new value and returns the old one, so setting an equal value causes no
    // new layout. The setters below follow the same pattern.
    setNeedsLayoutIfChanged(std::exchange(scrollDirection_, direction) != direction);
}

void CollectionViewFlowLayout::setItemSize(Size size) {
    // The clamped size is compared, not the raw argument. Otherwise setting (-5, 10) again, stored
    // as (0, 10), would invalidate the layout each time.
    setNeedsLayoutIfChanged(std::exchange(itemSize_, nonNegative(size)) != nonNegative(size));
}

void CollectionViewFlowLayout::setEstimatedItemSize(Size size) {
    setNeedsLayoutIfChanged(std::exchange(estimatedItemSize_, nonNegative(size)) != nonNegative(size));
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    setNeedsLayoutIfChanged(std::exchange(minimumLineSpacing_, spacing) != spacing);
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    setNeedsLayoutIfChanged(std::exchange(minimumInteritemSpacing_, spacing) != spacing);
}

void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& inset) {
    setNeedsLayoutIfChanged(std::exchange(sectionInset_, inset) != inset);
}

void CollectionViewFlowLayout::setHeaderReferenceSize(Size size) {
    setNeedsLayoutIfChanged(std::exchange(headerReferenceSize_, nonNegative(size)) != nonNegative(size));
}

void CollectionViewFlowLayout::setFooterReferenceSize(Size size) {
    setNeedsLayoutIfChanged(std::exchange(footerReferenceSize_, nonNegative(size)) != nonNegative(size));
}

void CollectionViewFlowLayout::setSectionHeadersPinToVisibleBounds(bool pin) {
    // Pinned frames are worked out as they are asked for; the collection
    // view only has to place its headers again.
    if (std::exchange(sectionHeadersPinToVisibleBounds_, pin) == pin) return;
    if (auto view = collectionView()) view->setNeedsLayout();
}

// Orientation

Rect CollectionViewFlowLayout::oriented(const Rect& rect) const {
    // Swapping twice gives back the original, so the same call converts in both directions: (10,
    // 200, 50, 80) becomes (200, 10, 80, 50) and returns.
    return isHorizontal() ? Rect(rect.y(), rect.x(), rect.height(), rect.width()) : rect;
}

Size CollectionViewFlowLayout::oriented(Size size) const {
    return isHorizontal() ? Size{size.height, size.width} : size;
}

EdgeInsets CollectionViewFlowLayout::oriented(const EdgeInsets& insets) const {
    // Left takes the role of top and right that of bottom, so top is the inset met first along the
    // scroll.
    return isHorizontal() ? EdgeInsets{insets.left, insets.top, insets.right, insets.bottom} : insets;
}

// Preparing

void CollectionViewFlowLayout::prepareLayout() {
    // Cleared before the early return, so a layout without a collection view answers with no
    // elements and a zero size rather than old frames.
    sections_.clear();
    crossLength_ = 0;
    contentLength_ = 0;
    auto view = collectionView();
    if (!view) return;

    const Size viewport = oriented(view->bounds().size);
    const EdgeInsets contentInset = oriented(view->adjustedContentInset());
    // The room across the scroll direction: a width of 375 with insets of 10 on each side leaves
    // 355. shouldInvalidateLayoutForBoundsChange repeats this formula, and the two must stay in
    // step.
    crossLength_ = std::max(0.0, viewport.width - contentInset.left - contentInset.right);

    // Null when the delegate is of another kind; the layout's own values apply then. The shared
    // pointer is held through the loop, keeping the raw pointer passed below valid.
    auto delegate = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(view->delegate());
    const int sectionCount = view->numberOfSections();
    sections_.reserve(static_cast<std::size_t>(sectionCount));
    double top = 0;
    for (int section = 0; section < sectionCount; ++section) {
        top = layOutSection(*view, delegate.get(), section, top);
    }
    contentLength_ = top;
}

CollectionViewFlowLayout::Metrics CollectionViewFlowLayout::metricsForSection(
    CollectionView& view, CollectionViewDelegateFlowLayout* delegate, int section) {
    Metrics metrics;
    metrics.inset = sectionInset_;
    metrics.lineSpacing = minimumLineSpacing_;
    metrics.interitemSpacing = minimumInteritemSpacing_;
    Size header = headerReferenceSize_;
    Size footer = footerReferenceSize_;
    if (delegate) {
        metrics.inset = delegate->insetForSectionAtIndex(view, *this, section).value_or(metrics.inset);
        metrics.lineSpacing =
            delegate->minimumLineSpacingForSectionAtIndex(view, *this, section).value_or(metrics.lineSpacing);
        metrics.interitemSpacing = delegate->minimumInteritemSpacingForSectionAtIndex(view, *this, section)
                                       .value_or(metrics.interitemSpacing);
        header = delegate->referenceSizeForHeaderInSection(view, *this, section).value_or(header);
        footer = delegate->referenceSizeForFooterInSection(view, *this, section).value_or(footer);
    }
    // Turned only after merging, since the layout's values and the delegate's answers both use the
    // view's axes.
    metrics.inset = oriented(metrics.inset);
    // Just the length along the scroll is kept, as headers and footers span crossLength_. A
    // reference size of 50 by 30 gives 30 when vertical and 50 when horizontal.
    metrics.headerLength = std::max(0.0, oriented(header).height);
    metrics.footerLength = std::max(0.0, oriented(footer).height);
    return metrics;
}

Size CollectionViewFlowLayout::sizeForItem(CollectionView& view, CollectionViewDelegateFlowLayout* delegate,
                                           const IndexPath& indexPath) {
    // One nonzero side is enough to switch to estimates. From then on neither the delegate nor
    // itemSize_ is consulted, and each measured size replaces the estimate for its own item.
    if (estimatedItemSize_ != Size{}) {
        const auto measured = measuredSizes_.find(indexPath);
        return measured != measuredSizes_.end() ? measured->second : estimatedItemSize_;
    }
    if (delegate) {
        if (auto size = delegate->sizeForItemAtIndexPath(view, *this, indexPath)) return nonNegative(*size);
    }
    return itemSize_;
}

double CollectionViewFlowLayout::layOutSection(CollectionView& view, CollectionViewDelegateFlowLayout* delegate,
                                               int sectionIndex, double top) {
    const Metrics metrics = metricsForSection(view, delegate, sectionIndex);
    Section section;
    section.top = top;
    if (metrics.headerLength > 0) {
        section.header = Rect(0, top, crossLength_, metrics.headerLength);
        top += metrics.headerLength;
    }

    const int itemCount = view.numberOfItemsInSection(sectionIndex);
    std::vector<Size> sizes;
    // A negative count would become a huge size_t in the cast; it reserves nothing here and the
    // loop below does not run.
    sizes.reserve(static_cast<std::size_t>(std::max(0, itemCount)));
    for (int item = 0; item < itemCount; ++item) {
        sizes.push_back(oriented(sizeForItem(view, delegate, IndexPath::forItem(item, sectionIndex))));
    }
    top += metrics.inset.top;
    layOutItems(section, sizes, metrics, top);
    // The last line's bottom is used because layOutItems adds line spacing only to its own running
    // top. A section without items still takes up both insets.
    top = (section.lines.empty() ? top : section.lines.back().bottom) + metrics.inset.bottom;
    // Recorded before the footer is added, because a pinned header has to stop above the footer.
    section.bodyBottom = top;

    if (metrics.footerLength > 0) {
        section.footer = Rect(0, top, crossLength_, metrics.footerLength);
        top += metrics.footerLength;
    }
    section.bottom = top;
    sections_.push_back(std::move(section));
    return top;
}

// Fills lines greedily, then spreads each over the available width. With 330 available, a minimum
// gap of 10 and five items 100 wide, three fit (320) and a fourth would need 430. The first line's
// gap becomes (330 - 300) / 2 = 15, and the last line's two items reuse 15, so they sit under the
// first two columns.
void CollectionViewFlowLayout::layOutItems(Section& section, const std::vector<Size>& sizes, const Metrics& metrics,
                                           double top) {
    const double left = metrics.inset.left;
    const double available = std::max(0.0, crossLength_ - metrics.inset.left - metrics.inset.right);
    const int count = static_cast<int>(sizes.size());
    section.items.assign(sizes.size(), Rect());

    // The spacing of the line above, when it held several items.
    std::optional<double> spacingAbove;
    for (int first = 0; first < count;) {
        // The first item is taken without a width check, so an item wider than the line gets one
        // to itself and the outer loop moves on each time.
        Line line{first, 1, top, top};
        double used = sizes[static_cast<std::size_t>(first)].width;
        while (first + line.itemCount < count) {
            const double next = sizes[static_cast<std::size_t>(first + line.itemCount)].width;
            if (used + metrics.interitemSpacing + next > available + kFitTolerance) break;
            used += metrics.interitemSpacing + next;
            ++line.itemCount;
        }
        double thickness = 0;
        for (int i = first; i < first + line.itemCount; ++i) {
            thickness = std::max(thickness, sizes[static_cast<std::size_t>(i)].height);
        }
        line.bottom = top + thickness;

        const bool last = first + line.itemCount == count;
        // A lone item is centred, except when it ends the section under a line of several; there
        // it starts at the left, in line with the first column.
        const bool centred = line.itemCount == 1 && !(last && spacingAbove);
        std::optional<double> spacing;
        if (line.itemCount > 1) {
            // used less its gaps is the sum of the item widths; what remains is shared between the
            // gaps. Since the items fitted with the minimum gap, this is no smaller than that,
            // apart from the rounding tolerance.
            const double justified = (available - (used - metrics.interitemSpacing * (line.itemCount - 1))) /
                                     (line.itemCount - 1);
            // The last line is not stretched: it copies the gap above, or the minimum if there is
            // none, capped at the justified gap so that wider items still fit.
            spacing = last ? std::min(spacingAbove.value_or(metrics.interitemSpacing), justified) : justified;
        }
        placeLine(section, line, sizes, left, available, spacing, centred);
        // Empty after a line of one item, so only the line directly above can lend its gap.
        spacingAbove = spacing;

        section.lines.push_back(line);
        top = line.bottom + metrics.lineSpacing;
        first += line.itemCount;
    }
}

void CollectionViewFlowLayout::placeLine(Section& section, const Line& line, const std::vector<Size>& sizes,
                                         double left, double available, std::optional<double> spacing,
                                         bool centred) {
    const double thickness = line.bottom - line.top;
    double x = left;
    // Clamped at 0, so an item wider than the line starts at the left edge instead of sticking out
    // on both sides.
    if (centred) x += std::max(0.0, (available - sizes[static_cast<std::size_t>(line.firstItem)].width) / 2);
    for (int i = line.firstItem; i < line.firstItem + line.itemCount; ++i) {
        const Size size = sizes[static_cast<std::size_t>(i)];
        // Centred within the line's thickness: an item 60 high in a line from 50 to 150 starts at
        // 70.
        section.items[static_cast<std::size_t>(i)] =
            Rect(x, line.top + (thickness - size.height) / 2, size.width, size.height);
        x += size.width + spacing.value_or(0);
    }
}

// Answers

Size CollectionViewFlowLayout::collectionViewContentSize() const {
    return oriented(Size{crossLength_, contentLength_});
}

double CollectionViewFlowLayout::visibleTop() const {
    auto view = collectionView();
    if (!view) return 0;
    // The origin of the bounds is the scroll offset, and the inset covers the start of it. An
    // offset of 300 with an inset of 64 gives 364.
    return oriented(view->bounds()).y() + oriented(view->adjustedContentInset()).top;
}

Rect CollectionViewFlowLayout::headerFrame(const Section& section) const {
    Rect frame = section.header;
    if (!sectionHeadersPinToVisibleBounds_) return frame;
    const double lowest = section.bodyBottom - frame.height();
    // Follows the visible top but stays within its section. For a header 40 high resting at 100
    // with bodyBottom 500, a visible top of 50 gives 100, 300 gives 300, and 480 gives 460, where
    // the section's end pushes it away.
    frame.origin.y = std::max(frame.y(), std::min(visibleTop(), lowest));
    return frame;
}

CollectionViewLayoutAttributes CollectionViewFlowLayout::cellAttributes(const Section& section, int sectionIndex,
                                                                        int item) const {
    auto attributes = CollectionViewLayoutAttributes::forCell(IndexPath::forItem(item, sectionIndex));
    attributes.setFrame(oriented(section.items[static_cast<std::size_t>(item)]));
    return attributes;
}

CollectionViewLayoutAttributes CollectionViewFlowLayout::headerAttributes(const Section& section,
                                                                          int sectionIndex) const {
    // A section's header and footer are identified by item 0 of that section.
    auto attributes = CollectionViewLayoutAttributes::forSupplementaryView(kElementKindSectionHeader,
                                                                           IndexPath::forItem(0, sectionIndex));
    attributes.setFrame(oriented(headerFrame(section)));
    // Applies to every header while pinning is on, stuck or not, so that cells scrolling past pass
    // beneath it.
    if (sectionHeadersPinToVisibleBounds_) attributes.setZIndex(kPinnedHeaderZIndex);
    return attributes;
}

CollectionViewLayoutAttributes CollectionViewFlowLayout::footerAttributes(const Section& section,
                                                                          int sectionIndex) const {
    auto attributes = CollectionViewLayoutAttributes::forSupplementaryView(kElementKindSectionFooter,
                                                                           IndexPath::forItem(0, sectionIndex));
    attributes.setFrame(oriented(section.footer));
    return attributes;
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributes> result;
    const Rect area = oriented(rect);
    // Sections are in order down the content: skip those that end above.
    auto section = std::partition_point(sections_.begin(), sections_.end(),
                                        [&](const Section& s) { return s.bottom <= area.minY(); });
    // A pinned header stays between its section's top and bodyBottom, so this range of sections
    // also finds the headers that have moved.
    for (; section != sections_.end() && section->top < area.maxY(); ++section) {
        const int sectionIndex = static_cast<int>(section - sections_.begin());
        // Tests the pinned frame: in a long section the resting frame may be far above the area
        // while the header still shows.
        if (!section->header.isEmpty() && headerFrame(*section).intersects(area)) {
            result.push_back(headerAttributes(*section, sectionIndex));
        }
        // The binary search relies on lines being stored in order down the section. Items are
        // still tested one by one, since a short item may miss an area that its line touches.
        auto line = std::partition_point(section->lines.begin(), section->lines.end(),
                                         [&](const Line& l) { return l.bottom <= area.minY(); });
        for (; line != section->lines.end() && line->top < area.maxY(); ++line) {
            for (int item = line->firstItem; item < line->firstItem + line->itemCount; ++item) {
                if (section->items[static_cast<std::size_t>(item)].intersects(area)) {
                    result.push_back(cellAttributes(*section, sectionIndex, item));
                }
            }
        }
        if (!section->footer.isEmpty() && section->footer.intersects(area)) {
            result.push_back(footerAttributes(*section, sectionIndex));
        }
    }
    return result;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) const {
    // sections_ is empty until a layout has been prepared, so any path gets an empty answer then.
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size())) return std::nullopt;
    const Section& section = sections_[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(section.items.size())) return std::nullopt;
    return cellAttributes(section, indexPath.section, indexPath.item());
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size())) return std::nullopt;
    const Section& section = sections_[static_cast<std::size_t>(indexPath.section)];
    // A header of zero length was left as an empty Rect, which counts as having none.
    if (kind == kElementKindSectionHeader && !section.header.isEmpty()) {
        return headerAttributes(section, indexPath.section);
    }
    if (kind == kElementKindSectionFooter && !section.footer.isEmpty()) {
        return footerAttributes(section, indexPath.section);
    }
    return std::nullopt;
}

// Invalidation

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const {
    auto view = collectionView();
    if (!view) return false;
    const EdgeInsets inset = oriented(view->adjustedContentInset());
    // Only the length across the scroll affects line breaks, so scrolling or a change of length
    // along the scroll keeps the layout. Exact comparison works because crossLength_ came from the
    // same arithmetic.
    return std::max(0.0, oriented(newBounds.size).width - inset.left - inset.right) != crossLength_;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForPreferredLayoutAttributes(
    const CollectionViewLayoutAttributes& preferred, const CollectionViewLayoutAttributes& original) const {
    // Once a cell prefers the size it was given, this turns false and measuring it causes no
    // further layout.
    return estimatedItemSize_ != Size{} &&
           preferred.representedElementCategory() == CollectionViewLayoutAttributes::Category::cell &&
           preferred.size() != original.size();
}

void CollectionViewFlowLayout::invalidateLayoutForPreferredLayoutAttributes(
    const CollectionViewLayoutAttributes& preferred) {
    // Kept in the view's axes, like the estimate it replaces; layOutSection turns both. Storing it
    // first lets any layout prepared from here on read it.
    measuredSizes_[preferred.indexPath()] = nonNegative(preferred.size());
    CollectionViewLayout::invalidateLayoutForPreferredLayoutAttributes(preferred);
}

void CollectionViewFlowLayout::prepareForCollectionViewUpdates(
    const std::vector<CollectionViewUpdateItem>& updateItems) {
    // Items move between places in the sections an update touches and in
    // every section after it: the sizes measured there are measured again
    // as the cells show.
    int firstTouched = std::numeric_limits<int>::max();
    for (const auto& update : updateItems) {
        for (const auto& path : {update.indexPathBeforeUpdate, update.indexPathAfterUpdate}) {
            // Either path may be empty. The lower section of a move counts, so a move from section
            // 4 to 2 drops measurements from section 2 on and keeps those of 0 and 1.
            if (path) firstTouched = std::min(firstTouched, path->section);
        }
    }
    // If no update carried a path, firstTouched is still the largest int and practically nothing
    // is dropped.
    std::erase_if(measuredSizes_, [&](const auto& entry) { return entry.first.section >= firstTouched; });
}

void CollectionViewFlowLayout::invalidateLayoutForReloadedData() {
    // After a reload the same index path may stand for a different item, so a size kept under it
    // could be wrong.
    measuredSizes_.clear();
    CollectionViewLayout::invalidateLayoutForReloadedData();
}

}  // namespace ui
