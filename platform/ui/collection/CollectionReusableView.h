#pragma once

#include "ui/collection/CollectionViewLayoutAttributes.h"
#include "ui/view/View.h"

#include <string>

namespace ui {

// A view a collection view shows for one of its elements (a cell, a header,
// a footer) and takes back to use again for another element once this one
// scrolls away. Made by the collection view from what was registered under
// its reuse identifier; subclasses are made with their default constructor.
class CollectionReusableView : public View {
public:
    CollectionReusableView() = default;
    explicit CollectionReusableView(const Rect& frame) : View(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    // Called before the view is handed out again: drop what the last
    // element left (texts, images, pending loads). The base does nothing.
    virtual void prepareForReuse() {}
    // The collection view has placed the view (center, size, transform,
    // alpha, hidden) by attributes; layouts with attributes of their own
    // kinds read the rest here. The base does nothing.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes) { (void)attributes; }
    // Self-sizing: the attributes with the size this view needs, given the
    // attributes the layout estimated. The base asks sizeThatFits with the
    // estimated size.
    virtual CollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const CollectionViewLayoutAttributes& attributes);

private:
    friend class CollectionView;

    std::string reuseIdentifier_;
};

}  // namespace ui
