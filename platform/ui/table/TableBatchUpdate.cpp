/*
 * Collects the changes of a table update and turns them into maps between old and new sections and
 * rows. The recording methods only store what they are given; checking waits for resolve, which
 * knows the counts before and after. Sections are resolved first, because the row pass reads their
 * maps to pair each new section with its old one. Within a section, inserted and moved rows claim
 * their slots, the surviving rows fill the rest in their old order, and the rows that go or come
 * are listed with their animations. A failed check stops the work with a message in error.
 */
#include "ui/table/TableBatchUpdate.h"

#include <algorithm>

namespace ui {

namespace {

// A slot of the new layout not yet given an origin.
constexpr int kUnassigned = -2;
// A slot whose content is new.
constexpr int kNew = -1;

std::string describe(const IndexPath& indexPath) {
    return "(section " + std::to_string(indexPath.section) + ", row " + std::to_string(indexPath.row) + ")";
}

}  // namespace

// Recording the same section again keeps one entry with the latest animation, so duplicates do not
// distort the counts that resolve compares. The other insert, delete and reload methods do the
// same.
void TableBatchUpdate::insertSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    for (const int section : sections) insertedSections_[section] = animation;
}

void TableBatchUpdate::deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    for (const int section : sections) deletedSections_[section] = animation;
}

void TableBatchUpdate::reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    for (const int section : sections) reloadedSections_[section] = animation;
}

// Moves sit in a plain list, so unlike the other changes repeated ones are all kept.
void TableBatchUpdate::moveSection(int section, int newSection) { movedSections_.emplace_back(section, newSection); }

void TableBatchUpdate::insertRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    for (const auto& indexPath : indexPaths) insertedRows_[indexPath] = animation;
}

void TableBatchUpdate::deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    for (const auto& indexPath : indexPaths) deletedRows_[indexPath] = animation;
}

void TableBatchUpdate::reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    for (const auto& indexPath : indexPaths) reloadedRows_[indexPath] = animation;
}

void TableBatchUpdate::moveRow(const IndexPath& indexPath, const IndexPath& newIndexPath) {
    movedRows_.emplace_back(indexPath, newIndexPath);
}

// Where both updates name the same section or row, the animation already recorded here stays,
// because map insert does not overwrite. Indexes are taken over unshifted, so both updates must
// count from the same state before and after. Moves are added behind the existing ones.
void TableBatchUpdate::append(const TableBatchUpdate& other) {
    insertedSections_.insert(other.insertedSections_.begin(), other.insertedSections_.end());
    deletedSections_.insert(other.deletedSections_.begin(), other.deletedSections_.end());
    reloadedSections_.insert(other.reloadedSections_.begin(), other.reloadedSections_.end());
    movedSections_.insert(movedSections_.end(), other.movedSections_.begin(), other.movedSections_.end());
    insertedRows_.insert(other.insertedRows_.begin(), other.insertedRows_.end());
    deletedRows_.insert(other.deletedRows_.begin(), other.deletedRows_.end());
    reloadedRows_.insert(other.reloadedRows_.begin(), other.reloadedRows_.end());
    movedRows_.insert(movedRows_.end(), other.movedRows_.begin(), other.movedRows_.end());
}

bool TableBatchUpdate::isEmpty() const {
    return insertedSections_.empty() && deletedSections_.empty() && reloadedSections_.empty() &&
           movedSections_.empty() && insertedRows_.empty() && deletedRows_.empty() && reloadedRows_.empty() &&
           movedRows_.empty();
}

// error must come in empty: both passes take any text in it as a failed check. The partly filled
// result is dropped when either pass fails.
std::optional<TableBatchUpdate::Result> TableBatchUpdate::resolve(const std::vector<int>& oldCounts,
                                                                  const std::vector<int>& newCounts,
                                                                  std::string& error) const {
    Result result;
    if (!resolveSections(oldCounts.size(), newCounts.size(), result, error)) return std::nullopt;
    if (!resolveRows(oldCounts, newCounts, result, error)) return std::nullopt;
    return result;
}

