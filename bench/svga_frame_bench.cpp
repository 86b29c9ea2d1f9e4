// One frame of a gift's full-screen animation: the 750-point movie of 20
// sprites (one large disc, 19 stars) fitted into the phone's whole window
// and drawn at three pixels a point, as the room draws it 20 times a second.
#include <benchmark/benchmark.h>

#include "BenchSurface.h"

#include "SVGAMovies.h"
#include "ui/kit/SVGAParser.h"
#include "ui/kit/SVGAPlayer.h"

namespace {

void BM_SVGAFrame(benchmark::State& state) {
    const auto parsed = ui::SVGAParser::parseData(SVGAMovies::giftAnimation(0xF7C900));
    if (!parsed.movie || parsed.movie->sprites.size() != SVGAMovies::kGiftSprites) {
        state.SkipWithError("the gift animation does not parse");
        return;
    }
    auto player = ui::SVGAPlayer::create();
    player->setFrame({0, 0, 375, 812});
    player->setVideoItem(parsed.movie);
    player->layoutIfNeeded();
    BenchSurface surface(player->bounds().size);
    int frame = 0;
    for (auto _ : state) {
        // A frame in the middle of the movie, where every sprite shows.
        player->stepToFrame(10 + frame % 20);
        surface.draw(*player);
        ++frame;
    }
}
BENCHMARK(BM_SVGAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
