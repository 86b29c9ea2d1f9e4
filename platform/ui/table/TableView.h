#pragma once

#include "ui/graphics/Color.h"
#include "ui/scroll/IndexPath.h"
#include "ui/scroll/ReuseQueue.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableBatchUpdate.h"
#include "ui/table/TableGeometry.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/TableViewRowAnimation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

class TableReorderController;
class TableSwipeController;
class TableViewDataSource;
class TableViewDelegate;
class TableViewHeaderFooterView;
class TapGestureRecognizer;

// Plain: section headers stay pinned to the top while their section
// scrolls past. Grouped: sections are set apart by spacing and headers
// scroll with the content. Inset grouped: grouped, with the rows inset from
// the sides in rounded cards.
enum class TableViewStyle { plain, grouped, insetGrouped };
// Where scrolling to a row puts it: as little as shows it, or at the top,
// middle or bottom of the visible area.
enum class TableViewScrollPosition { none, top, middle, bottom };
enum class TableViewSeparatorStyle { none, singleLine };

// A vertical list of rows in sections, each with an optional header and
// footer, between an optional table header and footer view.
//
// The data source (held weakly) gives the counts and the cells; the delegate
// (held weakly; it is also the scroll view's delegate) tunes heights, views
// and behaviour and hears of selection. Only the rows in view have cells:
// a row scrolling out gives its cell back for reuse under the cell's reuse
// identifier, and the data source dequeues it for a row scrolling in
// (prepareForReuse runs in between). Cells come from registered factories.
//
// Row heights are fixed (rowHeight), given by the delegate, or automatic:
// measured by the cell's sizeThatFits at the row's width when the row first
// shows, and estimated until then (the content size follows as estimates
// become measurements, and content above what shows keeps it in place).
// Automatic section headers and footers are measured when the data loads.
//
// The data loads lazily: reloadData marks it, and the next layout pass (or
// any question about rows) asks the data source. Updates (insert, delete,
// reload, move, in batches) check that the data source's new counts add up,
// keep cells, heights and selection with their rows and animate the change;
// counts that do not add up are logged and the table reloads, so that it
// shows what the data source holds.
//
// A tap selects a row; a sideways swipe reveals its trailing actions; a long
// press picks up a row that the data source lets move, and dragging it moves
// it (the data source hears moveRowAtIndexPath at the drop), scrolling the
// table when held near its top or bottom edge. Swipes and row moves are
// state machines of their own (TableSwipeController, TableReorderController)
// that the table owns.
class TableView : public ScrollView {
public:
    // As a height: size the row, header or footer by fitting its view.
    static constexpr double kAutomaticDimension = -1;
    // The stand-in height of rows of automatic height without an estimate.
    static constexpr double kDefaultEstimatedRowHeight = 44;
    // Space before and after a section of a grouped table without a header
    // or footer.
    static constexpr double kGroupedSectionSpacing = 17.5;
    // Inset of the rows of an inset grouped table from each side.
    static constexpr double kInsetGroupedMargin = 16;
    static constexpr double kInsetGroupedCornerRadius = 10;
    // Seconds that updates, swipes and row moves animate.
    static constexpr double kUpdateAnimationDuration = 0.3;

    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;
    using HeaderFooterFactory =
        std::function<std::shared_ptr<TableViewHeaderFooterView>(const std::string& reuseIdentifier)>;

    explicit TableView(TableViewStyle style = TableViewStyle::plain);
    TableView(const Rect& frame, TableViewStyle style);
    ~TableView() override;

    TableViewStyle style() const { return style_; }

    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    std::shared_ptr<TableViewDelegate> delegate() const { return tableDelegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // Heights (kAutomaticDimension: by fitting)
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // kAutomaticDimension: kDefaultEstimatedRowHeight.
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);
    // Space above each section header that shows.
    double sectionHeaderTopPadding() const { return sectionHeaderTopPadding_; }
    void setSectionHeaderTopPadding(double padding);

