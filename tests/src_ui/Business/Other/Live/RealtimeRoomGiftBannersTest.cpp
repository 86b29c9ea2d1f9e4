/*
 * Sends gift messages to the banner area and steps the clock through sliding in, showing and
 * fading out, reading the two slots and the list of messages behind them. A message is looked up
 * by gift type in the shared catalogue and its picture comes from the shared image downloader, so
 * both are filled before the area is created. It then takes a free slot, merges into a showing
 * banner or waits in the list. It leaves the list when its banner has gone, which lets the next
 * one in. The catalogue, the downloader and the language are shared state that teardown clears
 * again.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayItemView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayView.h"
#include "Info/BundleEx.h"
#include "core/KeyValueCache.h"
#include "net/HttpClient.h"
#include "support/TemporaryFolder.h"
#include "support/TestPicture.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageDownloader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using Banner = ORVELZegoLiveGiftDisplayItemView;

// A gift shown for 3 s takes 250 + 3000 + 500 = 3750 ms from its arrival to a free slot, the sum
// several tests advance by.
constexpr int64_t kSlideMs = 250;
constexpr int64_t kFadeMs = 500;

// The amount is the same for all gifts because no check here reads it; type, name, display time
// and picture are what the banners are tested with.
ORVELZegoLiveGiftModel catalogueGift(const std::string& type, const std::string& name, int64_t displayTime,
                                     std::optional<std::string> icon) {
    ORVELZegoLiveGiftModel gift;
    gift.type = type;
    gift.name = name;
    gift.amount = "0.99";
    gift.displayTime = displayTime;
    gift.icon = std::move(icon);
    return gift;
}

// The nickname is built from the user id, so a banner titled "Viewer 3" tells which sender holds
// the slot.
PXMConversationDTO giftMessage(const std::string& userId, const std::string& type, int64_t count) {
    PXMConversationDTO message;
    message.messageType = std::string("GIFT");
    message.userId = userId;
    message.setNickname("Viewer " + userId);
    ORVELChatMessageExtraModel extra;
    extra.giftType = type;
    extra.giftCount = count;
    message.messageExtra = extra;
    return message;
}

// The banner area with a catalogue of three gifts (a rose shown 3 s, a bull
// shown 3 s, a crown whose picture cannot load) whose pictures the image
// cache already holds, on the manual clock.
class RealtimeRoomGiftBannersTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        auto cache = std::make_shared<core::KeyValueCache>("images", folder.path() / "images");
        downloader = std::make_shared<ui::ImageDownloader>(cache, client);
        ui::ImageDownloader::setShared(downloader);
        // The pictures are stored under the very addresses the catalogue uses as icons, so a
        // lookup finds them in the cache and needs no network.
        for (const char* address : {kRose, kBull}) {
            const std::string png = pngOfColor(ui::Color::rgb255(200, 60, 90), 100, 50);
            downloader->storeImage(
                ui::Image::fromData(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(png.data()), png.size())),
                address);
        }
        // The crown's icon is no usable address, which makes its picture fail. The fourth gift
        // borrows the rose's picture, so its negative display time is the only unusual thing about
        // it.
        PXMLiveStreamManager::sharedManager().setGifts(std::vector<ORVELZegoLiveGiftModel>{
            catalogueGift("ROSE", "Rose", 3, kRose), catalogueGift("BULL", "Bull", 3, kBull),
            catalogueGift("CROWN", "Crown", 3, std::string("no address")), catalogueGift("MUTE", "Mute", -5, kRose)});
        area = ORVELZegoLiveGiftDisplayView::create();
        window->view()->addSubview(area);
    }
    // The area goes first, while the catalogue and the downloader it works with are still in
    // place.
    void TearDown() override {
        area.reset();
        PXMLiveStreamManager::sharedManager().setGifts(std::nullopt);
        ui::ImageDownloader::setShared(nullptr);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // Advancing by 0 runs the work that is due now without moving the clock, so the banner is
    // already sliding in when this returns and later times count from the arrival.
    void receive(const PXMConversationDTO& message) {
        area->onReceivedChatMessage(message);
        advance(0);
    }

    static constexpr const char* kRose = "https://gifts.test/rose.png";
    static constexpr const char* kBull = "https://gifts.test/bull.png";
    // Members are destroyed in reverse order, so the folder and the client outlive the downloader
    // that works with them.
    TemporaryFolder folder;
    net::HttpClient client;
    std::shared_ptr<ui::ImageDownloader> downloader;
    std::shared_ptr<ORVELZegoLiveGiftDisplayView> area;
};

TEST_F(RealtimeRoomGiftBannersTest, ABannerSlidesInStaysItsDisplayTimeAndFadesOut) {
    receive(giftMessage("1", "ROSE", 2));
    // A reference is enough because the area reuses its two item views; the same object is
    // followed from sliding in to free.
    const Banner& banner = *area->item1();
    EXPECT_EQ(banner.titleLabel()->text(), "Viewer 1");
    EXPECT_EQ(banner.subtitleLabel()->text(), "sent Rose");
    EXPECT_EQ(banner.countLabel()->text(), "× 2");
    EXPECT_EQ(banner.state(), Banner::kStateSlidingIn);
    EXPECT_DOUBLE_EQ(banner.frame().y(), ORVELZegoLiveGiftDisplayView::kLowerRowTop) << "the lower row comes first";
    advance(kSlideMs);
    EXPECT_EQ(banner.state(), Banner::kStateShowing);
    EXPECT_DOUBLE_EQ(banner.frame().x(), 0);
    // The display time starts when the slide has ended: 2999 ms later the banner still shows, and
    // at 3000 ms it fades.
    advance(2999);
    EXPECT_EQ(banner.state(), Banner::kStateShowing);
    advance(1);
    EXPECT_EQ(banner.state(), Banner::kStateFadingOut);
    advance(kFadeMs);
    EXPECT_EQ(banner.state(), Banner::kStateFree);
    // A freed banner rests left of the area's edge, ready to slide in again; the half point only
    // absorbs rounding.
    EXPECT_LT(banner.frame().maxX(), 0.5);
    EXPECT_TRUE(area->giftsStack().empty()) << "the message leaves the list once its banner has gone";
}

TEST_F(RealtimeRoomGiftBannersTest, AMergeOneSecondIntoThreeAddsTheCountAndFadesFourSecondsLater) {
    receive(giftMessage("1", "ROSE", 1));
    // The second message arrives at 1250 ms, when 2 s of the display are left. The fade is
    // expected 4000 ms after it, at 5250 ms, so neither the remaining 2 s nor a fresh 3 s would
    // pass.
    advance(kSlideMs + 1000);
    receive(giftMessage("1", "ROSE", 3));
    const Banner& banner = *area->item1();
    EXPECT_EQ(banner.countLabel()->text(), "× 4");
    EXPECT_EQ(area->giftsStack().size(), 1u) << "merged, not queued";
    EXPECT_TRUE(area->item2()->isFree());
    advance(3999);
    EXPECT_EQ(banner.state(), Banner::kStateShowing);
    advance(1);
    EXPECT_EQ(banner.state(), Banner::kStateFadingOut);
}

TEST_F(RealtimeRoomGiftBannersTest, ThreeSendersShowOldestFirstAndTheThirdWaitsForAFreeSlot) {
    receive(giftMessage("1", "ROSE", 1));
    receive(giftMessage("2", "ROSE", 1));
    receive(giftMessage("3", "BULL", 1));
    EXPECT_EQ(area->item1()->titleLabel()->text(), "Viewer 1");
    EXPECT_EQ(area->item2()->titleLabel()->text(), "Viewer 2");
    // The second banner takes the upper row at y 0, as the first already holds the lower one.
    EXPECT_DOUBLE_EQ(area->item2()->frame().y(), 0);
    EXPECT_EQ(area->giftsStack().size(), 3u);
    // After 3750 ms both first banners have gone and the waiting one has moved into the first slot
    // within the same step, leaving one entry of three.
    advance(kSlideMs + 3000 + kFadeMs);
    EXPECT_EQ(area->item1()->titleLabel()->text(), "Viewer 3");
    EXPECT_EQ(area->item1()->state(), Banner::kStateSlidingIn);
    EXPECT_EQ(area->giftsStack().size(), 1u);
}

TEST_F(RealtimeRoomGiftBannersTest, RepeatsWhileBothSlotsAreBusyQueueAsEntriesOfTheirOwn) {
    receive(giftMessage("1", "ROSE", 1));
    receive(giftMessage("2", "ROSE", 1));
    receive(giftMessage("3", "BULL", 1));
    // Same sender and gift as the entry before it, but that one is still waiting; only a banner on
    // screen takes a merge, so the list grows to 4.
    receive(giftMessage("3", "BULL", 1));
    EXPECT_EQ(area->giftsStack().size(), 4u) << "the waiting one takes no merge";
    receive(giftMessage("1", "BULL", 5));
    EXPECT_EQ(area->giftsStack().size(), 5u) << "another gift type of the same sender is another banner";
    EXPECT_EQ(area->item1()->countLabel()->text(), "× 1");
    // Both slots become free together, and the two entries of viewer 3 fill them as separate
    // banners, each with a count of 1. The bull from viewer 1 came last and keeps waiting.
    advance(kSlideMs + 3000 + kFadeMs);
    EXPECT_EQ(area->item1()->titleLabel()->text(), "Viewer 3");
    EXPECT_EQ(area->item2()->titleLabel()->text(), "Viewer 3");
    EXPECT_EQ(area->item1()->countLabel()->text(), "× 1");
}

TEST_F(RealtimeRoomGiftBannersTest, GiftsWithoutACatalogueEntryOrPictureHoldNoSlot) {
    struct Case {
        const char* name;
        PXMConversationDTO message;
    };
    const Case cases[] = {
        {"unknown type", giftMessage("1", "UNICORN", 1)},
        {"picture that cannot load", giftMessage("1", "CROWN", 1)},
        {"no gift type", giftMessage("1", "", 1)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        receive(test.message);
        EXPECT_TRUE(area->giftsStack().empty());
        EXPECT_TRUE(area->item1()->isFree());
        EXPECT_TRUE(area->item2()->isFree());
    }
    // Everything but the message type is a valid rose, so only the type can be what keeps it out.
    PXMConversationDTO text = giftMessage("1", "ROSE", 1);
    text.messageType = std::string("TEXT");
    receive(text);
    EXPECT_TRUE(area->giftsStack().empty()) << "only gift messages make banners";
    // A slot still held by one of the failed gifts would push this banner to the second item or
    // into the queue.
    receive(giftMessage("4", "ROSE", 1));
    EXPECT_EQ(area->item1()->titleLabel()->text(), "Viewer 4") << "the slot is free for the next gift";
}

TEST_F(RealtimeRoomGiftBannersTest, ANegativeDisplayTimeCountsNoneAndACountBelowOneShowsNoCount) {
    // The display time of -5 becomes a delay of 0 and the count of 0 leaves the count label empty,
    // yet the banner itself still appears.
    receive(giftMessage("1", "MUTE", 0));
    const Banner& banner = *area->item1();
    EXPECT_DOUBLE_EQ(banner.delayTime(), 0);
    EXPECT_EQ(banner.countLabel()->text(), "");
    advance(kSlideMs);
    // The slide's end starts a delay of no length; this extra step runs it without moving the
    // clock, and the fade begins.
    advance(0);
    EXPECT_EQ(banner.state(), Banner::kStateFadingOut);
}

}  // namespace
