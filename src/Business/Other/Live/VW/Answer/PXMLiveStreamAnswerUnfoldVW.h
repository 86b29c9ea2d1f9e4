#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "ui/view/View.h"

#include <array>
#include <functional>
#include <memory>

class PXMLivingAnswerItemView;
class PXMLivingAnswerProgressView;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The unfolded reward panel: a card as wide as the screen's shorter side
// with the two watch milestones and the quiz milestone on one bar of four
// segments filled by the watched time, the quiz callout above the quiz
// milestone, and an arrow that folds the panel. A record without exactly
// three milestones hides it; showing it again is the host's call.
class PXMLiveStreamAnswerUnfoldVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 80;

    static std::shared_ptr<PXMLiveStreamAnswerUnfoldVW> create();
    explicit PXMLiveStreamAnswerUnfoldVW(Key);

    // Applies a record; answerTime is the quiz's opening time in ms.
    void update(const PXMLiveStreamRewardProgressDTO& model, double answerTime);

    void setFoldBlock(std::function<void()> block) { foldBlock_ = std::move(block); }
    const std::function<void()>& foldBlock() const { return foldBlock_; }
    const std::shared_ptr<PXMLivingAnswerItemView>& item(std::size_t index) const { return items_[index]; }
    const std::shared_ptr<PXMLivingAnswerProgressView>& progress(std::size_t index) const { return progresses_[index]; }
    const std::shared_ptr<ui::Label>& bubbleLabel() const { return bubbleLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::function<void()> foldBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> leftContainer_;
    std::array<std::shared_ptr<PXMLivingAnswerItemView>, 3> items_;
    std::array<std::shared_ptr<PXMLivingAnswerProgressView>, 4> progresses_;
    std::shared_ptr<ui::Label> bubbleLabel_;
    std::shared_ptr<ui::ImageView> bubbleImageView_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
};
