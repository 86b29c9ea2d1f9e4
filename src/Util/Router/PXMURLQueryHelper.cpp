/*
 * Flattens a URL's query items into a map; a URL without usable items gives an empty map, not
 * none.
 */
#include "Util/Router/PXMURLQueryHelper.h"

std::optional<PXMURLQueryHelper::QueryDic> PXMURLQueryHelper::queryDicFromURL(const std::optional<core::Url>& url) {
    if (!url) return std::nullopt;
    QueryDic query;
    for (const auto& item : url->queryItems()) {
        if (item.name.empty() || !item.value) continue;
        query[item.name] = *item.value;
    }
    return query;
}
