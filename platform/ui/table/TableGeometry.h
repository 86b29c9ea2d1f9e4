#pragma once

#include "ui/scroll/IndexPath.h"

#include <optional>
#include <vector>

namespace ui {

// Where a table's pieces lie along its height: the table header, then each
// section's header, rows and footer, then the table footer. Heights may be
// estimates until the piece is measured; changing one height moves what
// follows. Positions within a section are kept relative to the section, so a
// change costs the rest of its section and one step per later section.
class TableGeometry {
public:
    struct Extent {
        double height = 0;
        // false while the height is an estimate.
        bool measured = true;
    };
    struct Section {
        Extent header;
        std::vector<Extent> rows;
        Extent footer;
    };

    void reset(double tableHeaderHeight, std::vector<Section> sections, double tableFooterHeight);

    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRows(int section) const;
    bool contains(const IndexPath& indexPath) const;
    const Section& section(int section) const { return sections_[static_cast<std::size_t>(section)]; }

    double tableHeaderHeight() const { return tableHeaderHeight_; }
    void setTableHeaderHeight(double height);
    double tableFooterHeight() const { return tableFooterHeight_; }
    void setTableFooterHeight(double height);
    double tableFooterY() const { return sectionTops_.back(); }
    double contentHeight() const { return tableFooterY() + tableFooterHeight_; }

    double sectionY(int section) const { return sectionTops_[static_cast<std::size_t>(section)]; }
    double sectionHeight(int section) const { return sectionY(section + 1) - sectionY(section); }
    double headerHeight(int section) const { return this->section(section).header.height; }
    double footerHeight(int section) const { return this->section(section).footer.height; }
    double footerY(int section) const { return sectionY(section + 1) - footerHeight(section); }

    double rowY(const IndexPath& indexPath) const;
    double rowHeight(const IndexPath& indexPath) const { return extent(indexPath).height; }
    bool isRowMeasured(const IndexPath& indexPath) const { return extent(indexPath).measured; }

    // Each answers how much the height changed.
    double setRowHeight(const IndexPath& indexPath, double height, bool measured);
    double setHeaderHeight(int section, double height);
    double setFooterHeight(int section, double height);

    // The row covering y, if any.
    std::optional<IndexPath> rowAtY(double y) const;
    // The rows and the sections that reach into [minY, maxY), in order.
    std::vector<IndexPath> rowsBetween(double minY, double maxY) const;
    std::vector<int> sectionsBetween(double minY, double maxY) const;

private:
    const Extent& extent(const IndexPath& indexPath) const;
    // Moves every section after section by delta.
    void shiftSectionsAfter(int section, double delta);
    void recomputeRows(int section, int fromRow);
    // The first section whose end lies after y.
    int sectionIndexAt(double y) const;

    double tableHeaderHeight_ = 0;
    double tableFooterHeight_ = 0;
    std::vector<Section> sections_;
    // The top of each section, and one more entry: where the last one ends.
    std::vector<double> sectionTops_ = {0};
    // The top of each row below its section's header, and where the rows end.
    std::vector<std::vector<double>> rowTops_;
};

}  // namespace ui
