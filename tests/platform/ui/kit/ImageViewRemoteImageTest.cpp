/*
 * Checks how an image view follows a remote address: the placeholder or a cached picture goes in
 * during the call, a downloaded one later from the loop, and a view that has moved on or is gone
 * is left alone. The views reach the downloader through the shared instance that SetUp installs,
 * so the tests can look into the same cache and the server's requests. The slow picture is
 * answered only after the manual clock has moved by 300, which lets a test change or drop a view
 * while its download is still open.
 */
#include "ui/kit/ImageView+RemoteImage.h"

#include "core/KeyValueCache.h"
#include "core/RunLoop.h"
#include "net/HttpClient.h"
#include "platform/ui/GraphicsTestData.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestPicture.h"
#include "support/TestServer.h"
#include "ui/controls/ImageView.h"
#include "ui/kit/ImageDownloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace {

using ui::test::kPictureBlue;
using ui::test::kPictureRed;

constexpr int64_t kRemoteImageWaitMs = 5000;
const ui::Color kGrey = ui::Color::rgb255(128, 128, 128);

ui::ImagePtr remotePictureOfColor(const ui::Color& color) {
    const std::string png = pngOfColor(color, 4, 4);
    return ui::Image::fromData(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
}

::testing::AssertionResult shows(const ui::ImageView& view, const ui::Color& color) {
    if (!view.image()) return ::testing::AssertionFailure() << "the view shows no picture";
    return ui::test::colorNear(view.image()->colorAtPixel(1, 1), color);
}

// Image views fed by the shared downloader, which downloads from a loopback
// server into a cache of this test.
class ImageViewRemoteImageTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        auto cache = std::make_shared<core::KeyValueCache>("images", folder.path() / "images");
        downloader = std::make_shared<ui::ImageDownloader>(cache, client);
        // setRemoteImage() is given no downloader, so the shared one must be in place before a
        // test body runs.
        ui::ImageDownloader::setShared(downloader);
        server.answer("GET", "/red.png", {200, {}, pngOfColor(kPictureRed, 4, 4)});
        server.answer("GET", "/blue.png", {200, {}, pngOfColor(kPictureBlue, 4, 4)});
        server.answer("GET", "/slow-red.png", {200, {}, pngOfColor(kPictureRed, 4, 4), 300});
    }
    void TearDown() override {
        // Members are destroyed after TearDown, so the shared instance is withdrawn while the
        // client and the server still exist, and the next test does not find it.
        ui::ImageDownloader::setShared(nullptr);
        ManualClockTest::TearDown();
    }

    void waitUntilLoaded(const std::string& path) {
        // Both halves are needed: a download that has not begun is also not downloading, and the
        // cache shows that the picture really came in.
        ASSERT_TRUE(core::runUntil(
            [&] { return !downloader->isDownloading(server.url(path)) && downloader->cachedImage(server.url(path)); },
            kRemoteImageWaitMs));
        // The picture can be in the cache while a completion is still queued; draining gives a
        // stale one its chance to reach the view before the test looks.
        core::RunLoop::main().drain();
    }

    // Lets the slow picture's answer leave once the server holds its request, and waits until it is in.
    void releaseSlowPicture() {
        // Requests add up over a test: after one release both counts are 1, so the next call waits
        // for a second request before it moves the clock.
        ASSERT_TRUE(core::runUntil([&] { return slowRequests() > slowReleased; }, kRemoteImageWaitMs));
        slowReleased = slowRequests();
        advance(300);
        waitUntilLoaded("/slow-red.png");
    }
    size_t slowRequests() const {
        size_t count = 0;
        for (const auto& request : server.requests()) count += request.path == "/slow-red.png" ? 1 : 0;
        return count;
    }

    size_t slowReleased = 0;
    TemporaryFolder folder;
    TestServer server;
    net::HttpClient client;
    std::shared_ptr<ui::ImageDownloader> downloader;
    const ui::ImagePtr placeholder = remotePictureOfColor(kGrey);
};

TEST_F(ImageViewRemoteImageTest, ThePlaceholderShowsAtOnceAndThePictureReplacesIt) {
    auto view = std::make_shared<ui::ImageView>();
    std::optional<ui::ImagePtr> reported;
    ui::setRemoteImage(view, server.url("/red.png"), placeholder, [&](const ui::ImagePtr& image) { reported = image; });
    // The loop has not turned yet, so the placeholder was set inside the call.
    EXPECT_EQ(view->image(), placeholder);

    ASSERT_TRUE(core::runUntil([&] { return reported.has_value(); }, kRemoteImageWaitMs));
    EXPECT_TRUE(shows(*view, kPictureRed));
    EXPECT_EQ(*reported, view->image());
}

