/*
 * Feeds hand-made server answers to a paged list screen and checks its rows, the state drawn over
 * the table, the load-more footer and the HUD text. page, serverFailure and transportFailure build
 * an answer, and processNetworkResponse applies it by the page number set beforehand: page 1
 * replaces the records, a later page appends. The screen never moves that number itself, so a test
 * sets it before an answer that depends on it. The fixture's small readers turn what is on screen
 * into values that can be compared.
 */
#include "Business/Base/PXMBaseDTO.h"
#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/RefreshFooter.h"
#include "ui/kit/SkeletonView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMBaseTBVCTestRowDTO : PXMBaseDTO {
    std::optional<std::string> symbol;
    // Ties the JSON key to the member; page() writes its records under this same key.
    void describeFields(Fields& fields) override { fields("symbol", symbol); }
};

namespace {

// A paged list of one section, a row per record.
class QuoteListScreen : public PXMBaseTBVC {
public:
    using PXMBaseTBVC::PXMBaseTBVC;

    void viewDidLoad() override {
        // The base call comes first because tableView() is null until the view has loaded, and the
        // next lines dereference it.
        PXMBaseTBVC::viewDidLoad();
        // The handlers load nothing, so records come only from the answers a test passes in. The
        // header and footer must still exist, as the tests start the one and read the state of the
        // other.
        addPullDownResreshHandler(*tableView(), [] {});
        addPullInfiniteScrollingHandler(*tableView(), [] {});
    }
    int numberOfSectionsInTableView(ui::TableView&) override { return 1; }
    // Reads the records as they are now, while the table keeps its old count until it reloads.
    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(dataSourceArray().size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                             const ui::IndexPath& indexPath) override {
        return PXMBaseTBVC::cellForRowAtIndexPath(table, indexPath);
    }

    std::string symbolAt(std::size_t index) {
        // A record of another type gives a null pointer and so an empty text, while an index past
        // the end throws from at().
        const auto row = std::dynamic_pointer_cast<const PXMBaseTBVCTestRowDTO>(dataSourceArray().at(index));
        return row && row->symbol ? *row->symbol : "";
    }
};

// Answers as the request layer hands them over.
PXMResponseResult page(int count, bool haveNext, const std::string& prefix = "S") {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Each symbol is the prefix and its index, so page(2, true, "A") holds A0 and A1.
    for (int i = 0; i < count; ++i) list.push_back({{"symbol", prefix + std::to_string(i)}});
    const nlohmann::ordered_json envelope{
        {"code", 200}, {"msg", ""}, {"data", {{"list", list}, {"haveNext", haveNext}}}};
    auto result = PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
    // Turns the plain list into row records; without this step symbolAt would have no record of
    // its type to read.
    result.mapResponseData(PXMResponseResult::modelClass<PXMBaseTBVCTestRowDTO>());
    return result;
}

PXMResponseResult serverFailure(int code, const std::string& message) {
    // The envelope carries no data at all, so there is nothing to map into records.
    const nlohmann::ordered_json envelope{{"code", code}, {"msg", message}};
    return PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
}

// No answer at all: the local failure 500.
PXMResponseResult transportFailure() {
    return PXMResponseResult::responseResultWithOCResponseObject(std::nullopt, std::nullopt);
}

// The value given stands for a state object that the test itself passed in, while empty, failed
// and netError are the standard states, known by their title.
enum class State { none, empty, failed, netError, given };

class PXMBaseTBVCTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Fixes the language before the screen goes into the window, so that the texts shown and
        // the texts looked up by key agree.
        BundleEx::setLanguage("en");
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        window->view()->layoutIfNeeded();
    }
    void TearDown() override {
        // The language is set through a static call and would otherwise outlast this test.
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    // Needs a loaded view, which SetUp brings about by putting the screen in the window.
    ui::TableView& table() { return *screen->tableView(); }
    int rows() {
        // Lays out before counting, so that a reload still waiting for layout has taken effect.
        window->view()->layoutIfNeeded();
        return table().numberOfRowsInSection(0);
    }
    std::shared_ptr<PXMPageLoadConfig> shownState() {
        const auto overlay = pageLoadView(table());
        // An overlay that exists but has no superview counts as not shown.
        return overlay && overlay->superview() ? overlay->config() : nullptr;
    }
    State stateKind() {
        const auto config = shownState();
        if (!config) return State::none;
        // Identity is tested before the title, so a state the test passed in is reported as given
        // whatever text it carries.
        if (config == givenEmpty || config == givenFailed) return State::given;
        const std::string text = config->titleAttr ? config->titleAttr->string() : "";
        if (text == BundleEx::mainBundle().localizedStringForKey("Load_Tip_NetError")) return State::netError;
        if (text == BundleEx::mainBundle().localizedStringForKey("Load_Tip_Failed")) return State::failed;
        if (text == BundleEx::mainBundle().localizedStringForKey("Load_Tip_Empty")) return State::empty;
        return State::none;
    }
    bool loadMoreOffered() { return ui::RefreshFooter::of(table())->state() != ui::RefreshState::noMoreData; }
    std::optional<std::string> hudText() {
        const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
        // No HUD gives nullopt, which differs from a HUD with an empty text.
        return hud ? std::optional(hud->label()->text()) : std::nullopt;
    }

    std::shared_ptr<QuoteListScreen> screen = std::make_shared<QuoteListScreen>();
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMPageLoadConfig> givenEmpty = PXMPageLoadConfig::noPositionConfig(nullptr);
    std::shared_ptr<PXMPageLoadConfig> givenFailed = PXMPageLoadConfig::failedConfig(nullptr);
};

