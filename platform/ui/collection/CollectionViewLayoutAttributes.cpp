#include "ui/collection/CollectionViewLayoutAttributes.h"

#include <utility>

namespace ui {

CollectionViewLayoutAttributes::CollectionViewLayoutAttributes(std::optional<std::string> kind,
                                                               const IndexPath& indexPath)
    : kind_(std::move(kind)), indexPath_(indexPath) {}

CollectionViewLayoutAttributes CollectionViewLayoutAttributes::forCell(const IndexPath& indexPath) {
    return CollectionViewLayoutAttributes(std::nullopt, indexPath);
}

CollectionViewLayoutAttributes CollectionViewLayoutAttributes::forSupplementaryView(const std::string& kind,
                                                                                    const IndexPath& indexPath) {
    return CollectionViewLayoutAttributes(kind, indexPath);
}

Rect CollectionViewLayoutAttributes::frame() const {
    return {center_.x - size_.width / 2, center_.y - size_.height / 2, size_.width, size_.height};
}

void CollectionViewLayoutAttributes::setFrame(const Rect& frame) {
    size_ = frame.size;
    center_ = frame.center();
}

bool CollectionViewLayoutAttributes::isSameElement(const CollectionViewLayoutAttributes& other) const {
    return kind_ == other.kind_ && indexPath_ == other.indexPath_;
}

}  // namespace ui
