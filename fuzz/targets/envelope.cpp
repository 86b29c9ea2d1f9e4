// The broker's answer envelope and the records made from its data.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "Request/PXMResponseResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto result = PXMResponseResult::responseResultWithOCResponseObject(body, std::nullopt);
    FUZZ_CHECK(result.originResponseData() == body);

    const auto envelope = expectedJson<nlohmann::ordered_json>(body);
    if (!envelope || !envelope->is_object()) {
        // Anything but a JSON object (nested too deep included) is the local
        // failure, never an answer of the server.
        FUZZ_CHECK(result.responseCode() == PXMResponseResult::kCodeLocalFailure);
        FUZZ_CHECK(!result.hasData());
        FUZZ_CHECK(result.responseMessage().has_value());
        return 0;
    }
    // Only data that carries "haveNext" claims a next page: a page of a list,
    // or one record sent beside its next-page flag.
    const auto* data_ = envelope->contains("data") ? &(*envelope)["data"] : nullptr;
    const bool flagged = data_ && data_->is_object() && data_->contains("haveNext");
    if (!flagged) FUZZ_CHECK(!result.haveNext());
    FUZZ_CHECK(result.hasData() == (data_ != nullptr));

    result.mapResponseData(PXMResponseResult::modelClass<FuzzRecord>());
    if (const auto record = result.record<FuzzRecord>()) FUZZ_CHECK(recordRoundTrips(*record));
    for (const auto& record : result.records<FuzzRecord>()) FUZZ_CHECK(recordRoundTrips(*record));

    // The envelope read from its own data written out again gives the same records.
    if (const auto record = result.record<FuzzRecord>()) {
        nlohmann::ordered_json again = {{"code", 200}, {"data", record->toJSONObject()}};
        auto second = PXMResponseResult::responseResultWithOCResponseObject(again.dump(), std::nullopt);
        second.mapResponseData(PXMResponseResult::modelClass<FuzzRecord>());
        const auto secondRecord = second.record<FuzzRecord>();
        FUZZ_CHECK(secondRecord && *secondRecord == *record);
    }
    return 0;
}