// Checks the section changes, then finds the old section behind each new one. The range checks
// come first because the later steps use the recorded numbers as indexes without testing them
// again.
bool TableBatchUpdate::resolveSections(std::size_t oldCount, std::size_t newCount, Result& result,
                                       std::string& error) const {
    const auto oldSections = static_cast<int>(oldCount);
    const auto newSections = static_cast<int>(newCount);
    // Old numbers are tested against the old count and new ones against the new count: with 2
    // sections growing to 3, inserting section 2 is valid while deleting section 2 is not.
    const auto outOfRange = [](int section, int count) { return section < 0 || section >= count; };
    for (const auto& [section, animation] : deletedSections_) {
        if (outOfRange(section, oldSections)) error = "deleting section " + std::to_string(section);
    }
    for (const auto& [section, animation] : reloadedSections_) {
        if (outOfRange(section, oldSections)) error = "reloading section " + std::to_string(section);
    }
    for (const auto& [section, animation] : insertedSections_) {
        if (outOfRange(section, newSections)) error = "inserting section " + std::to_string(section);
    }
    // A move needs a source that survives, so moving a section that is also deleted is refused.
    // When several changes are invalid, the message names the last one found.
    for (const auto& [from, to] : movedSections_) {
        if (outOfRange(from, oldSections) || outOfRange(to, newSections) || deletedSections_.contains(from)) {
            error = "moving section " + std::to_string(from) + " to " + std::to_string(to);
        }
    }
    if (!error.empty()) {
        error = "Invalid update: " + error + ", which does not exist";
        return false;
    }
    // Moves and reloads leave the number of sections alone, so only insertions and deletions
    // count: 3 sections with 1 deleted and 2 inserted must give 4.
    const int expected =
        oldSections - static_cast<int>(deletedSections_.size()) + static_cast<int>(insertedSections_.size());
    if (expected != newSections) {
        error = "Invalid update: invalid number of sections. The number of sections after the update (" +
                std::to_string(newSections) + ") must be equal to the number before the update (" +
                std::to_string(oldSections) + "), plus or minus the number inserted or deleted (" +
                std::to_string(insertedSections_.size()) + " inserted, " + std::to_string(deletedSections_.size()) +
                " deleted)";
        return false;
    }

    // Each new slot gets an old section number, kNew or kUnassigned. Insertions and moves claim
    // their slots first, since their places are fixed, and the remaining sections then fill the
    // gaps. With 3 sections, deleting 0 and inserting 1 gives a free slot, a new one and a free
    // one; old sections 1 and 2 take slots 0 and 2.
    std::vector<int> origin(newCount, kUnassigned);
    for (const auto& [section, animation] : insertedSections_) origin[static_cast<std::size_t>(section)] = kNew;
    std::set<int> movedAway;
    for (const auto& [from, to] : movedSections_) {
        auto& slot = origin[static_cast<std::size_t>(to)];
        // The slot is already taken by an insertion or an earlier move.
        if (slot != kUnassigned) {
            error = "Invalid update: section " + std::to_string(to) + " is the destination of two changes";
            return false;
        }
        slot = from;
        movedAway.insert(from);
    }
    // The search goes on from the last slot filled instead of the start, so the sections that are
    // not moved keep their relative order.
    auto slot = origin.begin();
    for (int section = 0; section < oldSections; ++section) {
        if (deletedSections_.contains(section) || movedAway.contains(section)) continue;
        slot = std::find(slot, origin.end(), kUnassigned);
        *slot = section;
    }

    result.sectionOldToNew.assign(oldCount, std::nullopt);
    result.sectionNewToOld.assign(newCount, std::nullopt);
    for (int section = 0; section < newSections; ++section) {
        const int old = origin[static_cast<std::size_t>(section)];
        // Negative values are markers, not section numbers, and must not be used as an index.
        if (old < 0) continue;
        result.sectionOldToNew[static_cast<std::size_t>(old)] = section;
        // A reloaded section keeps its way forward but gets no way back. The row pass therefore
        // sees it as a section without an old one and brings its rows in as new.
        if (!reloadedSections_.contains(old)) result.sectionNewToOld[static_cast<std::size_t>(section)] = old;
    }
    return true;
}

