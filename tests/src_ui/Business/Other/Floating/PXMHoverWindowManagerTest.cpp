/*
 * Checks the floating quote windows: where a new one is placed, how windows are added, deleted,
 * dragged and restored for each user, and how their records are stored as text. Placement is
 * tested first as a pure function of the taken frames and the slots. The manager tests work on the
 * key window, where the manager keeps a record and a view for each symbol and writes the list to
 * the user defaults under the current owner. Signing in or out swaps one owner's windows for
 * another's, so tests switch users to force a reload from storage. Later tests cover quotes, taps
 * and the stored format.
 */
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowDeleteVW.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kSide = PXMHoverWindowManager::kWidth;

// A window's frame at the given top left corner. The side is 55, so on a 375-point screen the
// right edge column starts at x = 320.
ui::Rect square(double x, double y) { return ui::Rect(x, y, kSide, kSide); }

// A portrait phone 375 x 812 with no insets: the first slots stand at 104.
PXMHoverWindowManager::Slots plainSlots(double height = 812) {
    // In order: the first right slot, the first left slot, the safe area, here the whole screen,
    // and the screen height.
    return {square(320, 104), square(0, 104), ui::Rect(0, 0, 375, height), height};
}

struct PlacementCase {
    const char* name;
    std::vector<ui::Rect> taken;
    PXMHoverWindowManager::Slots slots;
    ui::Rect expected;
};

