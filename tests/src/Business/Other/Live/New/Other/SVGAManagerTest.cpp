#include "Business/Other/Live/New/Other/SVGAManager.h"

#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::string svgaFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SVGAManagerTest, FilesAreNamedByTheHashOfTheWholeAddress) {
    EXPECT_EQ(SVGAManager::fileNameOf("https://cdn.vexlin.test/gifts/rocket.svga"),
              "5f7da0083ed056b5ef2818e8d2c239a4fd68f135515aec9899082ea03a154234.svga");
    EXPECT_NE(SVGAManager::fileNameOf("https://a.test/x/rocket.svga"), SVGAManager::fileNameOf("https://b.test/y/rocket.svga"))
        << "the same last component on two hosts is two files";
    const std::string escaping = SVGAManager::fileNameOf("https://cdn.test/../../etc/passwd");
    EXPECT_EQ(escaping.find('/'), std::string::npos);
    EXPECT_EQ(escaping.size(), 64u + 5u);
}

TEST(SVGAManagerTest, OnlyHttpsIsFetchedUnlessTheApiIsOnThisMachine) {
    struct Case {
        const char* address;
        const char* api;
        bool fetchable;
    };
    const Case cases[] = {
        {"https://cdn.vexlin.test/rocket.svga", "https://api.vexlin.test", true},
        {"http://cdn.vexlin.test/rocket.svga", "https://api.vexlin.test", false},
        {"http://127.0.0.1:8686/static/gift.svga", "https://api.vexlin.test", false},
        {"http://127.0.0.1:8686/static/gift.svga", "http://127.0.0.1:8686", true},
        {"HTTPS://cdn.vexlin.test/rocket.svga", "https://api.vexlin.test", true},
        {"ftp://cdn.vexlin.test/rocket.svga", "http://127.0.0.1:8686", false},
        {"file:///etc/passwd", "http://127.0.0.1:8686", false},
        {"no address", "http://127.0.0.1:8686", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SVGAManager::isFetchableAddress(test.address, test.api), test.fetchable) << test.address << " " << test.api;
    }
}

// Downloads from a loopback server, as the tests' settings name a loopback API.
class SVGAManagerDownloadTest : public ::testing::Test {
protected:
    std::optional<bool> cache(const std::string& path) {
        std::optional<bool> result;
        SVGAManager::cacheSVGA(server.url(path), [&result](bool cached) { result = cached; });
        core::runUntil([&result] { return result.has_value(); }, 10000);
        return result;
    }

    TemporaryFolder folder;
    TestServer server;
};

TEST_F(SVGAManagerDownloadTest, AFileIsDownloadedOnceAndWrittenWhole) {
    server.answer("GET", "/gift.svga", {200, {}, "movie bytes"});
    const std::string address = server.url("/gift.svga");
    EXPECT_FALSE(SVGAManager::getCache(address));
    EXPECT_EQ(cache("/gift.svga"), true);
    const auto file = SVGAManager::getCache(address);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), SVGAManager::cacheFolder());
    EXPECT_EQ(svgaFileText(*file), "movie bytes");
    EXPECT_FALSE(std::filesystem::exists(file->string() + ".download")) << "no temporary file is left";

    std::optional<bool> again;
    SVGAManager::cacheSVGA(address, [&again](bool cached) { again = cached; });
    EXPECT_EQ(again, true) << "a cached file completes at once";
    EXPECT_EQ(server.requests().size(), 1u) << "and asks nothing";
}

TEST_F(SVGAManagerDownloadTest, FailedOversizedAndUnusableDownloadsKeepNothing) {
    server.answer("GET", "/missing.svga", {404, {}, "no such file"});
    server.answer("GET", "/huge.svga", {200, {}, std::string(SVGAManager::kMaxFileBytes + 1, 'x')});
    server.answer("GET", "/empty.svga", {200, {}, ""});
    for (const char* path : {"/missing.svga", "/huge.svga", "/empty.svga"}) {
        EXPECT_EQ(cache(path), false) << path;
        EXPECT_FALSE(SVGAManager::getCache(server.url(path))) << path;
    }
    std::optional<bool> none;
    SVGAManager::cacheSVGA(std::nullopt, [&none](bool cached) { none = cached; });
    EXPECT_EQ(none, false);
    EXPECT_FALSE(SVGAManager::getCache(std::string()));
}

}  // namespace
