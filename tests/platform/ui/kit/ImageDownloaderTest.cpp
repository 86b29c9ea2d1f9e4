/*
 * Runs the image downloader against a loopback server and a temporary cache folder, and checks
 * what it returns, what it keeps and how often it asks the network. load() starts a load and turns
 * the main loop until the completion has run; requestsTo() then shows whether the network was
 * needed. A restart is played by replacing the downloader with a new one over the same folder.
 * Delayed answers wait on the manual clock, so a test has to advance it before they arrive.
 */
#include "ui/kit/ImageDownloader.h"

#include "core/KeyValueCache.h"
#include "core/RunLoop.h"
#include "net/HttpClient.h"
#include "platform/ui/GraphicsTestData.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestPicture.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using ui::test::kPictureBlue;
using ui::test::kPictureRed;

constexpr int64_t kWaitMs = 5000;

ui::ImagePtr pictureOfColor(const ui::Color& color, int width, int height) {
    const std::string png = pngOfColor(color, width, height);
    return ui::Image::fromData(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
}

class ImageDownloaderTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        downloader = makeDownloader();
    }

    // A downloader over the cache folder of this test, as the application would
    // find it again after a restart.
    std::unique_ptr<ui::ImageDownloader> makeDownloader() {
        // A new KeyValueCache object over the same path starts without the earlier one's memory,
        // so what the new downloader finds must have been written to the folder.
        auto cache = std::make_shared<core::KeyValueCache>("images", folder.path() / "images");
        return std::make_unique<ui::ImageDownloader>(cache, client);
    }

    // Loads address and waits for the completion.
    ui::ImagePtr load(const std::string& address) {
        // The optional tells a completion that has not run from one that reported null, which is
        // how a failed load arrives.
        std::optional<ui::ImagePtr> loaded;
        downloader->loadImage(address, [&](const ui::ImagePtr& image) { loaded = image; });
        EXPECT_FALSE(loaded.has_value()) << "the completion runs from the loop, not inside the call";
        EXPECT_TRUE(core::runUntil([&] { return loaded.has_value(); }, kWaitMs)) << "no completion";
        return loaded.value_or(nullptr);
    }

    size_t requestsTo(const std::string& path) const {
        // Counts from the start of the test; nothing here resets the server's list, so later
        // expectations include the earlier requests.
        size_t count = 0;
        for (const auto& request : server.requests()) count += request.path == path ? 1 : 0;
        return count;
    }

    // Members are destroyed in reverse order, so the downloader goes before the client it was
    // given, and the client before the server and the folder.
    TemporaryFolder folder;
    TestServer server;
    net::HttpClient client;
    std::unique_ptr<ui::ImageDownloader> downloader;
};

TEST_F(ImageDownloaderTest, ADownloadedPictureIsKeptInMemoryAndOnDisk) {
    server.answer("GET", "/avatar.png", {200, {{"Content-Type", "image/png"}}, pngOfColor(kPictureRed, 8, 6)});
    const std::string address = server.url("/avatar.png");

    const ui::ImagePtr first = load(address);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelWidth(), 8);
    EXPECT_EQ(first->pixelHeight(), 6);
    EXPECT_TRUE(ui::test::colorNear(first->colorAtPixel(3, 3), kPictureRed));

    EXPECT_EQ(load(address), first) << "the second load hands out the picture decoded before";
    EXPECT_EQ(requestsTo("/avatar.png"), 1u) << "the second load comes from memory";

    // Replacing the downloader drops its memory cache, which leaves the disk as the one source
    // that needs no request.
    downloader = makeDownloader();
    const ui::ImagePtr afterRestart = load(address);
    ASSERT_NE(afterRestart, nullptr);
    EXPECT_TRUE(ui::test::colorNear(afterRestart->colorAtPixel(0, 0), kPictureRed));
    EXPECT_EQ(requestsTo("/avatar.png"), 1u) << "after a restart the picture comes from disk";
}

// A journey finds a loaded picture by the file its address names, from the
// network and from the disk alike.
TEST_F(ImageDownloaderTest, ALoadedPictureIsNamedAfterItsFile) {
    server.answer("GET", "/static/activity-share.png", {200, {}, pngOfColor(kPictureRed, 4, 4)});
    // Query, fragment and extension are not part of the name. The picture is made from a colour
    // and a size alone, so its name has to come from the address, also when the bytes are read
    // from disk.
    const std::string address = server.url("/static/activity-share.png") + "?v=2#top";
    const ui::ImagePtr loaded = load(address);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "activity-share");
    downloader = makeDownloader();
    const ui::ImagePtr fromDisk = load(address);
    ASSERT_NE(fromDisk, nullptr);
    EXPECT_EQ(fromDisk->name(), "activity-share");
}

