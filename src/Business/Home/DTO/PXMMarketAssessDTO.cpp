/*
 * Lists the analysis item's fields by key and reads its creation time strictly from text.
 */
#include "Business/Home/DTO/PXMMarketAssessDTO.h"

#include <charconv>
#include <cmath>

std::optional<double> PXMMarketAssessDTO::u_createTimeMs() const {
    if (!createTime || createTime->empty()) return std::nullopt;
    const std::string& text = *createTime;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "1700000000000ms" parses
    // without an error and only the end check rejects it. It also accepts "inf" and "nan", which
    // the finite check turns away. A leading space fails at once.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void PXMMarketAssessDTO::describeFields(Fields& fields) {
    fields("catalog", catalog);
    fields("content", content);
    fields("createTime", createTime);
    fields("extraContent", extraContent);
    fields("extraImages", extraImages);
    fields("name", name);
    fields("predictDirection", predictDirection);
    fields("baseAnalysis", baseAnalysis);
    fields("jumpURL", jumpURL);
    fields("id", id);
    fields("pageviews", pageviews);
    fields("support", support);
    fields("supportFlag", supportFlag);
    fields("subscribeStatus", subscribeStatus);
}
