#include "Util/Router/PXMQuotationDetailHandler.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Log.h"
#include "ui/controller/NavigationController.h"

namespace {

void pushDetailPage(const std::shared_ptr<PXMMarketDetailPagerVC>& page) {
    const auto host = PXMRouter::hostViewController();
    const auto stack = host ? host->navigationController() : nullptr;
    if (!stack) return;
    page->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(page, true);
}

}  // namespace

void PXMQuotationDetailHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url,
                                                             const PXMRouterItem&) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    const auto page = query ? PXMMarketDetailPagerVC::instanceWithParms(*query) : nullptr;
    if (!page) {
        core::Log::error("router", "quote detail link without a symbol code: nothing opened");
        return;
    }
    pushDetailPage(page);
}

void PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(std::shared_ptr<PXMSymbolDTO> symbol) {
    if (const auto page = PXMMarketDetailPagerVC::instanceWithSourceSymbol(std::move(symbol))) pushDetailPage(page);
}

void PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(const PXMSymbolDTO& symbol) {
    if (!symbol.symbolCode) return;
    const PXMMarketDetailPagerVC::Params params{{"symbolCode", *symbol.symbolCode}, {"desc", symbol.desc.value_or("")}};
    if (const auto page = PXMMarketDetailPagerVC::instanceWithParms(params)) pushDetailPage(page);
}