TEST(PXMHoverWindowPlacementTest, NewWindowTakesTheFirstSlotThatFitsWhollyOnScreen) {
    PXMHoverWindowManager::Slots insetSlots = plainSlots(300);
    // Only the safe area changes: its top moves to 20 and its bottom stays at 300.
    insetSlots.safeArea = ui::Rect(0, 20, 375, 280);
    // Neighbouring slots are 95 apart. In the gap row the right bottoms are 159, 254 and 555; the
    // step of 301 exceeds 150, so the window goes to 199 + 95 = 294. With bottoms 159 and 294 the
    // step is only 135, so it goes below the last, at 239 + 95 = 334. When both edges are full the
    // slot is the topmost window's y less 95: 685 gives 590, 600 gives 505, and 60 gives -35,
    // which is raised to 0 or to the safe area's top of 20.
    const std::vector<PlacementCase> cases = {
        {"no window: the first right slot", {}, plainSlots(), square(320, 104)},
        {"the first gap on the right, by bottoms more than 150 apart",
         {square(320, 104), square(320, 199), square(320, 500)},
         plainSlots(),
         square(320, 294)},
        {"below the last right window", {square(320, 104), square(320, 239)}, plainSlots(), square(320, 334)},
        {"72 points under the last right window are too few: the left edge",
         {square(320, 685)},
         plainSlots(),
         square(0, 104)},
        {"the left slot at 780 would end below the screen: above the topmost window",
         {square(320, 685), square(0, 685)},
         plainSlots(),
         square(320, 590)},
        {"a left window higher than the right ones is the one built above",
         {square(320, 685), square(0, 600), square(0, 685)},
         plainSlots(),
         square(0, 505)},
        {"both edges full: the slot above the top is kept on the screen",
         {square(320, 60), square(320, 155), square(0, 60), square(0, 155)},
         plainSlots(300),
         square(320, 0)},
        {"and inside the safe area",
         {square(320, 60), square(320, 155), square(0, 60), square(0, 155)},
         insetSlots,
         square(320, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectNear(PXMHoverWindowManager::nextFrame(c.taken, c.slots), c.expected);
    }
}

std::shared_ptr<PXMUserDTO> hoverUser(const std::string& id) {
    auto user = std::make_shared<PXMUserDTO>();
    user->userId = id;
    return user;
}

// By default the bid lies above the previous close, so a plain symbol counts as rising.
PXMSymbolDTO hoverSymbol(const std::string& code, const std::string& bid = "1.10", const std::string& yc = "1.00") {
    PXMSymbolDTO symbol;
    symbol.symbolCode = code;
    symbol.bid = bid;
    symbol.yc = yc;
    return symbol;
}

// A manager of the key window's floating windows, signed in as user 7.
class PXMHoverWindowManagerTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // Stored lists are wiped before the manager exists, so it cannot start with windows left
        // by another test. Signing in comes last, with the manager already there to follow the
        // change of user.
        clearStored();
        manager = PXMHoverWindowManager::create(window);
        signIn("7");
    }
    void TearDown() override {
        // The manager is dropped first, then the user signs out, and the stored lists are wiped
        // after both, so anything those steps write is removed as well.
        manager.reset();
        PXMUserManager::sharedManager().logout();
        clearStored();
        advance(0);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    static void clearStored() {
        // These are the owners the tests use: two users and the signed-out state. A test with
        // another user id has to add it here, or its list stays behind.
        for (const char* owner : {"7", "8", "UNLOGIN"}) {
            core::UserDefaults::standard().removeObjectForKey(
                std::string(PXMHoverWindowManager::kFloatingWindowCacheKey) + "_" + owner);
        }
    }
    // Works without a logout in between, so calling it with another id switches directly from one
    // user to the next.
    void signIn(const std::string& id) {
        PXMUserManager::sharedManager().updateToken("session");
        PXMUserManager::sharedManager().updateUserInfo(hoverUser(id));
    }
    static std::optional<std::string> stored(const std::string& owner) {
        return core::UserDefaults::standard().stringForKey(std::string(PXMHoverWindowManager::kFloatingWindowCacheKey) +
                                                           "_" + owner);
    }
    // Reads the manager's records, while codesOnWindow reads the views really on the window.
    // Comparing both shows whether the two have drifted apart.
    std::vector<std::string> codes() const {
        std::vector<std::string> list;
        for (const auto& record : manager->floatingWindowModels()) list.push_back(record->symbolCode);
        return list;
    }
    std::vector<std::string> codesOnWindow() const {
        std::vector<std::string> list;
        for (const auto& view : window->view()->subviews()) {
            if (const auto floating = std::dynamic_pointer_cast<PXMHoverWindowVW>(view))
                list.push_back(floating->symbolCode());
        }
        return list;
    }
    void addFive() {
        for (const char* code : {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "BTCUSD"})
            manager->addFloatingWindow(hoverSymbol(code));
    }

    std::shared_ptr<PXMHoverWindowManager> manager;
};

TEST_F(PXMHoverWindowManagerTest, FirstSlotsStandBelowTheTopLineOfThePhone) {
    struct Case {
        const char* name;
        ui::Size size;
        ui::EdgeInsets insets;
        double y;
    };
    for (const auto& c :
         {Case{"no safe area", {375, 667}, {}, 104}, Case{"top inset 47", {390, 844}, {47, 0, 34, 0}, 131}}) {
        SCOPED_TRACE(c.name);
        ui::Screen::main().setPortraitSize(c.size);
        ui::Screen::main().setPortraitSafeAreaInsets(c.insets);
        // Screen and window are resized before the new manager is created, so its default slots
        // are checked against this phone's size.
        window->setFrame(ui::Screen::main().bounds());
        const auto other = PXMHoverWindowManager::create(window);
        expectRectNear(other->defaultRightFloatingWindowFrame(), square(c.size.width - kSide, c.y));
        expectRectNear(other->defaultLeftFloatingWindowFrame(), square(0, c.y));
    }
}

TEST_F(PXMHoverWindowManagerTest, KeepsFiveWindowsAtMostAndOnePerSymbol) {
    addFive();
    ASSERT_EQ(codes().size(), 5u);
    // Kept to show that a refused sixth window leaves the stored text unchanged, too.
    const auto before = stored("7");
    manager->addFloatingWindow(hoverSymbol("USDCHF"));
    EXPECT_EQ(codes().size(), 5u);
    EXPECT_EQ(codesOnWindow().size(), 5u);
    EXPECT_EQ(stored("7"), before);
    const auto hud = ui::ProgressHUD::HUDForView(*window->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), BundleEx::localized("Float_Window_Max_Tip"));

    // Brings the count down to four, so the next add can be refused only because the symbol is
    // already there and not because of the limit.
    manager->deleteFloatingWindow("USDJPY");
    // Lets the limit message disappear, so that the check at the end would notice a new one.
    advance(3000);
    manager->addFloatingWindow(hoverSymbol("EURUSD", "9.99"));
    EXPECT_EQ(codes(), (std::vector<std::string>{"EURUSD", "GBPUSD", "XAUUSD", "BTCUSD"}));
    // The second add came with a bid of 9.99; the first record keeps its price of 1.10.
    EXPECT_EQ(manager->floatingWindowModels().front()->price, "1.10");
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*window->view()), nullptr);
}

