#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMTTitleValueVW;
struct PXMMetaTraderPendingDTO;

// The strip at the top of a pending order's detail: the live current price
// (coloured by its last move, grey before any) on the left, the pending
// price on the right, each under its caption.
class PXMPendingDetailPriceVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 70;

    static std::shared_ptr<PXMPendingDetailPriceVW> create(const ui::Rect& frame);
    PXMPendingDetailPriceVW(Key, const ui::Rect& frame);

    void setPositionModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& positionModel);
    void layoutSubviews() override;

    const std::shared_ptr<PXMTTitleValueVW>& openPriceView() const { return openPriceView_; }
    const std::shared_ptr<PXMTTitleValueVW>& currentPriceView() const { return currentPriceView_; }

private:
    void setupView();

    std::shared_ptr<PXMMetaTraderPendingDTO> positionModel_;
    std::shared_ptr<PXMTTitleValueVW> openPriceView_;
    std::shared_ptr<PXMTTitleValueVW> currentPriceView_;
};
