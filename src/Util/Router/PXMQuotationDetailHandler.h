#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct PXMSymbolDTO;

// "/quotation/detail": pushes the quote detail page of the link's
// "symbolCode" (with its "desc" and "isOnLive") on the current screen's
// navigation stack. A link without a symbol code is a caller's mistake: it
// opens nothing and is logged.
class PXMQuotationDetailHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

    // The page of a list row's symbol, drawn from the row's record until its
    // detail arrives. Nothing for a record without a code.
    static void pushQuotationDetailWithSourceSymbol(std::shared_ptr<PXMSymbolDTO> symbol);
    // The page of a symbol's code and description, as the link
    // "/quotation/detail?symbolCode=…&desc=…" opens it: for records that only
    // name a symbol (search results, grid cards). Nothing without a code.
    static void pushQuotationDetailWithSymbol(const PXMSymbolDTO& symbol);
    // The same; the side a caller tapped does not change the page.
    static void pushQuotationDetailWithSymbol(const PXMSymbolDTO& symbol, int64_t side);
    // The page of a link's parameters ("symbolCode", "desc", "isOnLive"),
    // without the tab bar, on the current screen's stack. Answers whether a
    // page was pushed: parameters without a symbol code open nothing.
    static bool pushNewQuotationDetailWithParams(const std::map<std::string, std::string>& params);
    // The same as pushNewQuotationDetailWithParams.
    static bool pushQuotationDetailWithParams(const std::map<std::string, std::string>& params);
};
