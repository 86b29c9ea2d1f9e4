/*
 * Answers self-sizing by copying the estimated attributes and replacing only their size with what
 * sizeThatFits returns.
 */
#include "ui/collection/CollectionReusableView.h"

namespace ui {

CollectionViewLayoutAttributes CollectionReusableView::preferredLayoutAttributesFittingAttributes(
    const CollectionViewLayoutAttributes& attributes) {
    CollectionViewLayoutAttributes preferred = attributes;
    preferred.setSize(sizeThatFits(attributes.size()));
    return preferred;
}

}  // namespace ui
