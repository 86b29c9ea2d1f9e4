/*
 * Plays small generated animation files through the full-screen gift view and checks its queue,
 * backdrop, skipping, failure and freezing, then checks the toolbar's repeating icon animation.
 * Each gift's file is written to the cache folder under the name the manager derives from its
 * address, and must be there before the gift is shown. Reading a file takes an unknown time, so
 * tests first wait until playback has begun and only then advance by exact milliseconds. The end
 * block's counter tells them how many gifts are over.
 */
#include "../../../KeyWindowTest.h"

#include "Business/Other/Live/New/Other/SVGAManager.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Business/Other/Live/New/View/SVGAView.h"
#include "Info/BundleEx.h"
#include "SVGABuilder.h"
#include "core/RunLoop.h"
#include "ui/view/Renderer.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/ConstraintMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An upper limit for a wait on a condition, not a fixed delay; reaching it means the wait has
// failed.
constexpr int64_t kParseWaitMs = 10000;

// A 4-frame movie at 20 fps (0.2 s): one disc that crosses the box.
std::string shortAnimationFile() {
    SVGABuilder builder(100, 100, 20, 4);
    builder.addImage("disc", SVGABuilder::discPng(24, 0x3366FF, false));
    std::vector<SVGABuilder::Frame> frames;
    for (int i = 0; i < 4; ++i) {
        SVGABuilder::Frame frame;
        // The left edge moves through 0, 20, 40 and 60, so the 24-point disc ends at 84 and stays
        // inside the 100-point box.
        frame.layout = {20.0 * i, 0, 24, 24};
        frames.push_back(frame);
    }
    builder.addSprite("disc", frames);
    return builder.build();
}

// The type also forms the file address, so gifts of one type share a cached file and different
// types do not collide. Without a backdrop the style is left unset altogether, which is a
// different case from an opacity of zero.
ORVELZegoLiveGiftModel animatedGift(const std::string& type, const std::optional<std::string>& backdrop) {
    ORVELZegoLiveGiftModel gift;
    gift.type = type;
    gift.animation = true;
    gift.fileUrl = "https://cdn.vexlin.test/gifts/" + type + ".svga";
    if (backdrop) {
        ORVELZegoLiveGiftStyleModel style;
        style.blackTransparency = backdrop;
        gift.style = style;
    }
    return gift;
}

// The full-screen view over the key window, with gift files placed in the
// animation cache as the room's download would leave them.
class RealtimeRoomAnimationsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        std::filesystem::create_directories(SVGAManager::cacheFolder());
        view = SVGAView::create();
        view->setFrame(window->bounds());
        window->view()->addSubview(view);
        // The counter keeps rising over the whole test, so waitUntilEnded compares with a running
        // total and not with the gifts since the last check.
        view->animationEndBlock = [this] { ++ended; };
    }
    void TearDown() override {
        // The cache folder is shared with other tests. A file left behind would make a gift that
        // should be uncached playable.
        for (const auto& file : cached) std::filesystem::remove(file);
        view->removeFromSuperview();
        view.reset();
        KeyWindowTest::TearDown();
    }

    void cache(const ORVELZegoLiveGiftModel& gift, const std::string& bytes) {
        const auto file = SVGAManager::cacheFolder() / SVGAManager::fileNameOf(*gift.fileUrl);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test shows the gift.
        std::ofstream(file, std::ios::binary) << bytes;
        cached.push_back(file);
    }
    bool waitUntilPlaying() {
        return core::runUntil([this] { return view->isAnimating(); }, kParseWaitMs);
    }
    bool waitUntilEnded(int count) {
        return core::runUntil([this, count] { return ended >= count; }, kParseWaitMs);
    }
    // A view with no background colour counts as fully transparent, so callers need not tell the
    // two apart.
    double backdropAlpha() const { return view->backgroundColor() ? view->backgroundColor()->alpha : 0; }

    std::shared_ptr<SVGAView> view;
    std::vector<std::filesystem::path> cached;
    int ended = 0;
};

