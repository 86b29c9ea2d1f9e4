/*
 * Builds a quote detail page from a link's parameters or from a symbol record and pushes it on the
 * host's stack. Both ways build the page first and meet in pushDetailPage, so a page that cannot
 * be built leaves the current screen untouched.
 */
#include "Util/Router/PXMQuotationDetailHandler.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Log.h"
#include "ui/controller/NavigationController.h"

namespace {

// Call it only with a page in hand: hostViewController may dismiss a presented screen. Without a
// navigation stack the page is dropped.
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
    if (!query || !pushQuotationDetailWithParams(*query)) {
        core::Log::error("router", "quote detail link without a symbol code: nothing opened");
    }
}

bool PXMQuotationDetailHandler::pushQuotationDetailWithParams(const std::map<std::string, std::string>& params) {
    return pushNewQuotationDetailWithParams(params);
}

bool PXMQuotationDetailHandler::pushNewQuotationDetailWithParams(const std::map<std::string, std::string>& params) {
    const auto page = PXMMarketDetailPagerVC::instanceWithParms(params);
    if (!page) return false;
    pushDetailPage(page);
    return true;
}

// Hands the record itself to the page, unlike the overloads below, which pass on only its code and
// description.
void PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(std::shared_ptr<PXMSymbolDTO> symbol) {
    if (const auto page = PXMMarketDetailPagerVC::instanceWithSourceSymbol(std::move(symbol))) pushDetailPage(page);
}

void PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(const PXMSymbolDTO& symbol) {
    pushQuotationDetailWithSymbol(symbol, 1);
}

void PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(const PXMSymbolDTO& symbol, int64_t /*side*/) {
    if (!symbol.symbolCode) return;
    // "desc" is passed even when the symbol has none, then as empty text.
    pushNewQuotationDetailWithParams({{"symbolCode", *symbol.symbolCode}, {"desc", symbol.desc.value_or("")}});
}
