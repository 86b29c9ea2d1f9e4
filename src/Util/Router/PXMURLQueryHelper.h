#pragma once

#include "core/Url.h"

#include <map>
#include <optional>
#include <string>

// The query of a link as the routes read it: names to percent-decoded
// values; an item without a name or without a value is left out, and the
// last of a repeated name wins.
class PXMURLQueryHelper {
public:
    using QueryDic = std::map<std::string, std::string>;

    // None for no URL.
    static std::optional<QueryDic> queryDicFromURL(const std::optional<core::Url>& url);
};