TEST_F(ImageViewRemoteImageTest, ACachedPictureShowsAtOnceWithoutARequest) {
    downloader->storeImage(remotePictureOfColor(kPictureBlue), server.url("/blue.png"));
    auto view = std::make_shared<ui::ImageView>();
    ui::setRemoteImage(view, server.url("/blue.png"), placeholder);
    EXPECT_TRUE(shows(*view, kPictureBlue));
    // If a late completion put the placeholder back, it would do so here.
    core::RunLoop::main().drain();
    EXPECT_TRUE(shows(*view, kPictureBlue));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImageViewRemoteImageTest, UnusableOrFailingAddressesLeaveThePlaceholder) {
    server.answer("GET", "/missing.png", TestAnswer::text(404, "no"));
    struct Case {
        const char* name;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"no address", std::nullopt},
        {"empty", ""},
        {"not a web address", "icon_default_profile_photo"},
        {"missing on the server", server.url("/missing.png")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The view starts with a picture of another colour, so a leftover would be noticed.
        auto view = std::make_shared<ui::ImageView>(remotePictureOfColor(kPictureBlue));
        bool reported = false;
        // The completion runs with null even when there is no address to load.
        ui::setRemoteImage(view, testCase.address, placeholder, [&](const ui::ImagePtr& image) {
            reported = true;
            EXPECT_EQ(image, nullptr);
        });
        EXPECT_EQ(view->image(), placeholder) << "the old picture goes at once";
        ASSERT_TRUE(core::runUntil([&] { return reported; }, kRemoteImageWaitMs));
        EXPECT_EQ(view->image(), placeholder);
    }
}

// A reused list cell is given another address while the first picture is on
// its way; the first picture must not land on the new row.
TEST_F(ImageViewRemoteImageTest, AReusedViewNeverGetsThePictureItNoLongerWants) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<ui::ImageView>&)> reuse;
        ui::Color expected;
    };
    const ui::ImagePtr own = remotePictureOfColor(kPictureBlue);
    const Case cases[] = {
        {"given another address",
         [&](const std::shared_ptr<ui::ImageView>& view) {
             // Blue has no delay, so it lands while red is still held back by the clock.
             ui::setRemoteImage(view, server.url("/blue.png"), placeholder);
             waitUntilLoaded("/blue.png");
         },
         kPictureBlue},
        {"given a picture of its own",
         [&](const std::shared_ptr<ui::ImageView>& view) {
             ui::cancelRemoteImage(*view);
             view->setImage(own);
         },
         kPictureBlue},
        {"given no address",
         [&](const std::shared_ptr<ui::ImageView>& view) {
             ui::setRemoteImage(view, std::nullopt, placeholder);
             core::RunLoop::main().drain();
         },
         kGrey},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A slow picture cached by the case before would show at once and send no request, and
        // releaseSlowPicture() would wait for one in vain.
        downloader->clear();
        auto view = std::make_shared<ui::ImageView>();
        bool staleReported = false;
        ui::setRemoteImage(view, server.url("/slow-red.png"), placeholder,
                           [&](const ui::ImagePtr&) { staleReported = true; });
        testCase.reuse(view);

        // Giving up a picture does not stop its download: it still arrives and is cached, which is
        // what this waits for, but neither the view nor the old completion may hear of it.
        releaseSlowPicture();
        EXPECT_TRUE(shows(*view, testCase.expected));
        EXPECT_FALSE(staleReported);
    }
}

TEST_F(ImageViewRemoteImageTest, AViewGoneBeforeItsPictureArrivesIsNotKeptAlive) {
    auto view = std::make_shared<ui::ImageView>();
    std::weak_ptr<ui::ImageView> watched = view;
    bool reported = false;
    ui::setRemoteImage(view, server.url("/slow-red.png"), placeholder, [&](const ui::ImagePtr&) { reported = true; });
    // This was the test's only strong pointer. A pending load that owned the view would keep it
    // alive past this line.
    view.reset();
    EXPECT_TRUE(watched.expired());

    releaseSlowPicture();
    EXPECT_FALSE(reported);
}

}  // namespace
