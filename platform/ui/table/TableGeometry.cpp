/*
 * Keeps running sums of heights so that a position can be read, or searched for, without adding up
 * the whole table. Section tops are absolute, while row tops count from the end of their section's
 * header, so a full row position is a section top plus a header height plus a row top. reset must
 * fill both lists before a section or row is asked about. The setters then patch the sums in
 * place, and the searches rely on them never decreasing.
 */
#include "ui/table/TableGeometry.h"

#include <algorithm>

namespace ui {

void TableGeometry::reset(double tableHeaderHeight, std::vector<Section> sections, double tableFooterHeight) {
    tableHeaderHeight_ = tableHeaderHeight;
    tableFooterHeight_ = tableFooterHeight;
    sections_ = std::move(sections);
    rowTops_.assign(sections_.size(), {});
    // One entry more than there are sections, so that sectionTops_.back() is the table footer's
    // top even with no sections. With a table header of 50 and one section of header 20, two rows
    // of 44 and footer 10, the list ends as {50, 168}.
    sectionTops_.assign(sections_.size() + 1, tableHeaderHeight_);
    double y = tableHeaderHeight_;
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        // Must run before rowTops_[index].back() is read below; for a section without rows it
        // leaves the single entry 0.
        recomputeRows(static_cast<int>(index), 0);
        sectionTops_[index] = y;
        const Section& section = sections_[index];
        y += section.header.height + rowTops_[index].back() + section.footer.height;
    }
    sectionTops_.back() = y;
}

int TableGeometry::numberOfRows(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return static_cast<int>(this->section(section).rows.size());
}

bool TableGeometry::contains(const IndexPath& indexPath) const {
    return indexPath.row >= 0 && indexPath.row < numberOfRows(indexPath.section);
}

void TableGeometry::setTableHeaderHeight(double height) {
    const double delta = height - tableHeaderHeight_;
    tableHeaderHeight_ = height;
    // Passing -1 makes the shift start at index 0, so every section top moves.
    shiftSectionsAfter(-1, delta);
}

void TableGeometry::setTableFooterHeight(double height) { tableFooterHeight_ = height; }

double TableGeometry::rowY(const IndexPath& indexPath) const {
    const auto section = static_cast<std::size_t>(indexPath.section);
    return sectionTops_[section] + sections_[section].header.height +
           rowTops_[section][static_cast<std::size_t>(indexPath.row)];
}

const TableGeometry::Extent& TableGeometry::extent(const IndexPath& indexPath) const {
    return sections_[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)];
}

double TableGeometry::setRowHeight(const IndexPath& indexPath, double height, bool measured) {
    auto& extent = sections_[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)];
    const double delta = height - extent.height;
    // Stored before the early return, so that an estimate that proves exact still becomes
    // measured.
    extent = {height, measured};
    if (delta == 0) return 0;
    // The row's own top stays; only the tops after it, including the end of the rows, are summed
    // again.
    recomputeRows(indexPath.section, indexPath.row);
    shiftSectionsAfter(indexPath.section, delta);
    return delta;
}

double TableGeometry::setHeaderHeight(int section, double height) {
    auto& header = sections_[static_cast<std::size_t>(section)].header;
    const double delta = height - header.height;
    header = {height, true};
    // The section's own row tops are relative to its header's end and need no change.
    shiftSectionsAfter(section, delta);
    return delta;
}

double TableGeometry::setFooterHeight(int section, double height) {
    auto& footer = sections_[static_cast<std::size_t>(section)].footer;
    const double delta = height - footer.height;
    footer = {height, true};
    shiftSectionsAfter(section, delta);
    return delta;
}

void TableGeometry::shiftSectionsAfter(int section, double delta) {
    if (delta == 0) return;
    for (auto index = static_cast<std::size_t>(section + 1); index < sectionTops_.size(); ++index) {
        sectionTops_[index] += delta;
    }
}

void TableGeometry::recomputeRows(int section, int fromRow) {
    const auto& rows = sections_[static_cast<std::size_t>(section)].rows;
    auto& tops = rowTops_[static_cast<std::size_t>(section)];
    tops.resize(rows.size() + 1);
    if (fromRow == 0) tops[0] = 0;
    for (auto row = static_cast<std::size_t>(fromRow); row < rows.size(); ++row) {
        tops[row + 1] = tops[row] + rows[row].height;
    }
}

int TableGeometry::sectionIndexAt(double y) const {
    // sectionTops_[1..] are the sections' ends.
    const auto end = std::upper_bound(sectionTops_.begin() + 1, sectionTops_.end(), y);
    // Gives numberOfSections() when y is at or past the last end, which ends the callers' loops at
    // once. With tops {50, 168, 268}, y = 168 gives section 1 and y = 10 gives section 0.
    return static_cast<int>(end - sectionTops_.begin()) - 1;
}

std::optional<IndexPath> TableGeometry::rowAtY(double y) const {
    // An empty range is allowed here: rowsBetween keeps a row that starts exactly at y when both
    // bounds are equal.
    const auto rows = rowsBetween(y, y);
    if (rows.empty()) return std::nullopt;
    const IndexPath& found = rows.front();
    if (y < rowY(found) || y >= rowY(found) + rowHeight(found)) return std::nullopt;
    return found;
}

std::vector<IndexPath> TableGeometry::rowsBetween(double minY, double maxY) const {
    std::vector<IndexPath> rows;
    for (int section = std::max(0, sectionIndexAt(minY)); section < numberOfSections(); ++section) {
        // Not >=, since a point query must still enter a section that starts exactly at y.
        if (sectionY(section) > maxY) break;
        const double rowsTop = sectionY(section) + headerHeight(section);
        const auto& tops = rowTops_[static_cast<std::size_t>(section)];
        // The first row whose end lies after minY.
        auto first = std::upper_bound(tops.begin() + 1, tops.end(), minY - rowsTop);
        for (auto row = static_cast<int>(first - tops.begin()) - 1; row < numberOfRows(section); ++row) {
            const double top = rowsTop + tops[static_cast<std::size_t>(row)];
            if (top > maxY || (top == maxY && minY != maxY)) break;
            rows.push_back({section, row});
        }
    }
    return rows;
}

std::vector<int> TableGeometry::sectionsBetween(double minY, double maxY) const {
    std::vector<int> sections;
    for (int section = std::max(0, sectionIndexAt(minY)); section < numberOfSections(); ++section) {
        // With minY equal to maxY, a section starting exactly there is left out, unlike in
        // rowsBetween.
        if (sectionY(section) >= maxY) break;
        sections.push_back(section);
    }
    return sections;
}

}  // namespace ui
