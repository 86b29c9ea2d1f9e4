/*
 * Shows a popup menu over a navigation controller and checks its size, how it closes, its row
 * pictures and its styles. Menus are built from models holding a title, an optional picture or
 * picture address, and an action; show() attaches the menu to the navigation controller's view,
 * and a chosen row or a tap outside the list takes it off again. Pictures travel the whole way
 * from a local test server through a downloader that the fixture installs as the shared one.
 * Because they arrive asynchronously, those tests wait on the run loop before looking at pixels.
 */
#include "Business/Common/Menu/PXMCommonMenuVW.h"

#include "Business/Common/Menu/PXMCommonMenuCell.h"
#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Business/Common/Menu/PXMCommonMenuTextCell.h"
#include "Info/PXMThemeManager.h"
#include "core/KeyValueCache.h"
#include "core/RunLoop.h"
#include "net/HttpClient.h"
#include "platform/ui/GraphicsTestData.h"
#include "src_ui/KeyWindowTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestPicture.h"
#include "support/TestServer.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Models = std::vector<std::shared_ptr<PXMCommonMenuDataModel>>;

// A plain colour that identifies the downloaded picture when pixels are read back.
const ui::Color kAvatarColor = ui::Color::rgb255(200, 120, 40);

class PXMCommonMenuVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Pictures come from a loopback server into a cache of this test.
        auto cache = std::make_shared<core::KeyValueCache>("images", folder.path() / "images");
        downloader = std::make_shared<ui::ImageDownloader>(cache, client);
        // The menu is given no downloader by these tests, so the shared one is replaced for the
        // length of the test. TearDown takes it out again before the members it works with are
        // destroyed.
        ui::ImageDownloader::setShared(downloader);
        navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({std::make_shared<ui::ViewController>()}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        ui::ImageDownloader::setShared(nullptr);
        KeyWindowTest::TearDown();
    }
    // A shown menu of the period switch, its list placed under a button.
    std::shared_ptr<PXMCommonMenuVW> shownMenu(Models models) {
        // Only the origin of the list changes; the size worked out from the titles is kept. The
        // list is placed before the menu is shown, and the layout pass afterwards creates the rows
        // that row() looks up.
        auto menu = PXMCommonMenuVW::initWithModels(std::move(models));
        ui::Rect list = menu->table()->frame();
        list.origin = {200, 150};
        menu->table()->setFrame(list);
        menu->show();
        window->layoutIfNeeded();
        return menu;
    }
    // Being a direct child of the navigation controller's view is what counts as shown, so a
    // closed menu can still be held and shown again.
    bool showing(const std::shared_ptr<PXMCommonMenuVW>& menu) const {
        return menu->superview() == navigation->view();
    }
    std::shared_ptr<ui::TableViewCell> row(const PXMCommonMenuVW& menu, int index) const {
        return menu.table()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(index, 0));
    }

    // Members are destroyed in reverse order, so the downloader goes before the client, the server
    // and the cache folder. Keep the downloader declared after them.
    TemporaryFolder folder;
    TestServer server;
    net::HttpClient client;
    std::shared_ptr<ui::ImageDownloader> downloader;
    std::shared_ptr<ui::NavigationController> navigation;
    std::vector<std::string> chosen;
};

