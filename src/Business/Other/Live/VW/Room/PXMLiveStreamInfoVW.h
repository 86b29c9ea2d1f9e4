#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
class VideoPlayerView;
}  // namespace ui

// The fixed header of the video room: the cover with its time badge and the
// video player over it, then the title, the view and comment counts and the
// description. It sizes itself for each record (its frame height is the
// header's height). The player keeps the first address it was given: a
// later record with another address does not change what plays, one without
// an address stops it and the cover shows again.
class PXMLiveStreamInfoVW : public ui::View {
    struct Key {};

public:
    static constexpr double kCoverRatio = 0.512;
    static std::shared_ptr<PXMLiveStreamInfoVW> initWithModel(const PXMLiveStreamDetailModel& model);
    explicit PXMLiveStreamInfoVW(Key);

    const std::optional<PXMLiveStreamDetailModel>& model() const { return model_; }
    void setModel(const PXMLiveStreamDetailModel& model);
    // Made on first use, hidden until it plays.
    const std::shared_ptr<ui::VideoPlayerView>& player();
    void setRelayoutBlock(std::function<void()> block) { relayoutBlock_ = std::move(block); }

    // The badge's text for a record: the start for an announced one, the
    // replay word for an ended one, none on air.
    static std::optional<std::string> timeBadgeText(const PXMLiveStreamDetailModel& model);

    const std::shared_ptr<PXMLabel>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_handle();
    void p_handleLive();

    std::optional<PXMLiveStreamDetailModel> model_;
    std::shared_ptr<ui::VideoPlayerView> player_;
    std::function<void()> relayoutBlock_;
    std::shared_ptr<ui::ImageView> coverImageView_;
    std::shared_ptr<PXMLabel> timeLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> seenImageView_;
    std::shared_ptr<ui::Label> seenLabel_;
    std::shared_ptr<ui::ImageView> commentImageView_;
    std::shared_ptr<ui::Label> commentLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::View> line_;
};