TEST_F(PXMBaseTBVCTest, TableFillsTheScreenInTheThemeLook) {
    EXPECT_EQ(std::make_shared<QuoteListScreen>()->tableView(), nullptr) << "asking does not load the view";
    ASSERT_NE(screen->tableView(), nullptr);
    EXPECT_EQ(table().superview(), screen->view());
    expectRectNear(table().frame(), screen->view()->bounds());
    // The cast gives the address of the data source base inside the screen, which is the pointer
    // the table holds.
    EXPECT_EQ(table().dataSource().get(), static_cast<ui::TableViewDataSource*>(screen.get()));
    EXPECT_EQ(table().backgroundColor(), PXMThemeManager::sharedManager().backgroundColor);
    EXPECT_EQ(table().separatorColor(), PXMThemeManager::sharedManager().separatorColor);
    EXPECT_NE(table().tableFooterView(), nullptr);
    EXPECT_EQ(std::make_shared<QuoteListScreen>(ui::TableViewStyle::grouped)->tableViewStyle(),
              ui::TableViewStyle::grouped);
}

TEST_F(PXMBaseTBVCTest, PagesReplaceAppendAndStopAsTheAnswersSay) {
    struct Step {
        std::string name;
        std::size_t pageNo;
        PXMResponseResult answer;
        int rows;
        State state;
        bool loadMore;
        std::optional<std::string> hud;
    };
    // The steps share one screen and build on each other: 20 rows, then 20 + 5 = 25, then a first
    // page that replaces them with 3. Reordering or removing a step changes the counts expected
    // after it.
    const std::vector<Step> steps{
        {"first page of twenty", 1, page(20, true), 20, State::none, true, std::nullopt},
        {"last page of five appends", 2, page(5, false, "T"), 25, State::none, false, std::nullopt},
        {"pull-down refresh replaces", 1, page(3, true, "R"), 3, State::none, true, std::nullopt},
        {"later page fails and keeps its rows", 2, serverFailure(601, "Server busy"), 3, State::none, false,
         "Server busy"},
        {"refresh turns load-more on again", 1, page(3, true, "R"), 3, State::none, true, std::nullopt},
        {"later page fails without a message", 2, serverFailure(601, ""), 3, State::none, false, std::nullopt},
        {"later page fails in transport", 2, transportFailure(), 3, State::none, false,
         BundleEx::mainBundle().localizedStringForKey("Net_Error")},
        {"empty later page adds nothing", 2, page(0, false), 3, State::none, false, std::nullopt},
        {"later page with more leaves the footer offering", 2, page(2, true, "M"), 5, State::none, true,
         std::nullopt},
        {"empty first page", 1, page(0, false), 0, State::given, false, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        screen->setPageNo(step.pageNo);
        screen->processNetworkResponse(step.answer, nullptr, givenEmpty, givenFailed);
        EXPECT_EQ(rows(), step.rows);
        EXPECT_EQ(stateKind(), step.state);
        EXPECT_EQ(loadMoreOffered(), step.loadMore);
        EXPECT_EQ(hudText(), step.hud);
        EXPECT_EQ(screen->pageNo(), step.pageNo) << "the rule leaves the page number alone";
        // Takes the HUD away so that its text is not read again in the next step.
        dismissHUDLoading(*screen->view());
    }
}

TEST_F(PXMBaseTBVCTest, RowsKeepTheirOrderAcrossPages) {
    screen->setPageNo(1);
    screen->processNetworkResponse(page(2, true, "A"), nullptr, nullptr, nullptr);
    screen->setPageNo(2);
    screen->processNetworkResponse(page(2, false, "B"), nullptr, nullptr, nullptr);
    ASSERT_EQ(screen->dataSourceArray().size(), 4u);
    EXPECT_EQ(screen->symbolAt(0), "A0");
    EXPECT_EQ(screen->symbolAt(1), "A1");
    EXPECT_EQ(screen->symbolAt(2), "B0");
    EXPECT_EQ(screen->symbolAt(3), "B1");
}

TEST_F(PXMBaseTBVCTest, FirstLoadShowsTheStateThatFitsTheAnswer) {
    struct Case {
        std::string name;
        PXMResponseResult answer;
        bool giveStates;
        State state;
    };
    // The first case passes in a failed state and still gets the network one: the screen's own
    // states replace the standard ones for a refusal or an empty list, not for a load without an
    // answer.
    const std::vector<Case> cases{
        {"no network", transportFailure(), true, State::netError},
        {"server failure, standard state", serverFailure(601, "Not allowed"), false, State::failed},
        {"server failure, screen's state", serverFailure(601, "Not allowed"), true, State::given},
        {"empty, standard state", page(0, false), false, State::empty},
        {"empty, screen's state", page(0, false), true, State::given},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No records and page 1 make each case a first load, whatever the case before it left
        // behind.
        screen->dataSourceArray().clear();
        screen->setPageNo(1);
        screen->processNetworkResponse(c.answer, nullptr, c.giveStates ? givenEmpty : nullptr,
                                       c.giveStates ? givenFailed : nullptr);
        EXPECT_EQ(stateKind(), c.state);
        EXPECT_EQ(hudText(), std::nullopt) << "a first load says nothing as a HUD";
        // Load-more is off after a failed first load as well as after an empty one, since there is
        // no page to continue from.
        EXPECT_FALSE(loadMoreOffered());
    }
}

// The screen's retry serves a refusal and a load that got no answer alike;
// a screen that gave none gets no Retry, and the state stays until its next
// load replaces it.
TEST_F(PXMBaseTBVCTest, AFailedFirstLoadRetriesOnlyWhenTheScreenGaveABlock) {
    struct Case {
        const char* name;
        PXMResponseResult answer;
        bool withBlock;
    };
    const Case cases[] = {
        {"refused, a reload", serverFailure(601, "Not allowed"), true},
        {"no answer, a reload", transportFailure(), true},
        {"refused, nothing to run", serverFailure(601, "Not allowed"), false},
        {"no answer, nothing to run", transportFailure(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int retries = 0;
        screen->dataSourceArray().clear();
        // An empty action block is how a screen says that it has nothing to retry.
        screen->processNetworkResponse(c.answer, c.withBlock ? PXMPageLoadConfig::ActionBlock([&] { ++retries; })
                                                             : PXMPageLoadConfig::ActionBlock());
        const auto overlay = pageLoadView(table());
        ASSERT_NE(overlay, nullptr);
        // Layout places the button before the tap is aimed at it.
        window->view()->layoutIfNeeded();
        EXPECT_EQ(overlay->retryButton()->isHidden(), !c.withBlock);
        // The tap reports whether it reached the button, so a hidden button must give false and
        // leave the count at 0.
        EXPECT_EQ(driver->tap(*overlay->retryButton()), c.withBlock);
        EXPECT_EQ(retries, c.withBlock ? 1 : 0);
        // The block here only counts and loads nothing, so it is the button itself that takes the
        // state away and not a new answer.
        EXPECT_EQ(shownState() == nullptr, c.withBlock) << "a retry removes the state before it reloads";
        // Without a block the state is still up and would carry over into the next case.
        dismissPageLoadView(table());
    }
}

TEST_F(PXMBaseTBVCTest, DataChangedBlockRunsBeforeTheReloadAndOnlyOnSuccess) {
    screen->processNetworkResponse(page(2, true), nullptr, nullptr, nullptr);
    ASSERT_EQ(rows(), 2);

    std::vector<std::string> seen;
    const auto block = [&] {
        // Asks the table directly and not through rows(), which would lay out first and could
        // bring the count up to date too early.
        seen.push_back(std::to_string(screen->dataSourceArray().size()) + " records, " +
                       std::to_string(table().numberOfRowsInSection(0)) + " rows");
    };
    screen->setPageNo(2);
    screen->processNetworkResponse(page(3, true), block, nullptr, nullptr);
    // The 3 new records have joined the 2 old ones by the time the block runs, but the table still
    // reports 2 rows, so the reload comes after the block.
    EXPECT_EQ(seen, std::vector<std::string>{"5 records, 2 rows"});
    // A failure on page 2 skips the block and leaves all 5 rows in place.
    screen->processNetworkResponse(serverFailure(601, "x"), block, nullptr, nullptr);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(rows(), 5);
}

// A list loaded again shows its placeholder alone: the empty or failed state
// its last answer left is not drawn under the loading bars.
TEST_F(PXMBaseTBVCTest, ALoadBegunAgainTakesThePlaceOfTheLastAnswersState) {
    for (const auto& answer : {page(0, false), transportFailure()}) {
        screen->dataSourceArray().clear();
        screen->setPageNo(1);
        screen->processNetworkResponse(answer, nullptr, nullptr, nullptr);
        // Makes sure that the answer did leave a state, as otherwise its absence further down
        // would prove nothing.
        ASSERT_NE(pageLoadView(table()), nullptr);
        screen->showSkeleton();
        EXPECT_NE(ui::SkeletonView::skeletonOf(table()), nullptr);
        EXPECT_EQ(pageLoadView(table()), nullptr);
        // The placeholder goes before the next round, which has to start from a bare list.
        screen->hiddenSkeleton();
    }
}

TEST_F(PXMBaseTBVCTest, EveryAnswerClearsTheLoadingLooks) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        screen->dataSourceArray().clear();
        screen->showSkeleton();
        ASSERT_NE(ui::SkeletonView::skeletonOf(table()), nullptr) << "the table is the screen's list";
        // The loading looks sit on two views: skeleton and pull-down header on the table, the page
        // overlay on the screen's view, and a HUD on each. One answer has to clear them all, so a
        // look missed on either view fails here.
        showPageLoadingView(*screen->view());
        showHUDLoading(table());
        showHUDLoading(*screen->view());
        startPullDownRefresh(table());

        screen->setPageNo(1);
        // The refusal runs through the same checks as the success, because a failed load must not
        // leave a spinner turning.
        screen->processNetworkResponse(success ? page(1, false) : serverFailure(601, "x"), nullptr, nullptr,
                                       nullptr);
        EXPECT_EQ(ui::SkeletonView::skeletonOf(table()), nullptr);
        EXPECT_EQ(pageLoadView(*screen->view()), nullptr);
        EXPECT_EQ(ui::ProgressHUD::HUDForView(table()), nullptr);
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);
        EXPECT_FALSE(refreshHeadView(table())->isRefreshing());
    }
}

}  // namespace
