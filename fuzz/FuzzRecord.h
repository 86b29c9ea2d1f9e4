#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A record with a field of every kind the mapper knows, a renamed key and
// nested records, so that one decoded answer exercises every reading rule.
struct FuzzLeafRecord : PXMBaseDTO {
    std::optional<std::string> name;
    int64_t count = 0;

    void describeFields(Fields& fields) override {
        fields("name", name);
        fields("count", count);
    }
    bool operator==(const FuzzLeafRecord&) const = default;
};

struct FuzzRecord : PXMBaseDTO {
    std::string code;
    std::optional<std::string> title;
    int64_t volume = 0;
    std::optional<int64_t> limit;
    bool open = false;
    std::optional<bool> visible;
    double price = 0;
    std::optional<double> rate;
    std::vector<std::string> tags;
    nlohmann::ordered_json extra;
    std::optional<FuzzLeafRecord> leaf;
    std::vector<FuzzLeafRecord> leaves;

    void describeFields(Fields& fields) override {
        fields("code", code);
        fields("title", "t", title);
        fields("volume", volume);
        fields("limit", limit);
        fields("open", open);
        fields("visible", visible);
        fields("price", price);
        fields("rate", rate);
        fields("tags", tags);
        fields("extra", extra);
        fields("leaf", leaf);
        fields("leaves", leaves);
    }
    bool operator==(const FuzzRecord&) const = default;
};

// What must hold of every record read from JSON: written back as JSON and
// read again it writes the same JSON, and its archive read back writes the
// same archive. (Records without a comparison of their own are compared by
// what they write.)
template <class Record>
bool roundTrips(const Record& record) {
    const auto json = record.toJSONObject();
    const auto again = PXMBaseDTO::modelWithJSONString<Record>(record.toJSONString());
    if (!again || again->toJSONObject() != json) return false;
    const auto archive = record.encodeWithCoder();
    return PXMBaseDTO::initWithCoder<Record>(archive).encodeWithCoder() == archive;
}

// A page of a list answer: the answer and each of its elements checked as an
// item, and one record made for each object of a list, none for anything else.
template <class Record, class Json, class CheckItem>
void checkRecordPage(const Json& answer, const CheckItem& checkItem) {
    checkItem(answer);
    if (!answer.is_array()) return;
    std::size_t objects = 0;
    for (const auto& element : answer) {
        objects += element.is_object() ? 1 : 0;
        checkItem(element);
    }
    FUZZ_CHECK(PXMBaseDTO::modelArrayWithJSON<Record>(answer).size() == objects);
}

// The same for the fuzz record, which compares field by field.
inline bool recordRoundTrips(const FuzzRecord& record) {
    const auto again = PXMBaseDTO::modelWithJSONString<FuzzRecord>(record.toJSONString());
    return again && *again == record && PXMBaseDTO::initWithCoder<FuzzRecord>(record.encodeWithCoder()) == record &&
           roundTrips(record);
}
