#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMTTitleValueVW;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Label;
}

// The strip at the top of a position's detail: the current price with the
// market's change since opening (rate and amount) on the left, the opening
// price on the right. A rise is drawn in the rise colour, anything else
// (also no change) in the fall colour. It only formats what the record holds.
class PXMPositionDetailPriceVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 70;

    static std::shared_ptr<PXMPositionDetailPriceVW> create(const ui::Rect& frame);
    PXMPositionDetailPriceVW(Key, const ui::Rect& frame);

    void setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    void layoutSubviews() override;

    const std::shared_ptr<PXMTTitleValueVW>& openPriceView() const { return openPriceView_; }
    const std::shared_ptr<ui::Label>& openLabel() const { return openLabel_; }
    const std::shared_ptr<ui::Label>& riseLabel() const { return riseLabel_; }

private:
    void setupView();

    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    std::shared_ptr<PXMTTitleValueVW> openPriceView_;
    std::shared_ptr<PXMTTitleValueVW> currentPriceView_;
    std::shared_ptr<ui::Label> openLabel_;
    std::shared_ptr<ui::Label> riseLabel_;
};
