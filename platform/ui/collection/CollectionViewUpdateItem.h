#pragma once

#include "ui/scroll/IndexPath.h"

#include <optional>

namespace ui {

// One change of a batch of updates to a collection view, as its layout is
// told of it: an item or a whole section inserted, deleted or reloaded.
// Deletes and reloads name the element as it was before the batch, inserts
// as it is after it; a reload names it both ways. A whole section carries
// kWholeSection as its item.
struct CollectionViewUpdateItem {
    enum class Action { insert, remove, reload };
    static constexpr int kWholeSection = -1;

    Action updateAction = Action::insert;
    std::optional<IndexPath> indexPathBeforeUpdate;
    std::optional<IndexPath> indexPathAfterUpdate;

    bool isSectionUpdate() const {
        const auto& path = indexPathBeforeUpdate ? indexPathBeforeUpdate : indexPathAfterUpdate;
        return path && path->item() == kWholeSection;
    }
};

}  // namespace ui