    // Separators
    TableViewSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewSeparatorStyle style);
    const Color& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const Color& color);
    // Left and right insets of the lines; a cell's own inset wins.
    const EdgeInsets& separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& inset);

    // Views above the first section and below the last; their heights are
    // their frames' (the table sets their width), or what they fit when
    // asked.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);
    // Gives the view the height it fits at the table's width: that of its
    // content's constraints when they place its subviews, else what its
    // sizeThatFits answers. It fits again whenever the table's width changes
    // (as when it is sized before the table has its width), until another
    // view takes its place.
    void sizeTableHeaderViewToFit();
    void sizeTableFooterViewToFit();
    // Fills the table behind the rows.
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    // Reuse
    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <typename Cell>
    void registerCellClass(const std::string& reuseIdentifier) {
        registerCell(reuseIdentifier, [](const std::string& identifier) {
            return std::make_shared<Cell>(TableViewCellStyle::standard, identifier);
        });
    }
    void registerHeaderFooterView(const std::string& reuseIdentifier, HeaderFooterFactory factory);
    template <typename HeaderFooter>
    void registerHeaderFooterClass(const std::string& reuseIdentifier) {
        registerHeaderFooterView(
            reuseIdentifier, [](const std::string& identifier) { return std::make_shared<HeaderFooter>(identifier); });
    }
    // A cell kept for reuse (after prepareForReuse), or a new one from the
    // registered factory, or none.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier);
    // The same, always a cell: without a factory for the identifier it logs
    // the mistake and makes a standard cell.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier,
                                                                     const IndexPath& indexPath);
    std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterViewWithIdentifier(
        const std::string& reuseIdentifier);

    // Data
    void reloadData();
    int numberOfSections();
    int numberOfRowsInSection(int section);
    void insertSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation);
    void moveSection(int section, int newSection);
    void insertRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void reloadRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void moveRowAtIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath);
    // Runs updates (the data source's changes and the calls above that
    // describe them) as one change; completion(finished) once its animation
    // is over (false when the counts did not add up and the table reloaded).
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
    // The same, bracketing the calls; brackets nest.
    void beginUpdates();
    void endUpdates();

    // Geometry, in the table's content coordinates.
    Rect rectForSection(int section);
    Rect rectForHeaderInSection(int section);
    Rect rectForFooterInSection(int section);
    Rect rectForRowAtIndexPath(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
    std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);
    // The cell of a row in view; none for a row out of view.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath);
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::shared_ptr<View> headerViewForSection(int section);
    std::shared_ptr<View> footerViewForSection(int section);
    void scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    // Selection
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    // From code: selects (clearing the others unless multiple selection is
    // on) and scrolls as asked, without telling the delegate.
    void selectRowAtIndexPath(const IndexPath& indexPath, bool animated, TableViewScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);

    // Swipe actions: the row whose actions show, and closing them.
    std::optional<IndexPath> indexPathForSwipedRow() const;
    void closeSwipeActions(bool animated);

    // The content's size for width with every row measured, for a host that
    // sizes itself to the whole table (it asks the data source for the
    // cells of all rows of automatic height).
    Size contentSizeThatFits(double width);
    // The content's height as last laid out, at the proposed width.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

protected:
    void adjustedContentInsetDidChange() override;

