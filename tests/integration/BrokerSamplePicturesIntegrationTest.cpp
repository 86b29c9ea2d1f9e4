/*
 * Reads the broker's menus, banners and payment methods over plain HTTP and checks what the client
 * would show or open from them. One test downloads and decodes each listed picture and checks its
 * size, its number of colours and that no address is used twice in a listing. The other holds the
 * in-app links against the client's registered routes. Both require a non-empty list first, since
 * the loops would otherwise pass without checking anything.
 */
#include "integration/IntegrationBrokerTest.h"

#include "Util/Router/PXMRouter.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/HttpTask.h"
#include "support/TestBrokerHome.h"
#include "support/TestBrokerUsers.h"
#include "ui/graphics/ImageCodec.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A picture that stands for something has a shape to see: a flat square of
// one colour, or hardly more, says nothing.
constexpr std::size_t kSamplePictureMinColours = 8;

// One listing and the pixel size its pictures must have: 144 is 48 points at 3×.
struct SamplePictureUse {
    const char* name;
    const char* path;
    // The picture entry of each listed record.
    const char* key;
    // Its size on a 3× screen, in pixels.
    int width;
    int height;
};

class BrokerSamplePicturesIntegrationTest : public IntegrationBrokerTest {
protected:
    // Goes straight to the HTTP client and not through the app's request layer, so the caller sees
    // the raw status and body. Without a token no Authorization header is sent.
    static net::HttpResponse fetch(const std::string& url, const std::optional<std::string>& token = std::nullopt) {
        net::HttpRequest request;
        request.url = url;
        if (token) request.headers.push_back({"Authorization", "Bearer " + *token});
        std::optional<net::HttpResponse> answer;
        const auto task =
            net::HttpClient::shared().send(request, [&answer](const net::HttpResponse& response) { answer = response; });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }
    // Counts the different pixel values in a sample of the picture. Sampling can only miss
    // colours, never add any, so a picture that reaches the minimum here has at least as many in
    // full.
    static std::size_t coloursOf(cairo_surface_t* surface) {
        // Cairo may hold drawing back; flushing is required before the pixels are read directly.
        cairo_surface_flush(surface);
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        // The stride is in bytes and may be larger than the width times four, so each row is found
        // by byte offset and only then read as 32-bit pixels.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        std::set<uint32_t> colours;
        // Every second pixel of every second row is read, about a quarter: 72 × 72 values for a
        // picture of 144 × 144.
        for (int y = 0; y < height; y += 2) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; x += 2) colours.insert(row[x]);
        }
        return colours.size();
    }
};

// Home's function tiles and activity cards, the Me tab's banners and the
// payment methods' logos each show a drawing of what they stand for, at the
// size the client shows them.
TEST_F(BrokerSamplePicturesIntegrationTest, EveryListedPictureIsADrawingOfItsOwn) {
    // The listings are asked for as the signed-in sample user.
    const std::string token = broker().users().issueToken(TestBrokerUsers::kSampleUserId);
    const SamplePictureUse uses[] = {
        {"Home's function tiles", "/front/common/menu?type=INDEX", "icon", 144, 144},
        {"the Me tab's menus", "/front/common/menu?type=MINE_SERVICE", "icon", 144, 144},
        {"Home's activity cards", "/front/common/banner?type=INDEX", "img", 360, 420},
        {"the Me tab's banners", "/front/common/banner?type=MINE", "img", 1041, 276},
        {"the payment methods", "/pay/channel/list", "icon", 108, 108},
    };
    for (const SamplePictureUse& use : uses) {
        SCOPED_TRACE(use.name);
        const auto listed = fetch(broker().url(use.path), token);
        ASSERT_EQ(listed.status, 200);
        const Json records = Json::parse(listed.body).at("data");
        ASSERT_FALSE(records.empty());
        // A set keeps equal addresses once, so its size shows whether two entries share one.
        std::set<std::string> addresses;
        for (const auto& record : records) {
            // A missing entry reads as "" and is caught by the assertion below instead of
            // throwing.
            const std::string address = record.value(use.key, "");
            SCOPED_TRACE(address);
            ASSERT_FALSE(address.empty()) << "every entry has a picture";
            addresses.insert(address);
            // No token is passed, so a picture must be available without a sign-in.
            const auto picture = fetch(address);
            ASSERT_EQ(picture.status, 200);
            const auto* bytes = reinterpret_cast<const uint8_t*>(picture.body.data());
            // Decoded for a 3× screen; the checks below compare the surface's pixels and not its
            // points.
            const auto decoded = ui::ImageCodec::decode(std::span<const uint8_t>(bytes, picture.body.size()), 3);
            ASSERT_TRUE(decoded && !decoded->frames.empty());
            cairo_surface_t* surface = decoded->frames.front().get();
            EXPECT_EQ(cairo_image_surface_get_width(surface), use.width);
            EXPECT_EQ(cairo_image_surface_get_height(surface), use.height);
            EXPECT_GE(coloursOf(surface), kSamplePictureMinColours) << "a drawing, not a flat square";
        }
        // With one address used twice among 8 records the set would hold 7.
        EXPECT_EQ(addresses.size(), records.size()) << "no two entries share a picture";
    }
}


// Every in-app link of the broker's banners and menus is a route of the
// client, so that a tap on the card or tile opens what it shows.
TEST_F(BrokerSamplePicturesIntegrationTest, EveryListedInAppLinkIsARouteOfTheClient) {
    // The router is asked about its registered routes, and this fixture launches no app, so they
    // are registered here.
    PXMRouter::doRegisterAllDefaultConfigRouters();
    struct Listing {
        const char* path;
        const char* userId;
    };
    // Each listing is read as the user named beside it; the popup banners are looked up for a user
    // of their own.
    const Listing listings[] = {
        {"/front/common/banner?type=INDEX", TestBrokerUsers::kSampleUserId},
        {"/front/common/banner?type=MINE", TestBrokerUsers::kSampleUserId},
        {"/front/common/banner?type=INDEX_POPUP", TestBrokerHome::kPopupUserId},
        {"/front/common/menu?type=INDEX", TestBrokerUsers::kSampleUserId},
        {"/front/common/menu?type=MINE", TestBrokerUsers::kSampleUserId},
        {"/front/common/menu?type=MINE_SERVICE", TestBrokerUsers::kSampleUserId},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.path);
        const auto listed = fetch(broker().url(listing.path), broker().users().issueToken(listing.userId));
        ASSERT_EQ(listed.status, 200);
        const Json records = Json::parse(listed.body).at("data");
        ASSERT_FALSE(records.empty());
        for (const auto& record : records) {
            const std::string link = record.value("link", "");
            // Finding the prefix at position 0 means the link starts with it. Other links, and
            // records without one, are no routes of the client and are passed over.
            if (link.rfind(PXMRouter::kSchemePrefix, 0) != 0) continue;
            // Only asks whether the link could be opened; no screen is pushed.
            EXPECT_TRUE(PXMRouter::canOpenURLString(link)) << link << " is no route of the client";
        }
    }
}

}  // namespace
