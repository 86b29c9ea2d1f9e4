#include "host/ApplicationSurface.h"
#include "host/HeadlessHost.h"
#include "host/RootViewSurface.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "core/RunLoop.h"
#include "net/HttpClient.h"
#include "support/TestServer.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/DisplayLink.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A root that places its one subview only when laid out, so that a
// screenshot taken before layout would miss it.
class LayoutRoot : public ui::View {
public:
    explicit LayoutRoot(const ui::Rect& frame) : View(frame), box(std::make_shared<ui::View>()) {
        box->setBackgroundColor(ui::Color::rgba(1, 0, 0));
    }
    void layoutSubviews() override {
        View::layoutSubviews();
        box->setFrame({10, 20, 30, 40});
    }
    std::shared_ptr<ui::View> box;
};

ui::ImagePtr readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ui::Image::fromData(bytes);
}

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override { ui::Screen::main().restoreDefaults(); }
    TemporaryFolder folder;
};

TEST_F(HeadlessHostTest, ScreenshotShowsTheTreeAfterQueuedWorkAndLayoutAtTheScreensScale) {
    auto root = std::make_shared<LayoutRoot>(ui::Rect{0, 0, 375, 812});
    root->setBackgroundColor(ui::Color::white());
    root->addSubview(root->box);
    host::RootViewSurface surface(root);
    // Work queued during start-up runs before the picture is taken.
    core::dispatchMain([box = root->box] { box->setBackgroundColor(ui::Color::rgba(0, 0, 1)); });

    const auto file = folder.path() / "screen.png";
    ASSERT_EQ(host::HeadlessHost(surface).run(file), 0);

    const auto image = readPng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 1125);
    EXPECT_EQ(image->pixelHeight(), 2436);
    // The middle of the box, laid out at (10, 20, 30, 40), three pixels a point.
    EXPECT_EQ(image->colorAtPixel(25 * 3, 40 * 3), ui::Color::rgba(0, 0, 1));
    EXPECT_EQ(image->colorAtPixel(5 * 3, 5 * 3), ui::Color::white());
    EXPECT_EQ(image->colorAtPixel(1124, 2435), ui::Color::white());
}

TEST_F(HeadlessHostTest, ScreenshotStacksTheApplicationsWindowsByLevel) {
    auto main = std::make_shared<ui::Window>();
    main->view()->setBackgroundColor(ui::Color::rgba(0, 1, 0));
    main->makeKeyAndVisible();
    // An alert window over the lower part of the screen.
    auto alert = std::make_shared<ui::Window>(ui::Rect{0, 400, 375, 412});
    alert->setWindowLevel(ui::Window::kLevelAlert);
    alert->view()->setBackgroundColor(ui::Color::rgba(1, 0, 0));
    alert->setHidden(false);
    host::ApplicationSurface surface;

    const auto file = folder.path() / "windows.png";
    ASSERT_EQ(host::HeadlessHost(surface).run(file), 0);

    const auto image = readPng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 1125);
    EXPECT_EQ(image->colorAtPixel(100, 399 * 3), ui::Color::rgba(0, 1, 0));
    EXPECT_EQ(image->colorAtPixel(100, 401 * 3), ui::Color::rgba(1, 0, 0));
}