TEST_F(PXMHoverWindowManagerTest, DeletingTakesTheWindowOffTheScreenAndStoresTheList) {
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    manager->addFloatingWindow(hoverSymbol("GBPUSD"));
    manager->deleteFloatingWindow("EURUSD");
    EXPECT_EQ(codesOnWindow(), std::vector<std::string>{"GBPUSD"});
    EXPECT_FALSE(manager->judgeHasSymbolWithCode("EURUSD"));
    EXPECT_EQ(manager->floatingWindowViewWithSymbolCode("EURUSD"), nullptr);
    manager->deleteFloatingWindow("GBPUSD");
    // Deleting an unknown symbol must do no harm. Once the last window is gone the owner keeps an
    // empty list in storage, not a missing key.
    manager->deleteFloatingWindow("NOTHING");
    EXPECT_EQ(stored("7"), "[]");
}

TEST_F(PXMHoverWindowManagerTest, EachUserGetsTheirOwnWindowsBack) {
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    manager->addFloatingWindow(hoverSymbol("GBPUSD"));
    signIn("8");
    EXPECT_TRUE(codesOnWindow().empty());
    manager->addFloatingWindow(hoverSymbol("XAUUSD"));
    PXMUserManager::sharedManager().logout();
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(codesOnWindow().empty());
    // Signed out, a window is kept under the signed-out owner.
    manager->addFloatingWindow(hoverSymbol("USDJPY"));
    EXPECT_TRUE(stored("UNLOGIN").has_value());
    signIn("7");
    // Both windows return in the order in which they were added.
    EXPECT_EQ(codesOnWindow(), (std::vector<std::string>{"EURUSD", "GBPUSD"}));
    // Records and views share their index, and a restored view stands where its record says.
    expectRectNear(manager->floatingWindowModels()[1]->frame, manager->floatingWindowViews()[1]->frame());
    for (const auto& record : manager->floatingWindowModels()) EXPECT_EQ(record->targetViewController, nullptr);
    signIn("8");
    EXPECT_EQ(codesOnWindow(), std::vector<std::string>{"XAUUSD"});
}

TEST_F(PXMHoverWindowManagerTest, BadStoredListsGiveNoWindowsAndFramesOffTheWindowAreMovedOn) {
    std::vector<std::string> logged;
    // The sink collects only messages tagged floating and holds the local vector by reference, so
    // it is taken off again at the end of the test.
    core::Log::setSink([&logged](core::LogLevel, std::string_view tag, std::string_view message) {
        if (tag == "floating") logged.emplace_back(message);
    });
    const std::string key = std::string(PXMHoverWindowManager::kFloatingWindowCacheKey) + "_7";
    core::UserDefaults::standard().setString("{not a list", key);
    // User 7 is already signed in, so going to user 8 and back makes the manager read the changed
    // text.
    signIn("8");
    signIn("7");
    EXPECT_TRUE(codesOnWindow().empty());
    // One message exactly: the unreadable list of user 7 is logged, the missing list of user 8 is
    // not.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("unarchivedObjectOfClass PXMHoverWindowDTO class error"), std::string::npos);
    // The unreadable text is left in place and not overwritten with an empty list.
    EXPECT_EQ(stored("7"), "{not a list");

    core::UserDefaults::standard().setString(
        R"([{"targetViewController":null,"frame":[900,-40,55,55],"price":"1.1","yc":"1.0","symbolCode":"EURUSD"}])",
        key);
    signIn("8");
    signIn("7");
    ASSERT_EQ(manager->floatingWindowViews().size(), 1u);
    // The stored corner (900, -40) is pulled to the nearest place on the window, (320, 0).
    expectRectNear(manager->floatingWindowViews().front()->frame(), square(375 - kSide, 0));
    core::Log::setSink(nullptr);
}

