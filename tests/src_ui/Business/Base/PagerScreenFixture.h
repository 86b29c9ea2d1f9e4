#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Base/PXMNAVC.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"

#include <memory>
#include <string>
#include <vector>

// A list of a pager screen: rows of 50 points, optionally with a sideways
// pager of three pages as its table header, which it names as its nested
// paging view.
class PagerRowsList : public PXMCommonPagerChildViewController {
public:
    static constexpr double kRowHeight = 50;
    static constexpr double kNestedHeight = 120;

    PagerRowsList(int rows, bool nestedPager) : rows_(rows), nestedPager_(nestedPager) {}

    void viewDidLoad() override {
        PXMCommonPagerChildViewController::viewDidLoad();
        tableView()->setRowHeight(kRowHeight);
        if (!nestedPager_) return;
        nested = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, {375, kNestedHeight}});
        nested->setPagingEnabled(true);
        nested->setContentSize({375 * 3, kNestedHeight});
        tableView()->setTableHeaderView(nested);
    }
    int numberOfSectionsInTableView(ui::TableView&) override { return 1; }
    int numberOfRowsInSection(ui::TableView&, int) override { return rows_; }
    void listDidAppear() override { ++appearances; }
    std::shared_ptr<ui::ScrollView> nestContentScrollView() override { return nested; }

    int appearances = 0;
    std::shared_ptr<ui::ScrollView> nested;

private:
    int rows_;
    bool nestedPager_;
};

// A pager screen of either base with three lists of 40 rows under a header.
template <typename Base>
class PagerScreen : public Base {
public:
    void handlePagerDatas() override {
        this->setTitleArray(titles);
        std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> children;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            lists.push_back(std::make_shared<PagerRowsList>(40, static_cast<int>(i) == nestedPagerIndex));
            children.push_back(lists.back());
        }
        this->setChildArray(children);
    }
    void setupHeader() override { this->setHeader(std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, headerHeight}})); }
    PXMCategoryViewStyle categoryViewStyle() const override { return style; }

    std::vector<std::string> titles{"Forex", "Metals", "Indices"};
    double headerHeight = 200;
    int nestedPagerIndex = -1;
    PXMCategoryViewStyle style = PXMCategoryViewStyle::title;
    std::vector<std::shared_ptr<PagerRowsList>> lists;
};

class PagerScreenTest : public KeyWindowTest {
protected:
    // Shows screens in a navigation controller, the last one on top.
    void show(const std::vector<std::shared_ptr<ui::ViewController>>& screens) {
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers(screens, false);
        window->setRootViewController(navigation);
        settle();
    }
    void settle(int64_t ms = 0) {
        if (ms > 0) advance(ms);
        window->layoutIfNeeded();
    }
    // A point of view in window coordinates.
    ui::Point at(const ui::View& view, ui::Point point) const {
        return view.convertPointTo(point, window->view().get());
    }
    ui::Point centerOf(const ui::View& view) const {
        return at(view, {view.bounds().midX(), view.bounds().midY()});
    }
    // A finger held on the screen, moved one step at a time.
    void press(ui::Point point) {
        finger_ = point;
        window->touchDispatcher().dispatch({{kFinger, ui::TouchPhase::began, point}});
    }
    void moveBy(double dx, double dy) {
        finger_ = {finger_.x + dx, finger_.y + dy};
        window->touchDispatcher().dispatch({{kFinger, ui::TouchPhase::moved, finger_}});
        // A frame passes, in which every recognizer has acted on the move.
        advance(16);
    }
    // Lifts the finger after it has rested, so that nothing flies on.
    void lift() {
        advance(300);
        window->touchDispatcher().dispatch({{kFinger, ui::TouchPhase::moved, finger_}});
        advance(300);
        window->touchDispatcher().dispatch({{kFinger, ui::TouchPhase::ended, finger_}});
        settle(1000);
    }

    std::shared_ptr<PXMNAVC> navigation;

private:
    static constexpr int kFinger = 77;
    ui::Point finger_;
};
