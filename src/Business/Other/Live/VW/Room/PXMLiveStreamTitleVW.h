#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The host bar in the video room's navigation bar: the host's avatar and
// name, the link to the host's page and, for an announced record, the
// button that follows the record's live column. It is made once with the
// first record; its follow state changes afterwards only through its own
// successful calls, and its width follows the follow button's title.
class PXMLiveStreamTitleVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 44;

    static std::shared_ptr<PXMLiveStreamTitleVW> initWithModel(const PXMLiveStreamDetailModel& model);
    explicit PXMLiveStreamTitleVW(Key, const PXMLiveStreamDetailModel& model);

    const PXMLiveStreamDetailModel& model() const { return model_; }
    const std::shared_ptr<ui::Label>& teacherNameLabel() const { return teacherNameLabel_; }
    const std::shared_ptr<ui::Button>& aboutButton() const { return aboutButton_; }
    const std::shared_ptr<ui::Button>& subscribeButton() const { return subscribeButton_; }

    // The host page's address: the name encoded once into the page address.
    static std::optional<std::string> teacherPageLink(const PXMLiveStreamDetailModel& model);
    void p_subscribeRequestWithId(int64_t columnId, bool flag);

    void layoutSubviews() override;
    ui::Size sizeThatFits(ui::Size size) const override;

private:
    void p_setupViews();
    // Sizes the bar to what it shows now: the follow button's title changes.
    void fitToContent();

    PXMLiveStreamDetailModel model_;
    std::shared_ptr<ui::ImageView> teacherAvatarImageView_;
    std::shared_ptr<ui::Label> teacherNameLabel_;
    std::shared_ptr<ui::Button> aboutButton_;
    std::shared_ptr<ui::Button> subscribeButton_;
};
