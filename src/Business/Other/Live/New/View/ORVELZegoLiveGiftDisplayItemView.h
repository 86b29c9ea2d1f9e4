#pragma once

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace core {
class Timer;
}
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One gift banner: who sent which gift, its picture and "× count". Given a
// message it loads the gift's picture, slides in from the left (0.25 s),
// stays for the gift's display time, fades out (0.5 s) and then runs
// animationEndedBlock. A merge adds to the count with a pop and keeps the
// banner for the rest of its time plus 2 s. A message whose gift is not in
// the catalogue, or whose picture does not load, shows nothing and ends at
// once, so it never holds the slot. Everything, its timer included, runs on
// the main loop.
class ORVELZegoLiveGiftDisplayItemView : public ui::View {
public:
    enum State : unsigned { kStateFree = 0, kStateSlidingIn = 1, kStateShowing = 2, kStateFadingOut = 3 };
    static constexpr double kHeight = 58;
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kMergeExtraSeconds = 2;

    static std::shared_ptr<ORVELZegoLiveGiftDisplayItemView> create();
    ~ORVELZegoLiveGiftDisplayItemView() override;

    const std::shared_ptr<PXMConversationDTO>& model() const { return model_; }
    void setModel(const std::shared_ptr<PXMConversationDTO>& model);
    unsigned state() const { return state_; }
    // Free: neither on show nor waiting for its picture.
    bool isFree() const { return state_ == kStateFree && !loading_; }
    double delayTime() const { return delayTime_; }

    // The model's count grew: the count pops and the banner stays longer.
    void handleAppend();
    void updateCount();

    std::function<void()> animationEndedBlock;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::ImageView>& giftImageView() const { return giftImageView_; }
    const std::shared_ptr<ui::Label>& countLabel() const { return countLabel_; }

    // ui::View overrides:
    void layoutSubviews() override;

private:
    void setupViews();
    void imageLoaded(const ui::ImagePtr& image);
    double bannerWidth() const;
    void animationBegin();
    void restartTimer();
    void animationEnd();
    void animationAppend();
    void finish();
    double nowSeconds() const;

    std::shared_ptr<PXMConversationDTO> model_;
    unsigned state_ = kStateFree;
    bool loading_ = false;
    std::shared_ptr<ui::View> translucentBackgroudView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::ImageView> giftImageView_;
    std::shared_ptr<ui::Label> countLabel_;
    std::shared_ptr<core::Timer> timer_;
    double delayTime_ = 0;
    double startTime_ = 0;
    double countLabelWidth_ = 0;
    double imageWidth_ = 0;
    double textWidth_ = 0;
};