TEST_F(HeadlessHostTest, WithoutAScreenshotItEndsOnceSettled) {
    host::RootViewSurface surface(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
    EXPECT_EQ(host::HeadlessHost(surface).run(std::nullopt), 0);
}

TEST_F(HeadlessHostTest, AScreenshotThatCannotBeWrittenFails) {
    host::RootViewSurface surface(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
    EXPECT_EQ(host::HeadlessHost(surface).run(folder.path() / "missing" / "screen.png"), 1);
}

// Start-up asks before it runs whether the screenshot can be written; asking
// leaves no file behind and an existing one as it was.
TEST_F(HeadlessHostTest, AskingWhetherAScreenshotCanBeWrittenChangesNothing) {
    const auto fresh = folder.path() / "fresh.png";
    EXPECT_EQ(host::SurfaceRenderer::unwritableReason(fresh), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(fresh));

    const auto existing = folder.path() / "existing.png";
    std::ofstream(existing) << "earlier picture";
    EXPECT_EQ(host::SurfaceRenderer::unwritableReason(existing), std::nullopt);
    std::ifstream in(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "earlier picture");

    struct Case {
        std::filesystem::path file;
        std::string reason;
    };
    const Case cases[] = {
        {folder.path() / "missing" / "screen.png", "No such file or directory"},
        {folder.path(), "Is a directory"},
        {existing / "screen.png", "Not a directory"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::SurfaceRenderer::unwritableReason(c.file), c.reason) << c.file;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

class StartupSettlerTest : public ManualClockTest {};

TEST_F(StartupSettlerTest, SettlesOnlyOnceLaidOutAndNoAnimationRuns) {
    auto root = std::make_shared<LayoutRoot>(ui::Rect{0, 0, 100, 100});
    root->addSubview(root->box);
    host::RootViewSurface surface(root);

    // Looking lays out what is marked.
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
    EXPECT_EQ(root->box->frame(), (ui::Rect{10, 20, 30, 40}));

    ui::View::animate(0.3, [&] { root->box->setAlpha(0.5); });
    EXPECT_FALSE(host::StartupSettler::isSettled(surface));
    advance(299);
    EXPECT_FALSE(host::StartupSettler::isSettled(surface));
    advance(2);
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
}

// Hearts that rise for as long as their tile shows would keep a screen from
// ever coming to rest: marked as an ornament they are not waited for, while
// a fade that runs beside them is.
TEST_F(StartupSettlerTest, AnOrnamentThatRunsOnIsNotWaitedForButAFadeBesideItIs) {
    auto root = std::make_shared<LayoutRoot>(ui::Rect{0, 0, 100, 100});
    root->addSubview(root->box);
    auto ornament = std::make_shared<ui::View>(ui::Rect{60, 0, 40, 100});
    root->addSubview(ornament);
    auto heart = std::make_shared<ui::Layer>();
    ornament->layer()->addSublayer(heart);
    host::RootViewSurface surface(root);
    ui::BasicAnimation rise("opacity");
    rise.fromValue = 1.0;
    rise.toValue = 0.0;
    rise.duration = 1;
    rise.repeatCount = ui::Animation::kInfinity;
    heart->addAnimation(rise, "rise");
    EXPECT_FALSE(host::StartupSettler::isSettled(surface)) << "unmarked, an endless animation keeps it busy";

    ui::AnimationDriver::shared().markDecorative(ornament->layer());
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
    EXPECT_TRUE(ui::AnimationDriver::shared().isRunning()) << "the hearts still rise";

    ui::View::animate(0.3, [&] { root->box->setAlpha(0.5); });
    EXPECT_FALSE(host::StartupSettler::isSettled(surface));
    advance(301);
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
    heart->removeAllAnimations();
}

// A skeleton pulsing on a screen no window shows (built, then left behind
// when its answer failed) changes nothing anyone sees: it is not waited for,
// and it is waited for again once its screen is shown.
TEST_F(StartupSettlerTest, AnAnimationInATreeNoWindowShowsIsNotWaitedFor) {
    auto root = std::make_shared<LayoutRoot>(ui::Rect{0, 0, 100, 100});
    root->addSubview(root->box);
    host::RootViewSurface surface(root);
    auto aside = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 40});
    auto row = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 20});
    aside->addSubview(row);
    ui::BasicAnimation pulse("opacity");
    pulse.fromValue = 1.0;
    pulse.toValue = 0.4;
    pulse.duration = 1;
    pulse.repeatCount = ui::Animation::kInfinity;
    row->layer()->addAnimation(pulse, "pulse");
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));

    root->addSubview(aside);
    EXPECT_FALSE(host::StartupSettler::isSettled(surface)) << "shown, the pulse keeps the screen busy";
    row->layer()->removeAllAnimations();
}

// A pulse driven by a display link for as long as its chart shows is an
// ornament too once marked; an unmarked link is waited for.
TEST_F(StartupSettlerTest, ADecorativeDisplayLinkIsNotWaitedForButAnotherLinkIs) {
    auto root = std::make_shared<LayoutRoot>(ui::Rect{0, 0, 100, 100});
    root->addSubview(root->box);
    host::RootViewSurface surface(root);
    int pulses = 0;
    const auto pulse = ui::DisplayLink::create([&pulses](ui::DisplayLink&) { ++pulses; });
    EXPECT_FALSE(host::StartupSettler::isSettled(surface)) << "unmarked, a running link keeps it busy";
    pulse->setDecorative(true);
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
    advance(100);
    EXPECT_GT(pulses, 0) << "the pulse still runs";
    const auto other = ui::DisplayLink::create([](ui::DisplayLink&) {});
    EXPECT_FALSE(host::StartupSettler::isSettled(surface));
    other->invalidate();
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
    pulse->invalidate();
}

// A screen waiting on an answer is about to change: a screenshot waits for it.
TEST(StartupSettlerRequestTest, IsNotSettledWhileARequestWaitsForItsAnswer) {
    TestServer server;
    server.answer("GET", "/held", TestAnswer::none());
    host::RootViewSurface surface(std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100}));
    ASSERT_TRUE(host::StartupSettler::isSettled(surface));

    net::HttpRequest request;
    request.url = server.url("/held");
    bool completed = false;
    const auto task = net::HttpClient::shared().send(request, [&](const net::HttpResponse&) { completed = true; });
    EXPECT_FALSE(host::StartupSettler::isSettled(surface));

    task->cancel();
    ASSERT_TRUE(core::runUntil([&] { return completed; }, 5000));
    EXPECT_TRUE(host::StartupSettler::isSettled(surface));
}

}  // namespace
