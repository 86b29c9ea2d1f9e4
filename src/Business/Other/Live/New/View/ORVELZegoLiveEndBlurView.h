#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class VisualEffectView;
}  // namespace ui

// The blurred cover over a real-time room whose live has not started or
// has ended: the host's avatar and name, the state's title and a time line
// (the planned start, or how long the live ran) and a close button that
// leaves the room. Set notStartFlag before the record: the texts are made
// when the record comes.
class ORVELZegoLiveEndBlurView : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<ORVELZegoLiveEndBlurView> initWithFrame(const ui::Rect& frame);
    explicit ORVELZegoLiveEndBlurView(Key, const ui::Rect& frame);

    void setNotStartFlag(bool notStart) { notStartFlag_ = notStart; }
    bool notStartFlag() const { return notStartFlag_; }
    // Fills the texts; an ended live whose end is not recorded yet ends now.
    void setDetailModel(const PXMLiveStreamDetailModel& model, int64_t nowMs);
    const std::optional<PXMLiveStreamDetailModel>& detailModel() const { return detailModel_; }

    // The planned start line: the start written out, two spaces, "start".
    static std::string notStartTimeText(const std::optional<std::string>& liveTime);
    // The ended line: "Duration", two spaces, hh:mm:ss.
    static std::string durationText(double startTimeMs, double endTimeMs);

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    void layoutSubviews() override;

private:
    void setupViews();

    bool notStartFlag_ = false;
    std::optional<PXMLiveStreamDetailModel> detailModel_;
    std::shared_ptr<ui::VisualEffectView> blur_;
    std::shared_ptr<ui::View> dim_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::ImageView> avatarImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
};
