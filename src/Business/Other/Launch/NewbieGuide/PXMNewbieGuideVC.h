#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuidePagerVC.h"

#include <memory>

class PXMNewbieGuideCoverVWNew;

// The quotation guide's screenshot form: one page, the quote detail
// screenshot ("new-2208-1.jpg" or "new-2688-1.jpg") under the quotation
// text, closed with "Btn_IKnow". The live form over the page itself is the
// one the quote detail pager shows.
class PXMNewbieGuideVC : public PXMNewbieGuidePagerVC {
public:
    static constexpr int kPageCount = 1;

    PXMNewbieGuideVC();

    const std::shared_ptr<PXMNewbieGuideCoverVWNew>& coverNew();

protected:
    // PXMNewbieGuidePagerVC overrides:
    std::vector<std::shared_ptr<ui::View>> makeCovers() override;

private:
    std::shared_ptr<PXMNewbieGuideCoverVWNew> coverNew_;
};