TEST_F(PXMCommonMenuVWTest, TheListIsAsWideAsItsLongestTitleWithinLimitsAndNeverScrolls) {
    struct Case {
        const char* label;
        std::vector<std::string> titles;
        double minWidth;
        double maxWidth;
    };
    // The width runs from 133 to 375 - 100 = 275 points. Short titles must land exactly on the
    // lower limit. The other two cases start at 134 to prove that a longer title really widens the
    // list, and the last one would exceed 275 if it were not capped.
    const Case cases[] = {
        {"short titles", {"30 Days", "7 Days"}, 133, 133},
        {"one wider title", {"7 Days", "Since the account was opened"}, 134, 375 - 100},
        {"a title wider than the screen allows",
         {"Every order copied from this master since the very first day the account was opened"}, 134, 375 - 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Models models;
        for (const auto& title : c.titles) models.push_back(PXMCommonMenuDataModel::modelWithTitle(title, nullptr, {}));
        auto menu = PXMCommonMenuVW::initWithModels(models);
        EXPECT_EQ(menu->frame(), ui::Rect(0, 0, 375, 812));
        const ui::Rect list = menu->table()->frame();
        EXPECT_GE(list.width(), c.minWidth - 1e-6);
        EXPECT_LE(list.width(), c.maxWidth + 1e-6);
        // Rows are 54 high and the list is exactly as tall as its rows, for example 108 for two,
        // which is why it has no need to scroll.
        EXPECT_EQ(list.height(), 54.0 * static_cast<double>(models.size()));
        EXPECT_FALSE(menu->table()->isScrollEnabled());
        EXPECT_EQ(menu->table()->layer()->cornerRadius(), 4);
        EXPECT_EQ(menu->table()->layer()->shadowOpacity(), 0.1);
    }
}

TEST_F(PXMCommonMenuVWTest, ChoosingARowRunsItsActionWhileShownThenCloses) {
    std::vector<bool> shownWhileRunning;
    // Declared ahead of its assignment because the action below captures it by reference. The
    // action runs on a tap, when the menu has long been assigned.
    std::shared_ptr<PXMCommonMenuVW> menu;
    menu = shownMenu({PXMCommonMenuDataModel::modelWithTitle("30 Days", nullptr,
                                                             [&] { shownWhileRunning.push_back(showing(menu)); }),
                      PXMCommonMenuDataModel::modelWithTitle("7 Days", nullptr, {})});
    ASSERT_TRUE(showing(menu));
    EXPECT_TRUE(driver->tap(*row(*menu, 0)));
    // The action saw the menu still in place, so closing comes after it. An action may therefore
    // rely on the menu being attached while it runs.
    EXPECT_EQ(shownWhileRunning, std::vector<bool>{true});
    EXPECT_FALSE(showing(menu));

    // The same menu shows again; a row without an action only closes it.
    menu->show();
    window->layoutIfNeeded();
    ASSERT_TRUE(showing(menu));
    EXPECT_TRUE(driver->tap(*row(*menu, 1)));
    EXPECT_FALSE(showing(menu));
    // Still one run, from the first tap: the row without an action did not trigger its
    // neighbour's.
    EXPECT_EQ(shownWhileRunning.size(), 1u);
}

TEST_F(PXMCommonMenuVWTest, ATapOutsideClosesButOneOnTheListsBorderDoesNot) {
    int runs = 0;
    auto menu = shownMenu({PXMCommonMenuDataModel::modelWithTitle("30 Days", nullptr, [&runs] { ++runs; })});
    const ui::Rect list = menu->table()->frame();
    // A point at maxY lies on the lower edge, which a containment test that excludes the far edges
    // would count as outside. It must neither close the menu nor choose the row, and the same
    // holds for the right edge below.
    driver->tapAt({list.midX(), list.maxY()});
    EXPECT_TRUE(showing(menu));
    driver->tapAt({list.maxX(), list.midY()});
    EXPECT_TRUE(showing(menu));
    driver->tapAt({list.midX(), list.maxY() + 20});
    EXPECT_FALSE(showing(menu));
    EXPECT_EQ(runs, 0);
}

TEST_F(PXMCommonMenuVWTest, WithoutANavigationControllerShowShowsNothing) {
    // With a plain view controller as root there is no navigation controller whose view could take
    // the menu, so show() has to leave it unattached.
    window->setRootViewController(std::make_shared<ui::ViewController>());
    window->layoutIfNeeded();
    auto menu = PXMCommonMenuVW::initWithModels({PXMCommonMenuDataModel::modelWithTitle("7 Days", nullptr, {})});
    menu->show();
    EXPECT_EQ(menu->superview(), nullptr);
}

TEST_F(PXMCommonMenuVWTest, ARowWithAPictureAddressShowsThePlaceholderAndTheGreenDot) {
    server.answer("GET", "/avatar/anna.png", {200, {{"Content-Type", "image/png"}}, pngOfColor(kAvatarColor, 48, 48)});
    auto withAddress = PXMCommonMenuDataModel::modelWithTitle("Anna", nullptr, {});
    withAddress->avatarUrl = server.url("/avatar/anna.png");
    auto plain = PXMCommonMenuDataModel::modelWithTitle("Everyone", nullptr, {});
    auto menu = shownMenu({withAddress, plain});
    const auto pictured = std::dynamic_pointer_cast<PXMCommonMenuCell>(row(*menu, 0));
    ASSERT_NE(pictured, nullptr);
    EXPECT_FALSE(pictured->avatarImageView()->isHidden());
    // Checked against null first, since otherwise a missing picture on both sides would make the
    // next comparison pass.
    const ui::ImagePtr placeholder = ui::Image::named("icon_default_profile_photo");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(pictured->avatarImageView()->image(), placeholder);
    EXPECT_FALSE(pictured->dotView()->isHidden());
    const ui::Rect avatar = pictured->avatarImageView()->frame();
    const ui::Rect dot = pictured->dotView()->frame();
    EXPECT_EQ(avatar.size, (ui::Size{24, 24}));
    // The picture keeps 15 points from the right edge of the list. In a list 133 wide it spans 94
    // to 118, and the dot shares its lower right corner.
    EXPECT_NEAR(avatar.maxX(), menu->table()->frame().width() - 15, 1e-6);
    EXPECT_EQ(dot.maxX(), avatar.maxX());
    EXPECT_EQ(dot.maxY(), avatar.maxY());

    const auto bare = std::dynamic_pointer_cast<PXMCommonMenuCell>(row(*menu, 1));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->avatarImageView()->isHidden());
    EXPECT_TRUE(bare->dotView()->isHidden());

    // Waits for the picture to change instead of for a fixed time. The assertion ends the test on
    // a timeout, before the placeholder could be taken for the download.
    ASSERT_TRUE(core::runUntil([&] { return pictured->avatarImageView()->image() != placeholder; }, 5000));
    const ui::ImagePtr& arrived = pictured->avatarImageView()->image();
    ASSERT_NE(arrived, nullptr);
    // The picture keeps its 48 pixels although it is shown 24 points wide, so pixel (24, 24) is
    // its middle.
    EXPECT_EQ(arrived->pixelWidth(), 48);
    EXPECT_TRUE(ui::test::colorNear(arrived->colorAtPixel(24, 24), kAvatarColor));

    window->layoutIfNeeded();
    // The rectangle is needed in window coordinates because the snapshot covers the window. At
    // scale 1 a point matches a pixel, so the centre can be used as a pixel position directly.
    const ui::Rect onScreen = pictured->avatarImageView()->convertRectTo(pictured->avatarImageView()->bounds(), nullptr);
    const ui::Point centre{onScreen.midX(), onScreen.midY()};
    EXPECT_TRUE(ui::test::colorNear(window->snapshot(1)->colorAtPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                                    kAvatarColor));
}