TEST_F(ImageDownloaderTest, RequestsForOneAddressShareOneDownload) {
    server.answer("GET", "/banner.png", {200, {}, pngOfColor(kPictureBlue, 4, 4), 200});
    const std::string address = server.url("/banner.png");

    std::vector<ui::ImagePtr> loaded;
    for (int i = 0; i < 3; ++i) downloader->loadImage(address, [&](const ui::ImagePtr& image) { loaded.push_back(image); });
    EXPECT_TRUE(downloader->isDownloading(address));
    // The clock may move only once the server holds the request. A delay that began after the
    // advance would not run out, as nothing moves the clock again.
    ASSERT_TRUE(core::runUntil([&] { return requestsTo("/banner.png") == 1; }, kWaitMs));
    advance(200);
    ASSERT_TRUE(core::runUntil([&] { return loaded.size() == 3; }, kWaitMs));

    EXPECT_EQ(requestsTo("/banner.png"), 1u);
    EXPECT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[1], loaded[0]);
    EXPECT_EQ(loaded[2], loaded[0]);
    EXPECT_FALSE(downloader->isDownloading(address));
}

TEST_F(ImageDownloaderTest, AFailedLoadReportsNothingAndKeepsNothing) {
    const std::string largePicture = pngOfColor(kPictureRed, 40, 40);
    // One byte less than the large picture, so the last case is refused by the smallest possible
    // margin.
    downloader->setMaxImageBytes(static_cast<int64_t>(largePicture.size()) - 1);
    struct Case {
        const char* name;
        TestAnswer answer;
    };
    // The 500 answer carries a valid picture and the HTML one claims to be image/png: a good body
    // does not make up for the status, nor a good header for the body.
    const std::vector<Case> cases = {
        {"missing", TestAnswer::text(404, "not found")},
        {"server error with a picture", {500, {}, pngOfColor(kPictureRed, 2, 2)}},
        {"not an image", {200, {{"Content-Type", "image/png"}}, "<html>sign in first</html>"}},
        {"empty body", TestAnswer::text(200, "")},
        {"over the size limit", {200, {}, largePicture}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& testCase = cases[i];
        SCOPED_TRACE(testCase.name);
        // A path of its own for each case keeps the expected count at two, one request for each
        // load.
        const std::string path = "/failing-" + std::to_string(i);
        server.answer("GET", path, testCase.answer);
        const std::string address = server.url(path);

        EXPECT_EQ(load(address), nullptr);
        EXPECT_EQ(downloader->cachedImage(address), nullptr);
        EXPECT_EQ(load(address), nullptr);
        EXPECT_EQ(requestsTo(path), 2u) << "nothing was kept, so the second load asks again";
    }
}

TEST_F(ImageDownloaderTest, AnEndlessAnswerStopsAtTheImageLimit) {
    // 512 KiB is allowed and 256 times that, 128 MiB, is on offer. Reading everything before
    // checking the size would take the streamed bytes past the 32 MiB bound below.
    constexpr int64_t kLimit = 512 * 1024;
    downloader->setMaxImageBytes(kLimit);
    server.answer("GET", "/endless.png", TestAnswer::streamed(pngOfColor(kPictureRed, 40, 40), 256 * kLimit));

    EXPECT_EQ(load(server.url("/endless.png")), nullptr);
    EXPECT_EQ(downloader->cachedImage(server.url("/endless.png")), nullptr);
    // Stopped at the limit: what went out is what the sockets between them buffer.
    EXPECT_LT(server.bytesStreamed(), 64 * kLimit);
}

// Pictures come over https; plain http only from this machine (the local
// test server), as the deployment settings allow it.
TEST_F(ImageDownloaderTest, OnlyHttpsAndLoopbackHttpAddressesAreLoaded) {
    // Among these are near misses: a missing host, a space in the path, upper-case HTTP to another
    // machine, a host name that merely starts with loopback digits, and an IPv6 address one above
    // loopback. load() still completes for each of them, with null.
    const std::vector<std::string> refused = {
        "", "avatar.png", "/uploads/1.png", "file:///etc/passwd", "ftp://127.0.0.1/a.png",
        "javascript:alert(1)", "https:///no-host.png", "http://127.0.0.1/a b.png",
        "http://cdn.example.com/a.png", "HTTP://cdn.example.com/a.png", "http://10.0.0.1/a.png",
        "http://127.0.0.1.example.com/a.png", "http://[::2]/a.png",
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(ui::ImageDownloader::isLoadableAddress(address));
        EXPECT_EQ(load(address), nullptr);
    }
    EXPECT_TRUE(server.requests().empty());
    // These are checked but not loaded, as some name other machines. The scheme may be in upper
    // case, a port or a query is accepted, and loopback covers localhost, its IPv6 form and more
    // of the 127 range than the first address.
    for (const std::string& address : {std::string("HTTPS://cdn.example.com/a.png?size=2"),
                                       std::string("https://203.0.113.9:8443/a.png"),
                                       std::string("http://localhost:8080/a.png"), std::string("http://[::1]/a.png"),
                                       std::string("http://127.0.0.2/a.png"), server.url("/a.png")}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(ui::ImageDownloader::isLoadableAddress(address));
    }
}

// A redirect may lead only where a download may start: a plain http
// address of another machine is not asked.
TEST_F(ImageDownloaderTest, RedirectsLeadOnlyToAddressesAPictureMayComeFrom) {
    TestServer other;
    other.answer("GET", "/picture.png", {200, {{"Content-Type", "image/png"}}, pngOfColor(kPictureBlue, 4, 4)});
    server.answer("GET", "/picture.png", {200, {{"Content-Type", "image/png"}}, pngOfColor(kPictureRed, 4, 4)});
    struct Case {
        const char* path;
        std::string location;
        bool loads;
    };
    // The first target is relative and resolves against the server that sent it; the second is
    // plain http but stays on this machine.
    const std::vector<Case> cases = {
        {"/moved-home", "/picture.png", true},
        {"/moved-to-this-machine", other.url("/picture.png"), true},
        {"/moved-to-plain-http", "http://cdn.example.com/picture.png", false},
        {"/moved-to-a-file", "file:///etc/passwd", false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.path);
        server.answer("GET", testCase.path, {302, {{"Location", testCase.location}}, ""});
        const ui::ImagePtr image = load(server.url(testCase.path));
        EXPECT_EQ(image != nullptr, testCase.loads);
        // The picture is kept under the address that was asked for, not just the one it was
        // redirected to.
        EXPECT_EQ(downloader->cachedImage(server.url(testCase.path)) != nullptr, testCase.loads);
    }
    // One load reached the second server; the cache lookup after it sent no request.
    EXPECT_EQ(other.requests().size(), 1u);
}

TEST_F(ImageDownloaderTest, AStoredPictureLoadsWithoutARequestAndStaysWhereItWasPut) {
    struct Case {
        ui::ImageCacheType type;
        bool afterRestart;
    };
    const Case cases[] = {{ui::ImageCacheType::memoryAndDisk, true}, {ui::ImageCacheType::memory, false}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.afterRestart ? "memory and disk" : "memory only");
        // Both cases use one address: without this, the picture the first case left on disk would
        // turn up after the restart in the second, which expects none.
        downloader->clear();
        const std::string address = server.url("/uploads/1");
        downloader->storeImage(pictureOfColor(kPictureBlue, 5, 5), address, testCase.type);

        const ui::ImagePtr loaded = load(address);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(ui::test::colorNear(loaded->colorAtPixel(2, 2), kPictureBlue));
        EXPECT_TRUE(server.requests().empty());

        downloader = makeDownloader();
        // The new downloader's memory is empty, so cachedImage() has to look on disk as well.
        EXPECT_EQ(downloader->cachedImage(address) != nullptr, testCase.afterRestart);
    }
}

TEST_F(ImageDownloaderTest, RemovedPicturesAreDownloadedAgain) {
    server.answer("GET", "/a.png", {200, {}, pngOfColor(kPictureRed, 2, 2)});
    server.answer("GET", "/b.png", {200, {}, pngOfColor(kPictureBlue, 2, 2)});
    ASSERT_NE(load(server.url("/a.png")), nullptr);
    ASSERT_NE(load(server.url("/b.png")), nullptr);

    downloader->removeImage(server.url("/a.png"));
    EXPECT_EQ(downloader->cachedImage(server.url("/a.png")), nullptr);
    EXPECT_NE(downloader->cachedImage(server.url("/b.png")), nullptr);

    downloader->clear();
    EXPECT_EQ(downloader->cachedImage(server.url("/b.png")), nullptr);
    ASSERT_NE(load(server.url("/b.png")), nullptr);
    // One request from the first load and one after clear(); the lookups in between sent none.
    EXPECT_EQ(requestsTo("/b.png"), 2u);
}

}  // namespace