TEST_F(PXMHoverWindowManagerTest, DroppedWindowSnapsToTheNearerEdgeUnlessAnotherStandsThere) {
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    manager->addFloatingWindow(hoverSymbol("GBPUSD"));
    const auto view = manager->floatingWindowViewWithSymbolCode("EURUSD");
    struct Case {
        double x;
        double y;
        ui::Rect expected;
    };
    const ui::Rect origin = view->originFrame();
    // The window's centre decides the edge, against the screen's middle at 187.5. An x of 150
    // gives a centre of 177.5 and the left edge; 160 gives exactly 187.5 and goes right. In the
    // last row the right edge at y = 199 is taken by GBPUSD, the second window, so the dragged one
    // returns to where it started.
    for (const auto& c : {Case{150, 400, square(0, 400)}, Case{160, 400, square(320, 400)}, Case{160, 199, origin}}) {
        SCOPED_TRACE(c.x);
        view->setWindowFrame(square(c.x, c.y));
        expectRectNear(manager->calculateFinalFrame(*view), c.expected);
    }
}

TEST_F(PXMHoverWindowManagerTest, DragStaysOnTheWindowAndSnapsWithItsEdgeShape) {
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    const auto view = manager->floatingWindowViewWithSymbolCode("EURUSD");
    // The drag ends far beyond the left edge, yet the window has to stop at x = 0.
    driver->drag(view->frame().center(), ui::Point{-300, 300});
    advance(1000);
    EXPECT_EQ(view->frame().x(), 0);
    EXPECT_GT(view->frame().y(), 200);
    EXPECT_LE(view->frame().maxY(), 300 + kSide);
    // The drop must update the record and the stored text along with the view, or the window would
    // come back at its old place.
    expectRectNear(manager->floatingWindowModels().front()->frame, view->frame());
    EXPECT_NE(stored("7")->find("[0.0,"), std::string::npos);
    const auto& delete_ = manager->floatingWindowDeleteView();
    // The delete zone has slid out below the window again once the drag is over.
    EXPECT_GE(delete_->frame().y(), window->bounds().height());
}

TEST_F(PXMHoverWindowManagerTest, CornerOnTheDeleteZoneLightsItAndDropsTheWindow) {
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    const auto view = manager->floatingWindowViewWithSymbolCode("EURUSD");
    const auto& zone = manager->floatingWindowDeleteView();
    manager->popFloatingWindowDeleteView();
    // Copied while the zone is shown, because dismissing it moves its frame and the drag further
    // down still needs this position.
    const ui::Rect target = zone->frame();
    // Only the window's bottom-right corner reaches into the zone.
    const ui::Rect corner = square(target.minX() - kSide + 1, target.minY() - kSide + 1);
    EXPECT_TRUE(manager->handlePaningFloatingWindowViewFrame(corner));
    EXPECT_EQ(zone->circleView()->backgroundColor(), ui::Color::fromHex("FF1911")->withAlpha(0.5));
    // A frame away from the zone returns false and has to put the idle colour back.
    EXPECT_FALSE(manager->handlePaningFloatingWindowViewFrame(square(0, 104)));
    EXPECT_EQ(zone->circleView()->backgroundColor(), ui::Color::black(0.5));
    manager->dismissFloatingWindowDeleteView();
    advance(500);

    const ui::Point start = view->frame().center();
    // The drag brings the window's centre 5 points into the zone, and the drop there deletes the
    // window.
    const ui::Point end{target.minX() + 5, target.minY() + 5};
    driver->drag(start, end);
    advance(1000);
    EXPECT_TRUE(codesOnWindow().empty());
    EXPECT_FALSE(manager->judgeHasSymbolWithCode("EURUSD"));
    EXPECT_EQ(stored("7"), "[]");
    EXPECT_FALSE(zone->highlighted());
}