TEST_F(RealtimeRoomAnimationsTest, GiftsPlayOneAfterAnotherOverTheirBackdrop) {
    const auto rocket = animatedGift("ROCKET", "0.35");
    const auto crown = animatedGift("CROWN", std::nullopt);
    cache(rocket, shortAnimationFile());
    cache(crown, shortAnimationFile());

    view->showGiftAnimation(rocket);
    view->showGiftAnimation(crown);
    view->showGiftAnimation(rocket);
    ASSERT_TRUE(waitUntilPlaying());
    EXPECT_EQ(view->currentAnimationModel()->type, "ROCKET");
    EXPECT_NEAR(backdropAlpha(), 0.35, 1e-9);
    ASSERT_EQ(view->waitAnimationArray().size(), 2u) << "the others wait, in arrival order";
    EXPECT_EQ(view->waitAnimationArray()[0].type, "CROWN");

    // Four frames at 20 fps last exactly 200 ms, so this step ends the gift. The next one has to
    // be read from its file first, which is why another wait follows before time is advanced
    // again.
    advance(200);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(backdropAlpha(), 0, 1e-9) << "the rocket's backdrop goes with it";
    ASSERT_TRUE(waitUntilPlaying());
    EXPECT_EQ(view->currentAnimationModel()->type, "CROWN");
    EXPECT_NEAR(backdropAlpha(), 0, 1e-9) << "the crown has no backdrop";
    advance(200);
    ASSERT_TRUE(waitUntilPlaying());
    EXPECT_EQ(view->currentAnimationModel()->type, "ROCKET");
    advance(200);
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_TRUE(view->waitAnimationArray().empty());
}

TEST_F(RealtimeRoomAnimationsTest, AGiftNotYetCachedOrWithoutFileIsSkipped) {
    view->showGiftAnimation(animatedGift("UNCACHED", "0.5"));
    auto noFile = animatedGift("NOFILE", std::nullopt);
    noFile.fileUrl = std::string();
    view->showGiftAnimation(noFile);
    view->showGiftAnimation(std::nullopt);
    // Here the timeout is the expected result: nothing may start within 300 ms. The gift shown
    // afterwards proves that the view still works and was not blocked by the three skipped calls.
    EXPECT_FALSE(core::runUntil([this] { return view->isAnimating(); }, 300));
    EXPECT_TRUE(view->waitAnimationArray().empty()) << "a skipped gift holds nothing up";

    const auto crown = animatedGift("CROWN", std::nullopt);
    cache(crown, shortAnimationFile());
    view->showGiftAnimation(crown);
    EXPECT_TRUE(waitUntilPlaying());
}

TEST_F(RealtimeRoomAnimationsTest, AFileThatDoesNotParseClearsTheBackdropAndStartsTheNext) {
    const auto broken = animatedGift("BROKEN", "0.6");
    const auto crown = animatedGift("CROWN", std::nullopt);
    cache(broken, "not an animation file");
    cache(crown, shortAnimationFile());
    view->showGiftAnimation(broken);
    view->showGiftAnimation(crown);
    EXPECT_EQ(view->waitAnimationArray().size(), 1u) << "a file being read keeps the next one waiting";
    // A file that cannot be read also counts as an ended gift. The end block runs although nothing
    // was played, and the waiting gift moves up.
    ASSERT_TRUE(waitUntilEnded(1));
    ASSERT_TRUE(waitUntilPlaying());
    EXPECT_EQ(view->currentAnimationModel()->type, "CROWN");
    EXPECT_NEAR(backdropAlpha(), 0, 1e-9);
}

