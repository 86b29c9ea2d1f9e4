/*
 * Creates the chooser in pxm_initUI and stretches it over the row, 5 in from top and bottom;
 * marketView() is null until then, so the form must wire it afterwards.
 */
#include "Business/Quotation/VW/detail/PXMMarketPriceTVCL.h"

#include "Business/Quotation/VW/detail/PXMMarketVW.h"
#include "ui/layout/ConstraintMaker.h"

void PXMMarketPriceTVCL::pxm_initUI() {
    const auto& content = contentView();
    marketView_ = PXMMarketVW::create();
    content->addSubview(marketView_);
    ui::ConstraintMaker::makeConstraints(*marketView_, [&content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*content);
        make.top().equalTo(*content).offset(kVerticalInset);
        make.bottom().equalTo(*content).offset(-kVerticalInset);
    });
}
