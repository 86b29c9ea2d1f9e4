#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The base of every record filled from the broker's JSON. A record names its
// fields once, in describeFields(), and from that one list the mapper here
// fills it from JSON, writes it back as JSON and archives it. Records are
// values: copying one copies its fields, nested records and lists included.
//
//   struct PXMRegionDTO : PXMBaseDTO {
//       std::optional<std::string> code;
//       ...
//       void describeFields(Fields& fields) override { fields("code", code); ... }
//   };
//
// Reading JSON is tolerant, because the server's answers are not always
// exact: a key that is missing leaves its field as it was; null clears the
// field (absent, "", 0, false or empty); a value of another kind is converted
// where that is meaningful (numbers and texts into each other, a truth value
// from 1/0, "true"/"false" or "yes"/"no", a whole number from a number with a
// fraction by dropping the fraction, clamped to the 64-bit range) and clears
// the field where it is not (an object where a text is expected, "abc" where a
// number is expected, a text where a record is expected). Elements of a list
// that are not of the list's kind are left out.
class PXMBaseDTO {
public:
    // A field's names: its property name, and its key in the server's JSON,
    // which is the property name unless the record maps it to another key.
    // Archives key every field by "_" and the property name.
    struct FieldName {
        std::string_view property;
        std::string_view jsonKey;
    };

    // A field that holds records: one optional record (count 0 or 1, add()
    // replaces it) or a list (add() appends).
    struct RecordsAccess {
        std::function<std::size_t()> count;
        std::function<PXMBaseDTO&(std::size_t)> at;
        std::function<PXMBaseDTO&()> add;
        std::function<void()> clear;
    };

    // What describeFields() hands each field to, in declaration order:
    //   fields("code", code);            JSON key "code"
    //   fields("userId", "id", userId);  JSON key "id"
    class Fields {
    public:
        virtual ~Fields() = default;

        template <class Value>
        void operator()(std::string_view property, Value& value) {
            visit(FieldName{property, property}, value);
        }
        template <class Value>
        void operator()(std::string_view property, std::string_view jsonKey, Value& value) {
            visit(FieldName{property, jsonKey}, value);
        }

        virtual void visit(FieldName name, std::string& value) = 0;
        virtual void visit(FieldName name, std::optional<std::string>& value) = 0;
        virtual void visit(FieldName name, int64_t& value) = 0;
        virtual void visit(FieldName name, std::optional<int64_t>& value) = 0;
        virtual void visit(FieldName name, bool& value) = 0;
        virtual void visit(FieldName name, std::optional<bool>& value) = 0;
        virtual void visit(FieldName name, double& value) = 0;
        virtual void visit(FieldName name, std::optional<double>& value) = 0;
        virtual void visit(FieldName name, std::vector<std::string>& value) = 0;
        // A value kept as the server sent it, whatever its kind.
        virtual void visit(FieldName name, nlohmann::ordered_json& value) = 0;

        template <std::derived_from<PXMBaseDTO> Record>
        void visit(FieldName name, std::optional<Record>& record) {
            visitRecord(name, RecordsAccess{
                                  [&record] { return std::size_t(record ? 1 : 0); },
                                  [&record](std::size_t) -> PXMBaseDTO& { return *record; },
                                  [&record]() -> PXMBaseDTO& { return record.emplace(); },
                                  [&record] { record.reset(); },
                              });
        }
        template <std::derived_from<PXMBaseDTO> Record>
        void visit(FieldName name, std::vector<Record>& list) {
            visitRecordList(name, RecordsAccess{
                                      [&list] { return list.size(); },
                                      [&list](std::size_t index) -> PXMBaseDTO& { return list[index]; },
                                      [&list]() -> PXMBaseDTO& { return list.emplace_back(); },
                                      [&list] { list.clear(); },
                                  });
        }

    protected:
        virtual void visitRecord(FieldName name, const RecordsAccess& record) = 0;
        virtual void visitRecordList(FieldName name, const RecordsAccess& list) = 0;
    };

