#pragma once

#include "Business/Home/VW/news/PXMNewsImageTableViewCell.h"

// The first news item with a picture, 220 points high: the banner (or the
// thumbnail without one) across the row, the headline on one line under
// it, the time at the bottom left and the counters at the bottom right.
class PXMNewsBigImageTableViewCell : public PXMNewsImageTableViewCell {
public:
    static double tableViewRowHeight() { return 220; }

    using PXMNewsImageTableViewCell::PXMNewsImageTableViewCell;

    void handleImage() override;

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
};
