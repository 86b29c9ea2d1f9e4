#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class Button;
class ImageView;
}  // namespace ui

// One milestone of the reward panel: its cash back in a pill (in the main
// colour once the watched time reaches it), and under it its minutes, a
// claim link, or a check mark once claimed. The quiz milestone's link opens
// the quiz (with the opening time while it lies ahead). A tap on a link
// reaches the video room only when the room is the screen on top.
class PXMLivingAnswerItemView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 69;

    static std::shared_ptr<PXMLivingAnswerItemView> initWithAmount(const std::string& amount, const std::string& time,
                                                                   bool isAnswer);
    explicit PXMLivingAnswerItemView(Key);

    // Applies entry index of the record; answerTime is the quiz's opening
    // time in milliseconds since 1970.
    void updateProgressModel(const PXMLiveStreamRewardProgressDTO& model, std::size_t index, double answerTime);
    // Whether the quiz has opened at the wall clock's now.
    static bool canAnswer(double answerTime, int64_t nowMs);
    // The quiz link's text: the opening time first while it lies ahead.
    static std::string answerLinkText(double answerTime, int64_t nowMs);

    bool isAnswer() const { return isAnswer_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const std::string& time() const { return time_; }
    const std::shared_ptr<PXMLabel>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

    ui::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_showAmount();
    void p_tapAction();
    void p_showLink(const std::string& text);

    bool isAnswer_ = false;
    std::optional<std::string> amount_;
    std::string time_;
    std::optional<PXMLiveStreamRewardProgressDTO> progressModel_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<PXMLabel> amountLabel_;
    std::shared_ptr<ui::Button> button_;
};