    virtual ~PXMBaseDTO() = default;

    // Fills the fields from a JSON object by the rules above. False, changing
    // nothing, when json is not an object.
    bool setWithJSON(const nlohmann::ordered_json& json);
    // The fields as a JSON object under their JSON keys; absent fields are left out.
    nlohmann::ordered_json toJSONObject() const;
    std::string toJSONString() const;

    // The property dictionary: every field that holds an object (texts,
    // optional numbers and flags, lists, kept JSON values and records) under
    // its property name, an absent one as "". Plain numbers and flags take no
    // part. Records inside are written as their JSON objects.
    nlohmann::ordered_json propertyDictionary() const;
    // Sets the object fields named by the dictionary's keys by the reading
    // rules above (null clears); unknown names, empty names and plain numbers
    // and flags are left alone. False, changing nothing, when dictionary is
    // not an object.
    bool setWithPropertyDictionary(const nlohmann::ordered_json& dictionary);

    // The keyed archive: every field that is not absent, under "_" and its
    // property name ("_symbol"), nested records as their own archives.
    nlohmann::ordered_json encodeWithCoder() const;

    // A new record filled from a JSON object; nothing when json is not an object.
    template <std::derived_from<PXMBaseDTO> Record>
    static std::optional<Record> modelWithJSON(const nlohmann::ordered_json& json) {
        Record record;
        if (!record.setWithJSON(json)) return std::nullopt;
        return record;
    }
    // The same from JSON text; nothing when the text is no JSON object.
    template <std::derived_from<PXMBaseDTO> Record>
    static std::optional<Record> modelWithJSONString(std::string_view text) {
        return modelWithJSON<Record>(parse(text));
    }
    // One record per object of a JSON array; other elements are left out, and
    // anything but an array gives an empty list.
    template <std::derived_from<PXMBaseDTO> Record>
    static std::vector<Record> modelArrayWithJSON(const nlohmann::ordered_json& json) {
        std::vector<Record> records;
        if (!json.is_array()) return records;
        for (const auto& element : json) {
            if (auto record = modelWithJSON<Record>(element)) records.push_back(std::move(*record));
        }
        return records;
    }
    // One record per JSON text, in order; texts that give no record are left out.
    template <std::derived_from<PXMBaseDTO> Record>
    static std::vector<Record> modelArrayWithJSONStrings(const std::vector<std::string>& texts) {
        std::vector<Record> records;
        for (const std::string& text : texts) {
            if (auto record = modelWithJSONString<Record>(text)) records.push_back(std::move(*record));
        }
        return records;
    }
    // A fresh record with the fields found in a keyed archive; fields whose
    // key is missing keep their initial values.
    template <std::derived_from<PXMBaseDTO> Record>
    static Record initWithCoder(const nlohmann::ordered_json& archive) {
        Record record;
        record.decodeWithCoder(archive);
        return record;
    }

    bool operator==(const PXMBaseDTO&) const = default;

    // Hands every field to fields, in declaration order. A record derived from
    // another record calls its parent's describeFields() first. Reading and
    // writing go through it alike; writers only read the fields.
    virtual void describeFields(Fields& fields) = 0;

protected:
    // Runs after every read from JSON or from an archive, once the fields are
    // filled: a record that works values out of what arrived does it here, so
    // that records rebuilt from a cache are worked out again.
    virtual void didFinishDecoding() {}

    PXMBaseDTO() = default;
    PXMBaseDTO(const PXMBaseDTO&) = default;
    PXMBaseDTO(PXMBaseDTO&&) = default;
    PXMBaseDTO& operator=(const PXMBaseDTO&) = default;
    PXMBaseDTO& operator=(PXMBaseDTO&&) = default;

private:
    // JSON text parsed, or null for text that is no JSON.
    static nlohmann::ordered_json parse(std::string_view text);
    void decodeWithCoder(const nlohmann::ordered_json& archive);
};
