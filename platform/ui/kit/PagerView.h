#pragma once

#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/kit/PagerViewDelegate.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <map>
#include <memory>

namespace ui {

class PagerListContainerView;
class PagerMainTableView;
class PagerViewListViewDelegate;
class ScrollView;

// A header, below it a bar, and below the bar lists paged sideways. It is a
// vertical main table whose table header is the header, whose one pinned
// section header is the bar and whose one row is the list container.
//
// Scrolling up, the header goes first and the bar stays pinned at the top;
// after that the current list scrolls. Scrolling down, the list comes back
// to its top first, then the header. When the owner lets the main table's
// pan work together with a list's (PagerMainTableView's gesture delegate),
// one drag moves both by that rule, without a jump where one hands over to
// the other. While the header shows, every list rests at its top.
class PagerView : public View,
                  public TableViewDataSource,
                  public TableViewDelegate,
                  public PagerListContainerDataSource {
public:
    static constexpr const char* kListContainerCellIdentifier = "listContainer";

    static std::shared_ptr<PagerView> create(const std::shared_ptr<PagerViewDelegate>& delegate);
    explicit PagerView(const std::shared_ptr<PagerViewDelegate>& delegate);
    ~PagerView() override;

    std::shared_ptr<PagerViewDelegate> delegate() const { return delegate_.lock(); }
    const std::shared_ptr<PagerMainTableView>& mainTableView() const { return mainTableView_; }
    const std::shared_ptr<PagerListContainerView>& listContainerView() const { return listContainerView_; }
    // The lists made so far, by page.
    const std::map<int, std::shared_ptr<PagerViewListViewDelegate>>& validListDict() const;

    // true (the default): a list's vertical scroll indicator shows only once
    // the header has gone; false leaves the lists' indicators alone.
    bool automaticallyDisplayListVerticalScrollIndicator() const { return automaticIndicator_; }
    void setAutomaticallyDisplayListVerticalScrollIndicator(bool automatic) { automaticIndicator_ = automatic; }

    // How far below the pager's top the bar pins (0, the default: at the
    // top), for a screen whose own bar lies over the pager's top: the
    // header then goes only as far as under that bar, and the lists are
    // that much shorter.
    double pinSectionHeaderVerticalOffset() const { return pinSectionHeaderVerticalOffset_; }
    void setPinSectionHeaderVerticalOffset(double offset);

    // The main table's offset at which the header has just gone (under the
    // pin offset).
    double mainTableViewMaxContentOffsetY() const;
    // Reads the header, the bar and the lists again.
    void reloadData();

    // PagerListContainerDataSource overrides:
    int numberOfLists() override;
    std::shared_ptr<PagerViewListViewDelegate> makeList(int index) override;
    void listContainerDidShowList(int index) override;

    void layoutSubviews() override;

    // The main table.
    int numberOfSectionsInTableView(TableView& tableView) override;
    int numberOfRowsInSection(TableView& tableView, int section) override;
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(TableView& tableView, int section) override;
    std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int section) override;
    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ScrollView& scrollView) override;

protected:
    void setUp();
    // Whether, while the main table rests at its top, the current list may
    // be pulled down past its own top (for a pull-to-refresh of its own).
    virtual bool listMayPullDownAtTop() const { return false; }

private:
    // Where one drag shared by the main table and a list began.
    struct SharedDrag {
        std::weak_ptr<ScrollView> list;
        double mainStart = 0;
        double listStart = 0;
        double translationStart = 0;
    };
    // Where the pan of a list being dragged began.
    struct ListDrag {
        std::weak_ptr<ScrollView> list;
        double translationStart = 0;
    };

    void listViewDidScroll(ScrollView& listScrollView);
    void mainTableViewDidScroll();
    // Places both by how far the finger has gone, as the pan of source
    // (the one that has just followed the finger) measures it.
    void followSharedDrag(ScrollView& source);
    // How far the finger has gone up since the shared drag began.
    double sharedDragDistance(ScrollView& source) const;
    static void keepBarsOutOfInset(ScrollView& listScrollView);
    void keepListAtTop(ScrollView& listScrollView);
    void pinMainTable();
    bool mainTableAtTop() const;
    void showListIndicator(ScrollView& listScrollView, bool shows);
    std::shared_ptr<ScrollView> currentListScrollView() const;
    double pinHeight();
    // The height of the lists: the pager less its pin offset, its pinned
    // header and what the bars over its screen cover at its foot.
    double listHeight();
    double coveredBottom() const;
    void loadHeader();

    std::weak_ptr<PagerViewDelegate> delegate_;
    std::shared_ptr<PagerMainTableView> mainTableView_;
    std::shared_ptr<PagerListContainerView> listContainerView_;
    std::weak_ptr<ScrollView> currentScrollingListView_;
    std::optional<SharedDrag> sharedDrag_;
    std::optional<ListDrag> listDrag_;
    bool automaticIndicator_ = true;
    double pinSectionHeaderVerticalOffset_ = 0;
    // Set while the pager moves the scroll views itself.
    bool adjusting_ = false;
    Size laidOutSize_;
    double laidOutListHeight_ = -1;
};

}  // namespace ui