TEST_F(RealtimeRoomAnimationsTest, FreezingStopsThePlayingOneDropsTheWaitingAndIgnoresNewGifts) {
    const auto rocket = animatedGift("ROCKET", "0.35");
    cache(rocket, shortAnimationFile());
    view->showGiftAnimation(rocket);
    view->showGiftAnimation(rocket);
    ASSERT_TRUE(waitUntilPlaying());

    // Freezing acts at once: the playing gift, the waiting one and the 0.35 backdrop are gone
    // without advancing time. A gift shown while frozen does not start.
    view->setFreeze(true);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FALSE(view->player()->isAnimating());
    EXPECT_TRUE(view->waitAnimationArray().empty());
    EXPECT_NEAR(backdropAlpha(), 0, 1e-9);
    view->showGiftAnimation(rocket);
    EXPECT_FALSE(core::runUntil([this] { return view->isAnimating(); }, 300));

    view->setFreeze(false);
    view->showGiftAnimation(rocket);
    EXPECT_TRUE(waitUntilPlaying());
}

TEST_F(RealtimeRoomAnimationsTest, TheToolbarPlaysThePositionsAnimationOverItsIconEvery15Seconds) {
    BundleEx::setLanguage("en");
    const auto bar = ORVELZegoLiveToolBarView::create();
    window->view()->addSubview(bar);
    ui::ConstraintMaker::makeConstraints(*bar, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*window->view());
        make.bottom().equalTo(*window->view()).offset(-40);
    });
    window->view()->layoutIfNeeded();
    const auto& icon = bar->positionButton()->imageView();
    const auto& animation = bar->positionGifImageView();
    EXPECT_TRUE(animation->isHidden());

    // Stops one millisecond short of the interval and then takes the last one, which fixes the
    // start to the exact moment.
    advance(ORVELZegoLiveToolBarView::kAnimationIntervalMs - 1);
    EXPECT_TRUE(animation->isHidden());
    advance(1);
    window->view()->layoutIfNeeded();
    EXPECT_EQ(icon->alpha(), 0) << "the icon gives way, and stays away through a layout";
    EXPECT_FALSE(animation->isHidden());
    ASSERT_TRUE(core::runUntil([&animation] { return animation->isAnimating(); }, kParseWaitMs))
        << "the bundle's position.svga parses";
    // The icon's frame is relative to its button while the animation is compared in the bar's
    // coordinates, so it is converted before the two are matched.
    const ui::Rect iconInBar = bar->positionButton()->convertRectTo(icon->frame(), bar.get());
    expectRectNear(animation->frame(), iconInBar);
    EXPECT_GT(icon->frame().width(), 0);
    window->view()->layoutIfNeeded();
    expectRectNear(animation->player()->frame(), animation->bounds());
    advance(600);
    const auto shown = ui::Renderer::snapshot(*bar);
    ASSERT_TRUE(shown);
    const double scale = shown->scale();
    const ui::Point middle{iconInBar.midX() * scale, iconInBar.midY() * scale};
    // Positions are in points and the picture is in pixels, hence the scale. The sample is taken 4
    // points above the icon's middle, 600 ms into the movie.
    const auto gold = shown->colorAtPixel(static_cast<int>(middle.x), static_cast<int>(middle.y - 4 * scale));
    ASSERT_TRUE(gold);
    EXPECT_GT(gold->red, 0.6) << "the gold pulse shows over the icon";
    EXPECT_LT(gold->blue, 0.4);

    const auto& movie = animation->player()->videoItem();
    ASSERT_TRUE(movie);
    // 600 ms have already been played, so only the rest of the movie is left to run.
    advance(static_cast<int64_t>(movie->durationSeconds() * 1000) - 600);
    EXPECT_FALSE(animation->isAnimating());
    EXPECT_EQ(icon->alpha(), 1) << "the icon is back";
    EXPECT_TRUE(animation->isHidden());

    // The interval counts from the start of the previous animation, not from its end. For a movie
    // of 2 s, 13 s remain to be waited after it finishes.
    advance(ORVELZegoLiveToolBarView::kAnimationIntervalMs - static_cast<int64_t>(movie->durationSeconds() * 1000));
    EXPECT_EQ(icon->alpha(), 0) << "and again 15 s after the first";
    bar->removeFromSuperview();
    BundleEx::setLanguage(std::nullopt);
}

}  // namespace
