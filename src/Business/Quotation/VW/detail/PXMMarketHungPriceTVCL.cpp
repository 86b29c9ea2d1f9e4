/*
 * Fills a table row with one price input and passes each price it reports to the block the form
 * has set. The input is built on the first call of limitView(), so updateAsk works before
 * pxm_initUI too. The row stores neither quote nor side, so a change of side reaches the input
 * only through another updateAsk.
 */
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"

#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/layout/ConstraintMaker.h"

void PXMMarketHungPriceTVCL::pxm_initUI() {
    const auto& content = contentView();
    content->addSubview(limitView());
    ui::ConstraintMaker::makeConstraints(*limitView(), [&content](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*content);
        make.top().equalTo(*content).offset(kVerticalInset);
        make.bottom().equalTo(*content).offset(-kVerticalInset);
    });
}

const std::shared_ptr<PXMPendingDigitalEditVW>& PXMMarketHungPriceTVCL::limitView() {
    if (!limitView_) {
        limitView_ = PXMPendingDigitalEditVW::create();
        limitView_->setValueChangeBlock(
            core::weakCallback(this, [](PXMMarketHungPriceTVCL& row, const std::string& price) {
                // Looked up at each change, so the form may set or replace the block after the
                // input exists.
                if (row.onValueChangeBlock_) row.onValueChangeBlock_(price);
            }));
    }
    return limitView_;
}

void PXMMarketHungPriceTVCL::updateAsk(const std::optional<std::string>& ask, const std::optional<std::string>& bid,
                                       int64_t side) {
    // Every side other than kSideBuy takes the bid.
    limitView()->setLatestPrice(side == PXMMarketUtil::kSideBuy ? ask : bid);
}
