#pragma once

#include "Business/Other/Follow/VW/PXMMasterOrderCL.h"

#include <memory>

// One of a master's past orders: symbol, side and lots, the closed profit
// in the colour of its sign, a box of its open price, open and close times,
// levels and bonus, and the followers. Past orders are not copied and take
// no live prices: the row shows the record as it was bound.
class PXMMasterHistoryCL : public PXMMasterOrderCL {
public:
    using PXMMasterOrderCL::PXMMasterOrderCL;

    static double tableViewRowHeight();

    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);

    void pxm_initUI() override;
    void layoutSubviews() override;
};
