#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "core/JsonParsing.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The form in which a report screen keeps an order as a draft: the record's
// keyed archive under the name of its class. A text that is no such archive
// of that class gives no record.
namespace PXMRemitDraftArchive {

std::string archive(const PXMBaseDTO& record, const std::string& className);

template <std::derived_from<PXMBaseDTO> Record>
std::optional<Record> unarchive(const std::optional<std::string>& text, const std::string& className) {
    if (!text) return std::nullopt;
    const auto stored = core::parseOrderedJson(*text);
    if (!stored || !stored->is_object() || stored->value("class", "") != className) return std::nullopt;
    const auto found = stored->find("archive");
    if (found == stored->end() || !found->is_object()) return std::nullopt;
    return PXMBaseDTO::initWithCoder<Record>(*found);
}

// The signed-in user whose drafts a report screen may read and write.
std::optional<std::string> currentOwner();

}  // namespace PXMRemitDraftArchive