// Needs the section maps that resolveSections filled. It checks every recorded path, resolves the
// new sections one by one, then lists the old rows that leave with their whole section.
bool TableBatchUpdate::resolveRows(const std::vector<int>& oldCounts, const std::vector<int>& newCounts, Result& result,
                                   std::string& error) const {
    const auto validOld = [&](const IndexPath& path) {
        return path.section >= 0 && path.section < static_cast<int>(oldCounts.size()) && path.row >= 0 &&
               path.row < oldCounts[static_cast<std::size_t>(path.section)];
    };
    const auto validNew = [&](const IndexPath& path) {
        return path.section >= 0 && path.section < static_cast<int>(newCounts.size()) && path.row >= 0 &&
               path.row < newCounts[static_cast<std::size_t>(path.section)];
    };
    for (const auto& [path, animation] : deletedRows_) {
        if (!validOld(path)) error = "deleting row " + describe(path);
    }
    for (const auto& [path, animation] : reloadedRows_) {
        if (!validOld(path)) error = "reloading row " + describe(path);
    }
    for (const auto& [path, animation] : insertedRows_) {
        if (!validNew(path)) error = "inserting row " + describe(path);
    }
    for (const auto& [from, to] : movedRows_) {
        // validOld comes first because it guards the index into sectionOldToNew. A row cannot be
        // moved out of a deleted section, even though its old path is in range.
        const bool sourceGone = validOld(from) && !result.sectionOldToNew[static_cast<std::size_t>(from.section)];
        if (!validOld(from) || !validNew(to) || sourceGone)
            error = "moving row " + describe(from) + " to " + describe(to);
    }
    if (!error.empty()) {
        error = "Invalid update: " + error + ", which does not exist";
        return false;
    }

    // The old-to-new table gets its full size before any section is resolved, because a row moved
    // between sections makes one new section write into the entries of another old one. Entries
    // that nobody writes stay none, which marks the row as gone.
    result.rowOldToNew.resize(oldCounts.size());
    for (std::size_t section = 0; section < oldCounts.size(); ++section) {
        result.rowOldToNew[section].assign(static_cast<std::size_t>(oldCounts[section]), std::nullopt);
    }
    result.rowNewToOld.resize(newCounts.size());
    for (int section = 0; section < static_cast<int>(newCounts.size()); ++section) {
        const auto& old = result.sectionNewToOld[static_cast<std::size_t>(section)];
        if (!resolveSectionRows(section, old, oldCounts, newCounts, result, error)) return false;
    }

    // Rows of deleted and reloaded sections go with their section.
    for (int section = 0; section < static_cast<int>(oldCounts.size()); ++section) {
        const auto newSection = result.sectionOldToNew[static_cast<std::size_t>(section)];
        std::optional<TableViewRowAnimation> animation;
        // A section without a new place was deleted, as moved and remaining sections both have
        // one, so at() finds its entry.
        if (!newSection) animation = deletedSections_.at(section);
        // A reloaded section still has a new place, yet its old rows leave with the reload's
        // animation.
        if (const auto reloaded = reloadedSections_.find(section); reloaded != reloadedSections_.end()) {
            animation = reloaded->second;
        }
        if (!animation) continue;
        for (int row = 0; row < oldCounts[static_cast<std::size_t>(section)]; ++row) {
            result.deletions[{section, row}] = *animation;
        }
    }
    return true;
}

// An inserted section is found by its new number. Reloads are recorded by old number, so each is
// taken through sectionOldToNew first: if section 2 is reloaded and section 0 deleted, its rows
// come in as new section 1.
TableViewRowAnimation TableBatchUpdate::newSectionAnimation(int section, const Result& result) const {
    if (const auto inserted = insertedSections_.find(section); inserted != insertedSections_.end()) {
        return inserted->second;
    }
    for (const auto& [old, animation] : reloadedSections_) {
        if (result.sectionOldToNew[static_cast<std::size_t>(old)] == section) return animation;
    }
    return TableViewRowAnimation::automatic;
}

