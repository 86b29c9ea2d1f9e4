#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "ui/text/AttributedString.h"

#include <memory>

namespace ui {
class Label;
}  // namespace ui

// One row of the real-time room's chat: a dark bubble hugging the row's
// text (who said what, or a follow, share or join notice). The host and
// VIPs get the badge and a gold name; a whole custom expression code shows
// as its picture.
class ORVELZegoLiveChatCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kFontSize = 14;
    static constexpr double kBubbleTop = 8;
    static constexpr double kBubbleMinHeight = 28;
    static constexpr double kTextSide = 15;
    static constexpr double kTextVertical = 8;

    // The text a row shows for the message.
    static ui::AttributedString rowTextOf(const PXMConversationDTO& message);
    // The row's height at the given row width.
    static double heightForModel(const PXMConversationDTO& message, double width);

    void setModel(const PXMConversationDTO& model);
    const std::optional<PXMConversationDTO>& model() const { return model_; }
    const std::shared_ptr<ui::View>& textBackgroundView() const { return textBackgroundView_; }
    const std::shared_ptr<ui::Label>& contentTextLabel() const { return contentTextLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::optional<PXMConversationDTO> model_;
    std::shared_ptr<ui::View> textBackgroundView_;
    std::shared_ptr<ui::Label> contentTextLabel_;
};
