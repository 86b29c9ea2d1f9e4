#pragma once

#include "ui/collection/CollectionViewUpdateItem.h"
#include "ui/scroll/IndexPath.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

// One batch of changes to a collection view's sections and items, and where
// each section and item that was there goes. Deleted and reloaded sections
// and items are numbered as before the batch, inserted ones as after it, as
// a data source already changed by the batch numbers them. A reloaded
// section keeps its place but shows all new items; a reloaded item keeps its
// place and gets a new view.
class CollectionViewUpdate {
public:
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void reloadSections(const std::vector<int>& sections);
    void insertItems(const std::vector<IndexPath>& indexPaths);
    void deleteItems(const std::vector<IndexPath>& indexPaths);
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    bool isEmpty() const;

    // Works out where everything goes, from the item counts of each section
    // before and after the batch. Answers what does not add up (indices out
    // of range, counts that the changes do not explain); nothing when all is
    // consistent.
    std::optional<std::string> resolve(const std::vector<int>& countsBefore, const std::vector<int>& countsAfter);

    // After a successful resolve: where a section or item from before the
    // batch is now; none when it was deleted (or its section was, or was
    // reloaded).
    std::optional<int> sectionAfterUpdate(int sectionBefore) const;
    std::optional<IndexPath> indexPathAfterUpdate(const IndexPath& indexPathBefore) const;
    // Whether an item from before was reloaded, by itself or with its section.
    bool isReloaded(const IndexPath& indexPathBefore) const;
    bool isSectionReloaded(int sectionBefore) const { return reloadedSections_.contains(sectionBefore); }
    // Whether an item after the batch is new: inserted, reloaded or in an
    // inserted or reloaded section.
    bool isNew(const IndexPath& indexPathAfter) const;
    // The changes, as a layout is told of them.
    std::vector<CollectionViewUpdateItem> updateItems() const;

private:
    std::optional<std::string> checkSections(int before, int after) const;
    std::optional<std::string> checkItems(const std::vector<int>& countsBefore,
                                          const std::vector<int>& countsAfter) const;
    void mapSections(int before, int after);
    std::optional<std::string> mapItems(const std::vector<int>& countsBefore, const std::vector<int>& countsAfter);

    std::set<int> insertedSections_;
    std::set<int> deletedSections_;
    std::set<int> reloadedSections_;
    std::set<IndexPath> insertedItems_;
    std::set<IndexPath> deletedItems_;
    std::set<IndexPath> reloadedItems_;

    // What resolve works out: each section's new index, each item's new
    // index within it, and the sections after the batch that are all new.
    std::vector<std::optional<int>> sectionsAfter_;
    std::vector<std::vector<std::optional<int>>> itemsAfter_;
    std::set<int> newSections_;
    std::set<IndexPath> reloadedItemsAfter_;
};

}  // namespace ui
