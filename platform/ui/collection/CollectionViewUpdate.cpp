#include "ui/collection/CollectionViewUpdate.h"

#include <algorithm>

namespace ui {

namespace {

int countInSection(const std::set<IndexPath>& indexPaths, int section) {
    return static_cast<int>(std::count_if(indexPaths.begin(), indexPaths.end(),
                                          [section](const IndexPath& path) { return path.section == section; }));
}

bool isItemIn(const IndexPath& indexPath, const std::vector<int>& counts) {
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(counts.size()) && indexPath.item() >= 0 &&
           indexPath.item() < counts[static_cast<std::size_t>(indexPath.section)];
}

}  // namespace

void CollectionViewUpdate::insertSections(const std::vector<int>& sections) {
    insertedSections_.insert(sections.begin(), sections.end());
}

void CollectionViewUpdate::deleteSections(const std::vector<int>& sections) {
    deletedSections_.insert(sections.begin(), sections.end());
}

void CollectionViewUpdate::reloadSections(const std::vector<int>& sections) {
    reloadedSections_.insert(sections.begin(), sections.end());
}

void CollectionViewUpdate::insertItems(const std::vector<IndexPath>& indexPaths) {
    insertedItems_.insert(indexPaths.begin(), indexPaths.end());
}

void CollectionViewUpdate::deleteItems(const std::vector<IndexPath>& indexPaths) {
    deletedItems_.insert(indexPaths.begin(), indexPaths.end());
}

void CollectionViewUpdate::reloadItems(const std::vector<IndexPath>& indexPaths) {
    reloadedItems_.insert(indexPaths.begin(), indexPaths.end());
}

bool CollectionViewUpdate::isEmpty() const {
    return insertedSections_.empty() && deletedSections_.empty() && reloadedSections_.empty() &&
           insertedItems_.empty() && deletedItems_.empty() && reloadedItems_.empty();
}

std::optional<std::string> CollectionViewUpdate::resolve(const std::vector<int>& countsBefore,
                                                         const std::vector<int>& countsAfter) {
    const int before = static_cast<int>(countsBefore.size());
    const int after = static_cast<int>(countsAfter.size());
    if (auto error = checkSections(before, after)) return error;
    if (auto error = checkItems(countsBefore, countsAfter)) return error;
    mapSections(before, after);
    return mapItems(countsBefore, countsAfter);
}

std::optional<std::string> CollectionViewUpdate::checkSections(int before, int after) const {
    for (const auto* sections : {&deletedSections_, &reloadedSections_}) {
        for (int section : *sections) {
            if (section < 0 || section >= before) {
                return "section " + std::to_string(section) + " is changed but there were only " +
                       std::to_string(before) + " sections";
            }
        }
    }
    for (int section : insertedSections_) {
        if (section < 0 || section >= after) {
            return "section " + std::to_string(section) + " is inserted but there are only " +
                   std::to_string(after) + " sections";
        }
    }
    for (int section : deletedSections_) {
        if (reloadedSections_.contains(section)) {
            return "section " + std::to_string(section) + " is both deleted and reloaded";
        }
    }
    const int expected = before - static_cast<int>(deletedSections_.size()) + static_cast<int>(insertedSections_.size());
    if (after != expected) {
        return "there are " + std::to_string(after) + " sections after the update, but " + std::to_string(expected) +
               " were expected";
    }
    return std::nullopt;
}

std::optional<std::string> CollectionViewUpdate::checkItems(const std::vector<int>& countsBefore,
                                                            const std::vector<int>& countsAfter) const {
    for (const auto* items : {&deletedItems_, &reloadedItems_}) {
        for (const auto& path : *items) {
            if (!isItemIn(path, countsBefore)) return itemDescription(path) + " is changed but was not there before";
        }
    }
    for (const auto& path : insertedItems_) {
        if (!isItemIn(path, countsAfter)) return itemDescription(path) + " is inserted but is not there after";
    }
    for (const auto& path : deletedItems_) {
        if (reloadedItems_.contains(path)) return itemDescription(path) + " is both deleted and reloaded";
    }
    return std::nullopt;
}

void CollectionViewUpdate::mapSections(int before, int after) {
    sectionsAfter_.assign(static_cast<std::size_t>(before), std::nullopt);
    newSections_.clear();
    int old = 0;
    for (int section = 0; section < after; ++section) {
        if (insertedSections_.contains(section)) {
            newSections_.insert(section);
            continue;
        }
        while (deletedSections_.contains(old)) ++old;
        sectionsAfter_[static_cast<std::size_t>(old)] = section;
        if (reloadedSections_.contains(old)) newSections_.insert(section);
        ++old;
    }
}

std::optional<std::string> CollectionViewUpdate::mapItems(const std::vector<int>& countsBefore,
                                                          const std::vector<int>& countsAfter) {
    itemsAfter_.assign(countsBefore.size(), {});
    reloadedItemsAfter_.clear();
    for (std::size_t old = 0; old < countsBefore.size(); ++old) {
        const int section = static_cast<int>(old);
        auto& items = itemsAfter_[old];
        items.assign(static_cast<std::size_t>(countsBefore[old]), std::nullopt);
        if (!sectionsAfter_[old] || reloadedSections_.contains(section)) continue;

        const int target = *sectionsAfter_[old];
        const int count = countsAfter[static_cast<std::size_t>(target)];
        const int expected =
            countsBefore[old] - countInSection(deletedItems_, section) + countInSection(insertedItems_, target);
        if (count != expected) {
            return "section " + std::to_string(target) + " holds " + std::to_string(count) +
                   " items after the update, but " + std::to_string(expected) + " were expected";
        }
        int oldItem = 0;
        for (int item = 0; item < count; ++item) {
            if (insertedItems_.contains(IndexPath::forItem(item, target))) continue;
            while (deletedItems_.contains(IndexPath::forItem(oldItem, section))) ++oldItem;
            items[static_cast<std::size_t>(oldItem)] = item;
            if (reloadedItems_.contains(IndexPath::forItem(oldItem, section))) {
                reloadedItemsAfter_.insert(IndexPath::forItem(item, target));
            }
            ++oldItem;
        }
    }
    return std::nullopt;
}

std::optional<int> CollectionViewUpdate::sectionAfterUpdate(int sectionBefore) const {
    if (sectionBefore < 0 || sectionBefore >= static_cast<int>(sectionsAfter_.size())) return std::nullopt;
    return sectionsAfter_[static_cast<std::size_t>(sectionBefore)];
}

std::optional<IndexPath> CollectionViewUpdate::indexPathAfterUpdate(const IndexPath& indexPathBefore) const {
    const auto section = sectionAfterUpdate(indexPathBefore.section);
    if (!section) return std::nullopt;
    const auto& items = itemsAfter_[static_cast<std::size_t>(indexPathBefore.section)];
    if (indexPathBefore.item() < 0 || indexPathBefore.item() >= static_cast<int>(items.size())) return std::nullopt;
    const auto item = items[static_cast<std::size_t>(indexPathBefore.item())];
    if (!item) return std::nullopt;
    return IndexPath::forItem(*item, *section);
}

bool CollectionViewUpdate::isReloaded(const IndexPath& indexPathBefore) const {
    return reloadedItems_.contains(indexPathBefore) || reloadedSections_.contains(indexPathBefore.section);
}

bool CollectionViewUpdate::isNew(const IndexPath& indexPathAfter) const {
    return newSections_.contains(indexPathAfter.section) || insertedItems_.contains(indexPathAfter) ||
           reloadedItemsAfter_.contains(indexPathAfter);
}

std::vector<CollectionViewUpdateItem> CollectionViewUpdate::updateItems() const {
    using Action = CollectionViewUpdateItem::Action;
    constexpr int kWhole = CollectionViewUpdateItem::kWholeSection;
    std::vector<CollectionViewUpdateItem> items;
    for (int section : deletedSections_) {
        items.push_back({Action::remove, IndexPath::forItem(kWhole, section), std::nullopt});
    }
    for (int section : insertedSections_) {
        items.push_back({Action::insert, std::nullopt, IndexPath::forItem(kWhole, section)});
    }
    for (int section : reloadedSections_) {
        const auto after = sectionAfterUpdate(section);
        items.push_back({Action::reload, IndexPath::forItem(kWhole, section),
                         after ? std::optional(IndexPath::forItem(kWhole, *after)) : std::nullopt});
    }
    for (const auto& path : deletedItems_) items.push_back({Action::remove, path, std::nullopt});
    for (const auto& path : insertedItems_) items.push_back({Action::insert, std::nullopt, path});
    for (const auto& path : reloadedItems_) items.push_back({Action::reload, path, indexPathAfterUpdate(path)});
    return items;
}

}  // namespace ui
