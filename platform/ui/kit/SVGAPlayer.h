#pragma once

#include "ui/kit/SVGAMovie.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

class Layer;
class SVGAPlayer;

class SVGAPlayerDelegate {
public:
    virtual ~SVGAPlayerDelegate() = default;
    // The last loop has ended (not called by stopAnimation).
    virtual void svgaPlayerDidFinishedAnimation(SVGAPlayer& player) = 0;
};

// Plays a parsed animation: one layer per sprite, placed, turned, faded and
// clipped for each frame on the run loop's clock, with the movie's view box
// fitted into the view's bounds (aspect fit, centred). Frame n shows from
// n / fps seconds after the start; after the last frame a loop ends, and
// after `loops` loops (0: for ever) the player stops, clears its sprites
// and tells its delegate (held weakly). The player is hidden while it has
// nothing to show. Create with create(); main loop only.
class SVGAPlayer : public View {
    struct Key {};

public:
    static std::shared_ptr<SVGAPlayer> create();
    explicit SVGAPlayer(Key);
    ~SVGAPlayer() override;

    int loops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }
    void setDelegate(std::weak_ptr<SVGAPlayerDelegate> delegate) { delegate_ = std::move(delegate); }

    const SVGAMoviePtr& videoItem() const { return movie_; }
    // Stops what plays and shows the new movie's first frame.
    void setVideoItem(SVGAMoviePtr movie);

    // From the first frame.
    void startAnimation();
    // Stops where it is and clears the sprites, without telling the delegate.
    void stopAnimation();
    // Shows one frame and holds it (stops a running animation).
    void stepToFrame(int frame);
    bool isAnimating() const { return timer_ != nullptr; }
    int currentFrame() const { return currentFrame_; }

    void layoutSubviews() override;

private:
    void buildSpriteLayers();
    void fitMovieLayer();
    void showFrame(int frame);
    void tick();
    void finish();
    void clear();
    void stopTimer();

    SVGAMoviePtr movie_;
    std::weak_ptr<SVGAPlayerDelegate> delegate_;
    int loops_ = 0;
    int loopsDone_ = 0;
    int currentFrame_ = 0;
    int64_t loopStartMs_ = 0;
    // The movie's view box, scaled into the bounds; the sprites' layers inside.
    std::shared_ptr<Layer> movieLayer_;
    std::vector<std::shared_ptr<Layer>> spriteLayers_;
    std::shared_ptr<core::Timer> timer_;
};

}  // namespace ui