// Works on two arrays with one entry per new row: assigned tells whether an insertion or move has
// claimed the slot, origin which old row fills it. Both are needed, because an inserted row is
// claimed but has no origin.
bool TableBatchUpdate::resolveSectionRows(int section, std::optional<int> old, const std::vector<int>& oldCounts,
                                          const std::vector<int>& newCounts, Result& result, std::string& error) const {
    const int count = newCounts[static_cast<std::size_t>(section)];
    auto& newToOld = result.rowNewToOld[static_cast<std::size_t>(section)];
    std::vector<std::optional<IndexPath>> origin(static_cast<std::size_t>(count), std::nullopt);
    std::vector<bool> assigned(static_cast<std::size_t>(count), false);
    int inserted = 0;
    int movedIn = 0;
    for (const auto& [path, animation] : insertedRows_) {
        if (path.section != section) continue;
        assigned[static_cast<std::size_t>(path.row)] = true;
        ++inserted;
    }
    // Insertions have claimed their slots by now, so this finds a move that lands on an inserted
    // row as well as two moves to the same row.
    for (const auto& [from, to] : movedRows_) {
        if (to.section != section) continue;
        if (assigned[static_cast<std::size_t>(to.row)]) {
            error = "Invalid update: row " + describe(to) + " is the destination of two changes";
            return false;
        }
        assigned[static_cast<std::size_t>(to.row)] = true;
        origin[static_cast<std::size_t>(to.row)] = from;
        ++movedIn;
    }

    std::vector<int> survivors;
    int deleted = 0;
    int movedOut = 0;
    // The counts are compared only for a section that has an old one to start from. In an inserted
    // or reloaded section the new count stands as given, and rows that nothing names are new.
    if (old) {
        for (int row = 0; row < oldCounts[static_cast<std::size_t>(*old)]; ++row) {
            const IndexPath path{*old, row};
            const bool movedAway =
                std::any_of(movedRows_.begin(), movedRows_.end(), [&](const auto& move) { return move.first == path; });
            if (deletedRows_.contains(path)) {
                ++deleted;
            } else if (movedAway) {
                ++movedOut;
            } else {
                survivors.push_back(row);
            }
        }
        // Survivors are what remains after rows are deleted or moved out, so adding the rows that
        // come in must give the new count. From 5 rows, 1 deleted and 2 inserted make 4 + 2 = 6;
        // any other count fails. Reloaded rows count as survivors.
        const int expected = static_cast<int>(survivors.size()) + inserted + movedIn;
        if (expected != count) {
            const int before = oldCounts[static_cast<std::size_t>(*old)];
            error = "Invalid update: invalid number of rows in section " + std::to_string(section) +
                    ". The number of rows in an existing section after the update (" + std::to_string(count) +
                    ") must be equal to the number before the update (" + std::to_string(before) +
                    "), plus or minus the number of rows inserted or deleted (" + std::to_string(inserted) +
                    " inserted, " + std::to_string(deleted) +
                    " deleted) and plus or minus the number moved in or out (" + std::to_string(movedIn) +
                    " moved in, " + std::to_string(movedOut) + " moved out)";
            return false;
        }
    }

    // Survivors take the unclaimed slots in ascending order. From 4 rows, deleting row 1 and
    // inserting row 0 leaves 0, 2 and 3, which go to new rows 1, 2 and 3. Without an old section
    // there are no survivors, so the loop skips before it reads old.
    auto next = survivors.begin();
    for (std::size_t row = 0; row < origin.size(); ++row) {
        if (assigned[row] || next == survivors.end()) continue;
        origin[row] = IndexPath{*old, *next++};
    }

    newToOld.assign(origin.size(), std::nullopt);
    for (std::size_t row = 0; row < origin.size(); ++row) {
        const IndexPath path{section, static_cast<int>(row)};
        const auto& from = origin[row];
        // Reloads are recorded by old path, so the lookup uses the row's origin. This also finds a
        // reloaded row whose number has shifted.
        const auto reloaded = from ? reloadedRows_.find(*from) : reloadedRows_.end();
        // An insertion named by its own path keeps its animation; other new rows take that of
        // their section.
        if (!from) {
            const auto insertion = insertedRows_.find(path);
            result.insertions[path] =
                insertion != insertedRows_.end() ? insertion->second : newSectionAnimation(section, result);
            continue;
        }
        // A reloaded row leaves from its old path and comes in at its new one with the same
        // animation. Skipping the rest leaves both maps at none, so it is not matched as the same
        // row.
        if (reloaded != reloadedRows_.end()) {
            result.deletions[*from] = reloaded->second;
            result.insertions[path] = reloaded->second;
            continue;
        }
        newToOld[row] = from;
        result.rowOldToNew[static_cast<std::size_t>(from->section)][static_cast<std::size_t>(from->row)] = path;
    }
    // Deleted rows have no slot in the new section, so the loop above does not meet them. Those in
    // deleted or reloaded sections are left to resolveRows, which lists the whole section with the
    // section's animation.
    for (const auto& [path, animation] : deletedRows_) {
        if (old && path.section == *old) result.deletions[path] = animation;
    }
    return true;
}

}  // namespace ui
