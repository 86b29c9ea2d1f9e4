#pragma once

#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"
#include "ui/controls/TextViewDelegate.h"
#include "ui/view/View.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ui {
class Label;
class TextView;
}  // namespace ui

// The text of an agent review or feedback: a titled box of at most 200
// UTF-16 units with a live "length/200" counter. A longer text (typed or
// pasted) is cut after its last whole character that fits, but never while
// an input method is composing: then on the first change after. An earlier
// review's text is shown whole, even when longer, until the next edit.
class PXMUserAgentEvaluationVW : public ui::View, public ui::TextViewDelegate {
public:
    static constexpr std::size_t kMaxTextUnits = 200;
    static constexpr double kHeight = 150;

    static std::shared_ptr<PXMUserAgentEvaluationVW> create();
    PXMUserAgentEvaluationVW() = default;

    const std::optional<PXMUserAgentEvaluationDTO>& evaluationModel() const { return evaluationModel_; }
    void setEvaluationModel(const std::optional<PXMUserAgentEvaluationDTO>& evaluationModel);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& textNumLabel() const { return textNumLabel_; }
    const std::shared_ptr<ui::TextView>& textView() const { return textView_; }

    // ui::TextViewDelegate overrides:
    void didChange(ui::TextView& textView) override;

private:
    void p_setupViews();
    void showCount();

    std::optional<PXMUserAgentEvaluationDTO> evaluationModel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> textNumLabel_;
    std::shared_ptr<ui::TextView> textView_;
};
