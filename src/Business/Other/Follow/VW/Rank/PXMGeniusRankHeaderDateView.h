#pragma once

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}  // namespace ui

// The title bar of a master ranking on its own: the period on the left,
// the profit column's caption on the right, a hairline below. It keeps
// the portrait width.
class PXMGeniusRankHeaderDateView : public ui::View {
public:
    static constexpr double kHeight = 38;

    static std::shared_ptr<PXMGeniusRankHeaderDateView> create();
    PXMGeniusRankHeaderDateView() = default;

    // A ranking shows its period; nil is only stored.
    void setModel(std::shared_ptr<PXMMasterRankDTO> model);
    const std::shared_ptr<PXMMasterRankDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }

    // Puts the period label (empty) and the caption into a bar kHeight high,
    // as both podium headers show them.
    static void addTitleLabels(ui::View& bar, std::shared_ptr<ui::Label>& timeL, std::shared_ptr<ui::Label>& descL);

private:
    void setupViews();

    std::shared_ptr<PXMMasterRankDTO> model_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Label> descL_;
};
