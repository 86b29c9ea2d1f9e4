#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuidePagerVC.h"

#include <memory>

class PXMTradeNewbieGuideCoverVW1;
class PXMTradeNewbieGuideCoverVW2;
class PXMTradeNewbieGuideCoverVW3;
class PXMTradeNewbieGuideCoverVW4;

// The trade guide: four pages over screenshots of the trade tab (funds,
// positions, pending orders, history), opened on demand and storing
// nothing. Pages 1 to 3 skip to the end with their skip button; page 4
// closes with "Btn_IKnow" or starts again at page 1 with
// "Guide_See_Again_Text". Every opening is a new guide at page 1.
class PXMTradeNewbieGuideVC : public PXMNewbieGuidePagerVC {
public:
    static constexpr int kPageCount = 4;

    PXMTradeNewbieGuideVC();

    const std::shared_ptr<PXMTradeNewbieGuideCoverVW1>& cover1();
    const std::shared_ptr<PXMTradeNewbieGuideCoverVW2>& cover2();
    const std::shared_ptr<PXMTradeNewbieGuideCoverVW3>& cover3();
    const std::shared_ptr<PXMTradeNewbieGuideCoverVW4>& cover4();

protected:
    // PXMNewbieGuidePagerVC overrides:
    std::vector<std::shared_ptr<ui::View>> makeCovers() override;

private:
    std::shared_ptr<PXMTradeNewbieGuideCoverVW1> cover1_;
    std::shared_ptr<PXMTradeNewbieGuideCoverVW2> cover2_;
    std::shared_ptr<PXMTradeNewbieGuideCoverVW3> cover3_;
    std::shared_ptr<PXMTradeNewbieGuideCoverVW4> cover4_;
};
