#pragma once

#include "ui/scroll/IndexPath.h"
#include "ui/table/TableViewRowAnimation.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The changes of one table update, as the data source describes them, and
// where they take each row. Deletions, reloads and the sources of moves name
// rows and sections as they were before the update; insertions and the
// destinations of moves name them as they are after it. A reloaded row is
// replaced in place: it counts as gone and as new.
class TableBatchUpdate {
public:
    struct Result {
        // Where each old section went; none when it was deleted.
        std::vector<std::optional<int>> sectionOldToNew;
        // Where each old section's new one came from; none for an inserted
        // or reloaded section (its header and footer are new).
        std::vector<std::optional<int>> sectionNewToOld;
        // Where each old row went, by old section and row; none when it is gone.
        std::vector<std::vector<std::optional<IndexPath>>> rowOldToNew;
        // Where each new row came from, by new section and row; none when new.
        std::vector<std::vector<std::optional<IndexPath>>> rowNewToOld;
        // How the rows that went (old paths) and came (new paths) do it.
        std::map<IndexPath, TableViewRowAnimation> deletions;
        std::map<IndexPath, TableViewRowAnimation> insertions;
    };

    void insertSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void moveSection(int section, int newSection);
    void insertRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void moveRow(const IndexPath& indexPath, const IndexPath& newIndexPath);
    // Takes in the changes of another update made inside this one.
    void append(const TableBatchUpdate& other);

    bool isEmpty() const;

    // Works the changes out against the row counts of each section before and
    // after the update. When they do not add up (the data source changed
    // other than it said), answers none and says why in error.
    std::optional<Result> resolve(const std::vector<int>& oldCounts, const std::vector<int>& newCounts,
                                  std::string& error) const;

private:
    bool resolveSections(std::size_t oldCount, std::size_t newCount, Result& result, std::string& error) const;
    bool resolveRows(const std::vector<int>& oldCounts, const std::vector<int>& newCounts, Result& result,
                     std::string& error) const;
    // Fills the rows of new section `section`, whose old one is `old` (none
    // for a new section); false with error when the counts do not add up.
    bool resolveSectionRows(int section, std::optional<int> old, const std::vector<int>& oldCounts,
                            const std::vector<int>& newCounts, Result& result, std::string& error) const;
    // How the rows of a new section that nothing names come in: as their
    // inserted or reloaded section does.
    TableViewRowAnimation newSectionAnimation(int section, const Result& result) const;

    std::map<int, TableViewRowAnimation> insertedSections_;
    std::map<int, TableViewRowAnimation> deletedSections_;
    std::map<int, TableViewRowAnimation> reloadedSections_;
    std::vector<std::pair<int, int>> movedSections_;
    std::map<IndexPath, TableViewRowAnimation> insertedRows_;
    std::map<IndexPath, TableViewRowAnimation> deletedRows_;
    std::map<IndexPath, TableViewRowAnimation> reloadedRows_;
    std::vector<std::pair<IndexPath, IndexPath>> movedRows_;
};

}  // namespace ui
