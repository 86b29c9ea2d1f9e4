/*
 * Plays a short clip from a local test server through the GTK video backend and checks position,
 * picture and state as the run loop turns. The fixture puts the clip on the server and installs
 * the backend factory before a test makes its player. Playback moves on only while core::runUntil
 * runs, so each wait has a time limit in milliseconds.
 */
#include "host/GtkVideoBackend.h"
#include "platform/host/TestDisplay.h"
#include "support/TestBrokerVideoClip.h"
#include "support/TestServer.h"

#include "core/RunLoop.h"
#include "ui/kit/VideoPlayerView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The player plays the broker's colour bars over HTTP through GTK's media
// stream, in whatever view holds it, and a missing address ends in failure.
class GtkVideoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        server.respond("GET", TestBrokerVideoClip::kPath, &TestBrokerVideoClip::answer);
        ui::VideoPlayerView::setBackendFactory([] { return std::make_unique<host::GtkVideoBackend>(); });
    }
    // The factory is shared by the whole process, so it is emptied again; GoogleTest runs TearDown
    // even when SetUp skipped the test.
    void TearDown() override { ui::VideoPlayerView::setBackendFactory({}); }

    TestServer server;
};

TEST_F(GtkVideoBackendTest, TheClipPlaysItsBarsAndGoesOnInAnotherPlace) {
    ASSERT_FALSE(TestBrokerVideoClip::bytes().empty()) << "GStreamer made no test clip";
    auto docked = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 192});
    auto floating = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    auto player = std::make_shared<ui::VideoPlayerView>(ui::Rect{0, 0, 375, 192});
    docked->addSubview(player);
    player->setVideoAddress(server.url(TestBrokerVideoClip::kPath));
    ASSERT_TRUE(player->play());

    ASSERT_TRUE(core::runUntil([&] { return player->positionMs() > 1000; }, 20000))
        << "no picture past the first second; failed: " << player->hasFailed();
    const ui::ImagePtr picture = player->currentFrame();
    ASSERT_TRUE(picture);
    // The frame has the clip's own pixel size, not the view's 375 by 192, so the sample points
    // below are pixels of the clip.
    EXPECT_EQ(picture->pixelWidth(), TestBrokerVideoClip::kWidth);
    EXPECT_EQ(picture->pixelHeight(), TestBrokerVideoClip::kHeight);
    // The bars from the left: white, yellow, cyan; blue is all but gone from yellow.
    const ui::Color white = picture->colorAtPixel(20, 40).value();
    // Yellow and cyan also catch swapped red and blue channels: yellow would then read as cyan and
    // fail the check on its red.
    const ui::Color yellow = picture->colorAtPixel(68, 40).value();
    const ui::Color cyan = picture->colorAtPixel(114, 40).value();
    EXPECT_GT(white.red, 0.6);
    EXPECT_GT(white.blue, 0.6);
    EXPECT_GT(yellow.red, 0.6);
    EXPECT_GT(yellow.green, 0.6);
    EXPECT_LT(yellow.blue, 0.25);
    EXPECT_LT(cyan.red, 0.25);
    EXPECT_GT(cyan.blue, 0.6);

    // Floating over the screen and back, it keeps playing.
    const int64_t before = player->positionMs();
    // The local shared pointer keeps the player alive while it is in neither view.
    player->removeFromSuperview();
    floating->addSubview(player);
    player->setFrame(ui::Rect{160, 602, 203, 104});
    ASSERT_TRUE(core::runUntil([&] { return player->positionMs() > before + 500; }, 10000));
    player->removeFromSuperview();
    docked->addSubview(player);
    // The position is read afresh: it is already over 500 ms past the earlier reading, so a wait
    // measured from that one would end at once.
    const int64_t docking = player->positionMs();
    ASSERT_TRUE(core::runUntil([&] { return player->positionMs() > docking + 200; }, 10000));
    EXPECT_EQ(player->state(), ui::VideoPlayerView::State::playing);

    player->stop();
    EXPECT_FALSE(player->currentFrame()) << "stopped, the poster shows again";
}

TEST_F(GtkVideoBackendTest, AnAddressWithNothingThereFailsToThePoster) {
    auto player = std::make_shared<ui::VideoPlayerView>(ui::Rect{0, 0, 375, 192});
    player->setFailureText("This video can't be played right now");
    player->setVideoAddress(server.url("/static/no-such-clip.webm"));
    // Starting succeeds even for a missing address; the failure shows only later, while the run
    // loop turns.
    ASSERT_TRUE(player->play());
    ASSERT_TRUE(core::runUntil([&] { return player->hasFailed(); }, 20000));
    EXPECT_EQ(player->state(), ui::VideoPlayerView::State::stopped);
    EXPECT_FALSE(player->currentFrame());
}

}  // namespace