private:
    friend class TableSwipeController;
    friend class TableReorderController;
    // Tests reach the table's recognizers and moving parts through it.
    friend class TableViewTestAccess;

    // A view leaving the table with an animation, given back when it ends.
    struct Disappearing {
        std::shared_ptr<View> view;
        TableViewRowAnimation animation;
    };
    // What the layout needs while an update animates.
    struct UpdateContext {
        TableGeometry oldGeometry;
        TableBatchUpdate::Result result;
    };

    void setUp();
    // Brings the rows up to date before a question about them.
    void layoutForQuery();
    // Data and geometry
    void reloadIfNeeded();
    void loadGeometry();
    // Rebuilds the heights from the known counts; old rows, when given,
    // keep their measured heights as estimates.
    void buildGeometry(const TableGeometry* oldGeometry, const TableBatchUpdate::Result* result);
    TableGeometry::Section makeSection(int section, int rows);
    TableGeometry::Extent rowExtent(const IndexPath& indexPath);
    TableGeometry::Extent sectionViewExtent(int section, bool header);
    double fittedHeight(View& view, double width) const;
    // A header's or footer's: by its constraints when they place its content.
    double fittedHeaderHeight(View& view, double width) const;
    void invalidateAutomaticHeights();
    double rowInsetX() const;
    double rowWidth() const;
    int queryRowCount(TableViewDataSource& dataSource, int section);
    // Layout
    void layoutTableHeaderAndFooter();
    void tileRows();
    void measureVisibleRows();
    // Gives back the cells of rows other than these (and the one being moved).
    void recycleCellsOutside(const std::vector<IndexPath>& rows);
    void placeCell(TableViewCell& cell, const IndexPath& indexPath);
    Rect displayRectForRow(const IndexPath& indexPath) const;
    void tileSectionViews();
    void tileSectionView(int section, bool header, const Rect& visible);
    Rect pinnedHeaderRect(int section) const;
    Rect pinnedFooterRect(int section) const;
    std::shared_ptr<View> makeSectionView(int section, bool header);
    std::map<int, std::shared_ptr<View>>& sectionViews(bool header) { return header ? headerViews_ : footerViews_; }
    // Cells and reuse
    std::shared_ptr<TableViewCell> makeCell(const IndexPath& indexPath);
    void recycleCell(const std::shared_ptr<TableViewCell>& cell, const std::optional<IndexPath>& indexPath);
    void recycleSectionView(const std::shared_ptr<View>& view);
    void recycleAllViews();
    std::size_t cellInsertionIndex() const;
    // Updates
    void record(const std::function<void(TableBatchUpdate&)>& change);
    void applyUpdate(const TableBatchUpdate& update, std::function<void(bool)> completion);
    void remapViews(const TableBatchUpdate::Result& result, std::vector<Disappearing>& disappearing);
    void remapSelectionAndSwipe(const TableBatchUpdate::Result& result);
    void animateDisappearing(const std::vector<Disappearing>& disappearing);
    void startAppearing(TableViewCell& cell, const IndexPath& indexPath);
    bool hasAnimations(const TableBatchUpdate::Result& result) const;
    // Selection
    void handleTap(TapGestureRecognizer& tap);
    void selectByTap(const IndexPath& indexPath);
    void deselectByTap(const IndexPath& indexPath);
    void setSelected(const IndexPath& indexPath, bool selected, bool animated);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> tableDelegate_;
    double rowHeight_ = kAutomaticDimension;
    double estimatedRowHeight_ = kAutomaticDimension;
    double sectionHeaderHeight_ = kAutomaticDimension;
    double sectionFooterHeight_ = kAutomaticDimension;
    double sectionHeaderTopPadding_ = 0;
    TableViewSeparatorStyle separatorStyle_ = TableViewSeparatorStyle::singleLine;
    Color separatorColor_;
    EdgeInsets separatorInset_;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    // Whether the header or footer was sized to fit, and so fits every new width.
    bool tableHeaderFits_ = false;
    bool tableFooterFits_ = false;
    std::shared_ptr<View> backgroundView_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;

    ReuseQueue<TableViewCell> reusableCells_;
    ReuseQueue<TableViewHeaderFooterView> reusableHeaderFooters_;

    bool needsReload_ = true;
    TableGeometry geometry_;
    // The counts of rows per section as the table knows them.
    std::vector<int> rowCounts_;
    // The width the automatic heights were measured at.
    double measuredWidth_ = -1;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visibleCells_;
    std::map<int, std::shared_ptr<View>> headerViews_;
    std::map<int, std::shared_ptr<View>> footerViews_;
    std::set<IndexPath> selectedRows_;

    int updateDepth_ = 0;
    TableBatchUpdate pendingUpdate_;
    std::vector<std::function<void(bool)>> pendingCompletions_;
    // Set while an update lays out, so that rows new on screen come in from
    // where they were or as their insertion says.
    const UpdateContext* updateContext_ = nullptr;

    // The selection tap, kept, like the pan, by the view's recognizers.
    std::weak_ptr<TapGestureRecognizer> tap_;
    std::unique_ptr<TableSwipeController> swipe_;
    std::unique_ptr<TableReorderController> reorder_;
    // Set while the table lays itself out: questions about rows then answer
    // from the layout under way instead of starting another.
    bool inLayout_ = false;
};

}  // namespace ui
