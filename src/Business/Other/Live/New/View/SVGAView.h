#pragma once

#include "Business/Other/Live/New/Model/ORVELZegoLiveGiftModel.h"
#include "ui/kit/SVGAPlayer.h"
#include "ui/view/View.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Plays animation files once each: the room's full-screen gift animations,
// one after another from the device's cache, over a black backdrop when the
// gift's style asks for one; and any one file (showAnimation), as the
// toolbar's positions animation. While frozen (the room off screen) gift
// animations are dropped. A file that does not parse is logged and counts
// as finished, so the backdrop goes and the next gift plays. The end block
// runs after every animation. Touches pass through. Main loop only.
class SVGAView : public ui::View,
                 public ui::SVGAPlayerDelegate {
    struct Key {};

public:
    static std::shared_ptr<SVGAView> create();
    explicit SVGAView(Key);

    std::function<void()> animationEndBlock;

    bool freeze() const { return freeze_; }
    void setFreeze(bool freeze);
    bool isAnimating() const { return isAnimating_; }
    const std::vector<ORVELZegoLiveGiftModel>& waitAnimationArray() const { return waitAnimationArray_; }
    const std::optional<ORVELZegoLiveGiftModel>& currentAnimationModel() const { return currentAnimationModel_; }
    const std::shared_ptr<ui::SVGAPlayer>& player() const { return player_; }

    void showGiftAnimation(const std::optional<ORVELZegoLiveGiftModel>& gift);
    void play(const std::filesystem::path& file, const std::optional<ORVELZegoLiveGiftStyleModel>& style);
    void showAnimation(const std::filesystem::path& file);

    void layoutSubviews() override;

    // ui::SVGAPlayerDelegate overrides:
    void svgaPlayerDidFinishedAnimation(ui::SVGAPlayer& player) override;

private:
    void parseAndPlay(const std::filesystem::path& file);
    void finishAnimation();
    bool busy() const { return isAnimating_ || parsing_; }

    std::shared_ptr<ui::SVGAPlayer> player_;
    bool freeze_ = false;
    bool isAnimating_ = false;
    // A file is being read: later gifts wait as they do while one plays.
    bool parsing_ = false;
    // Counts the parses started; a parse that a stop overtook is dropped.
    uint64_t parseGeneration_ = 0;
    std::vector<ORVELZegoLiveGiftModel> waitAnimationArray_;
    std::optional<ORVELZegoLiveGiftModel> currentAnimationModel_;
};