TEST_F(PXMCommonMenuVWTest, ACellGivenAnotherRowNeverShowsThePictureOfTheRowBefore) {
    // The answer is slow, which leaves time to give the cell another row while the first picture
    // is still on its way.
    server.answer("GET", "/avatar/slow.png", {200, {}, pngOfColor(kAvatarColor, 24, 24), 500});
    auto withAddress = PXMCommonMenuDataModel::modelWithTitle("Anna", nullptr, {});
    withAddress->avatarUrl = server.url("/avatar/slow.png");
    auto withPicture = PXMCommonMenuDataModel::modelWithTitle("Ben", nullptr, {});
    withPicture->avatar = ui::Image::named("icon_default_profile_photo");
    auto menu = shownMenu({withAddress});
    const auto cell = std::dynamic_pointer_cast<PXMCommonMenuCell>(row(*menu, 0));
    ASSERT_NE(cell, nullptr);

    cell->setModel(withPicture);
    // The request must have reached the server before the clock moves, or the time would pass with
    // no answer pending.
    ASSERT_TRUE(core::runUntil([&] { return !server.requests().empty(); }, 5000));
    advance(500);
    ASSERT_TRUE(core::runUntil([&] { return !downloader->isDownloading(*withAddress->avatarUrl); }, 5000));
    // Runs whatever the finished download left queued on the main loop, so a late picture would
    // reach the cell before the checks.
    core::RunLoop::main().drain();

    // Without this check a failed download would let the last one pass for the wrong reason.
    EXPECT_NE(downloader->cachedImage(*withAddress->avatarUrl), nullptr) << "the picture did arrive";
    EXPECT_EQ(cell->avatarImageView()->image(), withPicture->avatar);
}

TEST_F(PXMCommonMenuVWTest, LooksRestyleTheRowsAndTheChartLookKeepsTheListHeight) {
    Models models;
    for (const char* title : {"1 min", "5 min", "15 min"}) {
        models.push_back(PXMCommonMenuDataModel::modelWithTitle(title, nullptr, {}));
    }
    auto menu = shownMenu(models);
    menu->setBlackStyle(true);
    window->layoutIfNeeded();
    // The row is looked up again after the style change and the layout pass, as the table may have
    // replaced its cells.
    const auto dark = std::dynamic_pointer_cast<PXMCommonMenuCell>(row(*menu, 0));
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->titleLabel()->textColor(), ui::Color::white());
    EXPECT_EQ(dark->contentView()->backgroundColor(), ui::Color::fromRgbValue(0x414969));
    EXPECT_EQ(menu->table()->backgroundColor(), ui::Color::fromRgbValue(0x414969));

    menu->setKlineStyle(true);
    window->layoutIfNeeded();
    // Three rows at 54 give 162. The rows of this style are 30 high and fill just 90 of it, yet
    // the list keeps its former height.
    EXPECT_EQ(menu->table()->frame().height(), 162);
    // The style also changes the class of the cell, so the cast to the text cell is a check in
    // itself.
    const auto text = std::dynamic_pointer_cast<PXMCommonMenuTextCell>(row(*menu, 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->frame().height(), 30);
    EXPECT_EQ(text->titleLabel()->text(), "5 min");
    EXPECT_EQ(text->titleLabel()->textColor(), PXMThemeManager::sharedManager().lightTitleColor);
    // Selection is set on the cell directly, not by a tap, since choosing a row would close the
    // menu.
    text->setSelected(true, false);
    EXPECT_EQ(text->titleLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);
}

}  // namespace