TEST_F(PXMHoverWindowManagerTest, ColourFollowsTheBidAgainstThePreviousClose) {
    manager->addFloatingWindow(hoverSymbol("EURUSD", "1.00", "1.00"));
    const auto view = manager->floatingWindowViewWithSymbolCode("EURUSD");
    struct Case {
        const char* bid;
        int64_t rise;
    };
    for (const auto& c : {Case{"0.99", PXMMarketUtil::kRiseDown}, Case{"1.00", PXMMarketUtil::kRiseNone},
                          Case{"1.01", PXMMarketUtil::kRiseUp}}) {
        SCOPED_TRACE(c.bid);
        PXMLatestMarketDTO quote;
        quote.s = "EURUSD";
        // The ask stays at 1.50, above the previous close in every row, so colouring by the ask
        // would fail the falling and unchanged rows.
        quote.a = "1.50";
        quote.b = c.bid;
        view->socket_onReceivedLatestQuotation(quote);
        EXPECT_EQ(view->contentL()->text(), std::string("EURUSD\n") + c.bid);
        EXPECT_EQ(view->contentL()->backgroundColor(), PXMMarketUtil::colorWithRise(c.rise));
    }
    // Two quotes that must be ignored: one for another symbol, and one for this symbol whose bid
    // is not a number. Text and record both keep the last good bid, 1.01.
    PXMLatestMarketDTO other;
    other.s = "GBPUSD";
    other.b = "0.5";
    view->socket_onReceivedLatestQuotation(other);
    PXMLatestMarketDTO broken;
    broken.s = "EURUSD";
    broken.b = "abc";
    view->socket_onReceivedLatestQuotation(broken);
    EXPECT_EQ(view->contentL()->text(), "EURUSD\n1.01");
    EXPECT_EQ(view->viewModel()->price, "1.01");
}

TEST_F(PXMHoverWindowManagerTest, TapBuildsOrResetsTheWindowsQuoteDetailPage) {
    const auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({std::make_shared<PXMBaseVC>()}, false);
    window->setRootViewController(navigation);
    // A window rebuilt from storage holds no page: the tap makes one.
    manager->addFloatingWindow(hoverSymbol("EURUSD"));
    const auto view = manager->floatingWindowViewWithSymbolCode("EURUSD");
    advance(1000);
    ASSERT_TRUE(driver->tap(*view));
    advance(1000);
    const auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    // The new page is kept in the window's record, which is what lets the second tap bring back
    // the same page.
    EXPECT_EQ(view->viewModel()->targetViewController, page);
    EXPECT_EQ(page->symbolModel()->symbolCode, "EURUSD");
    // The page is built from the window's record, so the symbol has no description yet.
    EXPECT_EQ(page->symbolModel()->desc.value_or(""), "");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());

    // Switched to another symbol meanwhile, the kept page comes back as the window's.
    navigation->popViewController(false);
    advance(1000);
    PXMSymbolDTO other;
    other.symbolCode = "GBPUSD";
    page->reset(other);
    view->setAlpha(1);
    ASSERT_TRUE(driver->tap(*view));
    advance(1000);
    // The same page object is pushed again, set back to EURUSD, and no second page is made.
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(page->symbolModel()->symbolCode, "EURUSD");
}

// Writes a list, reads it back and then tries malformed texts. Failure is reported by an empty
// result together with a message in error.
TEST(PXMHoverWindowDTOTest, StoredListKeepsOrderAndFiveFields) {
    std::vector<std::shared_ptr<PXMHoverWindowDTO>> list;
    for (const char* code : {"GBPUSD", "EURUSD"}) {
        auto record = std::make_shared<PXMHoverWindowDTO>();
        record->symbolCode = code;
        record->price = "1.2345";
        record->frame = square(0, 199.5);
        list.push_back(record);
    }
    const std::string text = PXMHoverWindowDTO::storedTextFromList(list);
    // Position 1 is just after the opening bracket, so the first record has to begin with exactly
    // these fields in this order. Whole numbers keep a decimal, as in 0.0, and a missing yc is
    // written as null.
    EXPECT_EQ(text.find(R"({"targetViewController":null,"frame":[0.0,199.5,55.0,55.0],"price":"1.2345","yc":null,)"),
              1u);
    std::string error;
    const auto back = PXMHoverWindowDTO::listFromStoredText(text, error);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->symbolCode, "GBPUSD");
    EXPECT_EQ((*back)[1]->price, "1.2345");
    // The null comes back as an absent value, not as empty text.
    EXPECT_EQ((*back)[1]->yc, std::nullopt);

    // In turn: empty text, an object in place of a list, a record without a symbolCode, a frame of
    // three numbers, and a price that is a number instead of text.
    for (const char* bad : {"", "{}", R"([{"frame":[0,0,55,55]}])", R"([{"symbolCode":"A","frame":[0,0,55]}])",
                            R"([{"symbolCode":"A","frame":[0,0,55,55],"price":3}])"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PXMHoverWindowDTO::listFromStoredText(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
