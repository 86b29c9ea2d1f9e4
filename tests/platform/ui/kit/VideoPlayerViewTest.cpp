#include "ui/graphics/Image.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The poster's middle is the play mark's white triangle where the mark is
// drawn, else the poster's dark frame.
bool drawsThePlayMark(const ui::VideoPlayerView& player) {
    const auto picture = ui::Renderer::snapshot(player, 1);
    const auto middle = picture->colorAtPixel(100, 60);
    return middle && middle->red > 0.8 && middle->green > 0.8 && middle->blue > 0.8;
}

// Without a media backend the poster stays; its play mark offers to play
// only while the video is not playing, so that none shows on a stream
// that plays, nor through a notice over it.
TEST(VideoPlayerViewTest, ThePostersPlayMarkShowsOnlyWhileTheVideoIsNotPlaying) {
    ui::VideoPlayerView::setBackendFactory(nullptr);
    const auto player = std::make_shared<ui::VideoPlayerView>(ui::Rect{0, 0, 200, 120});
    player->setVideoAddress("https://example.test/clip.mp4");
    struct Step {
        const char* name;
        std::function<void()> act;
        bool mark;
    };
    const Step steps[] = {
        {"stopped", [] {}, true},
        {"playing", [&] { ASSERT_TRUE(player->play()); }, false},
        {"paused", [&] { player->pause(); }, true},
        {"playing again", [&] { ASSERT_TRUE(player->play()); }, false},
        {"stopped again", [&] { player->stop(); }, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(drawsThePlayMark(*player), step.mark) << step.name;
    }
}

}  // namespace
