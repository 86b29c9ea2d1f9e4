// A user's stored floating windows, as the user defaults give them back.
#include "FuzzCheck.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

bool sameRecord(const PXMHoverWindowDTO& one, const PXMHoverWindowDTO& two) {
    return one.symbolCode == two.symbolCode && one.price == two.price && one.yc == two.yc &&
           one.frame.x() == two.frame.x() && one.frame.y() == two.frame.y() && one.frame.width() == two.frame.width() &&
           one.frame.height() == two.frame.height();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto list = PXMHoverWindowDTO::listFromStoredText(text, error);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!list) {
        // Refused with a reason; what is no JSON list is always refused.
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(!parsed.is_discarded() && parsed.is_array());
    FUZZ_CHECK(list->size() <= PXMHoverWindowDTO::kMaxCount && list->size() <= parsed.size());
    std::set<std::string> codes;
    for (const auto& record : *list) {
        FUZZ_CHECK(!record->symbolCode.empty() && codes.insert(record->symbolCode).second);
        FUZZ_CHECK(!record->targetViewController);
        FUZZ_CHECK(std::isfinite(record->frame.x()) && std::isfinite(record->frame.y()));
        FUZZ_CHECK(record->frame.width() > 0 && record->frame.height() > 0);
    }
    // The first record of the text is the first kept, with its own fields.
    if (!parsed.empty()) FUZZ_CHECK(!list->empty() && list->front()->symbolCode == parsed[0]["symbolCode"]);
    // What is stored again reads back as the same list, in the same order.
    const std::string again = PXMHoverWindowDTO::storedTextFromList(*list);
    const auto back = PXMHoverWindowDTO::listFromStoredText(again, error);
    FUZZ_CHECK(back && back->size() == list->size());
    for (std::size_t index = 0; index < list->size(); ++index) FUZZ_CHECK(sameRecord(*(*back)[index], *(*list)[index]));
    FUZZ_CHECK(PXMHoverWindowDTO::storedTextFromList(*back) == again);
    return 0;
}
