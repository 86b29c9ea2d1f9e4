/*
 * Converts records to and from JSON in three key forms: server JSON, archive and property
 * dictionary. Each public method makes a Reader or a Writer for one form and passes it to
 * describeFields(), which hands over the fields one by one; the overload chosen by the field's
 * type then converts the value. Nested records go through the same path, with a reader, a writer
 * or setWithJSON() of their own. The conversion helpers return nothing for a value they cannot
 * use, and the Reader turns that into a cleared field.
 */
#include "Business/Base/PXMBaseDTO.h"

#include "Extension/ValueText.h"
#include "core/AsciiText.h"
#include "core/JsonParsing.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;
using FieldName = PXMBaseDTO::FieldName;

// Where a field is found: under its JSON key in the server's JSON, under "_"
// and its property name in an archive, under its property name in a property
// dictionary.
enum class Form { Json, Archive, Property };

// A field declared as fields("userId", "id", userId) is found under "id" in JSON, "_userId" in an
// archive and "userId" in a property dictionary.
std::string keyOf(FieldName name, Form form) {
    if (form == Form::Archive) return "_" + std::string(name.property);
    if (form == Form::Property) return std::string(name.property);
    return std::string(name.jsonKey);
}

// A property dictionary holds records as their JSON objects.
Form formInside(Form form) { return form == Form::Property ? Form::Json : form; }

// The number must fill the whole trimmed text, so "12abc" gives nothing. from_chars takes no
// leading plus sign, hence its removal, but it does accept "inf" and "nan", which the finite test
// turns away.
std::optional<double> realInText(std::string_view text) {
    text = core::asciiTrimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The largest int64_t has no exact double, so the upper test compares with 2^63 itself and
// includes it; -2^63 is exact and may pass. Casting a double outside the range would be undefined
// behaviour. Within it the fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
int64_t clampedInteger(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// Null, arrays and objects give nothing.
std::optional<std::string> textFrom(const Json& value) {
    if (value.is_string() || value.is_number() || value.is_boolean()) return ValueText(value).text();
    return std::nullopt;
}

std::optional<int64_t> integerFrom(const Json& value) {
    // Must come before the is_number_integer() test, which is true for unsigned numbers as well;
    // there 9223372036854775808 would not fit int64_t, while here it becomes the maximum.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > uint64_t(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
        return int64_t(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return clampedInteger(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return std::nullopt;

    // Whole digits are tried first because a double is exact only up to 2^53: "9007199254740993"
    // would lose its last digit on the way through one. "12.7" stops at the point, fails the
    // whole-text test and comes out of the fallback as 12.
    std::string_view text = core::asciiTrimmed(value.get_ref<const std::string&>());
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return whole;
    // Too long for 64 bits, or written with a fraction or an exponent.
    if (const auto real = realInText(text)) return clampedInteger(*real);
    return std::nullopt;
}

std::optional<double> realFrom(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) return realInText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> booleanFrom(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (!value.is_string()) return std::nullopt;
    std::string text(core::asciiTrimmed(value.get_ref<const std::string&>()));
    // tolower() is undefined for negative values other than EOF, so bytes above 127 are made
    // unsigned first.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "yes") return true;
    if (text == "false" || text == "no") return false;
    // Texts holding a number follow the rule for numbers: "0" is false, "2" is true, and "maybe"
    // gives nothing.
    if (const auto real = realInText(text)) return *real != 0;
    return std::nullopt;
}

// Fills fields from a JSON object or an archive.
class Reader final : public PXMBaseDTO::Fields {
public:
    Reader(const Json& object, Form form) : object_(object), form_(form) {}

    // find() returns a null pointer just for a missing key. A JSON null is found, converts to
    // nothing and so overwrites the old text with "".
    void visit(FieldName name, std::string& value) override {
        if (const Json* found = find(name)) value = textFrom(*found).value_or("");
    }
    void visit(FieldName name, std::optional<std::string>& value) override {
        if (const Json* found = find(name)) value = textFrom(*found);
    }
    void visit(FieldName name, int64_t& value) override {
        if (const Json* found = findPlain(name)) value = integerFrom(*found).value_or(0);
    }
    void visit(FieldName name, std::optional<int64_t>& value) override {
        if (const Json* found = find(name)) value = integerFrom(*found);
    }
    void visit(FieldName name, bool& value) override {
        if (const Json* found = findPlain(name)) value = booleanFrom(*found).value_or(false);
    }
    void visit(FieldName name, std::optional<bool>& value) override {
        if (const Json* found = find(name)) value = booleanFrom(*found);
    }
    void visit(FieldName name, double& value) override {
        if (const Json* found = findPlain(name)) value = realFrom(*found).value_or(0.0);
    }
    void visit(FieldName name, std::optional<double>& value) override {
        if (const Json* found = find(name)) value = realFrom(*found);
    }
    void visit(FieldName name, std::vector<std::string>& value) override {
        const Json* found = find(name);
        if (!found) return;
        // Cleared before the array test, so that null or a value of another kind empties the list.
        // From ["a", null, {}] only "a" is kept.
        value.clear();
        if (!found->is_array()) return;
        for (const auto& element : *found) {
            if (auto text = textFrom(element)) value.push_back(std::move(*text));
        }
    }
    void visit(FieldName name, Json& value) override {
        if (const Json* found = find(name)) value = *found;
    }

protected:
    void visitRecord(FieldName name, const PXMBaseDTO::RecordsAccess& record) override {
        const Json* found = find(name);
        if (!found) return;
        // Clearing first means add() supplies a fresh record: keys missing from the nested object
        // give initial values, not those of the record held before.
        record.clear();
        if (found->is_object()) fill(record.add(), *found);
    }
    void visitRecordList(FieldName name, const PXMBaseDTO::RecordsAccess& list) override {
        const Json* found = find(name);
        if (!found) return;
        list.clear();
        if (!found->is_array()) return;
        for (const auto& element : *found) {
            if (element.is_object()) fill(list.add(), element);
        }
    }

private:
    const Json* find(FieldName name) const {
        const auto found = object_.find(keyOf(name, form_));
        return found == object_.end() ? nullptr : &*found;
    }
    // Plain numbers and flags are no objects, so a property dictionary never sets them.
    const Json* findPlain(FieldName name) const { return form_ == Form::Property ? nullptr : find(name); }
    void fill(PXMBaseDTO& record, const Json& object) const {
        const Form inside = formInside(form_);
        // A nested record read from JSON is read as a record of its own, hooks included.
        if (inside == Form::Json) {
            // Goes through the public entry point, so a nested record that has nested records of
            // its own repeats this step at each level.
            record.setWithJSON(object);
            return;
        }
        Reader reader(object, inside);
        record.describeFields(reader);
    }

    // Held by reference: the JSON must outlive the reader, which is why readers are locals used
    // within one call.
    const Json& object_;
    Form form_;
};

// Writes fields into a JSON object or an archive; absent fields are left out.
class Writer final : public PXMBaseDTO::Fields {
public:
    explicit Writer(Form form) : form_(form) {}

    // Moves the result out, so it is the last call on a writer.
    Json take() { return std::move(object_); }

    void visit(FieldName name, std::string& value) override { put(name, value); }
    void visit(FieldName name, std::optional<std::string>& value) override { putOptional(name, value); }
    void visit(FieldName name, int64_t& value) override { putPlain(name, value); }
    void visit(FieldName name, std::optional<int64_t>& value) override { putOptional(name, value); }
    void visit(FieldName name, bool& value) override { putPlain(name, value); }
    void visit(FieldName name, std::optional<bool>& value) override { putOptional(name, value); }
    void visit(FieldName name, double& value) override { putPlain(name, value); }
    void visit(FieldName name, std::optional<double>& value) override { putOptional(name, value); }
    void visit(FieldName name, std::vector<std::string>& value) override { put(name, value); }
    void visit(FieldName name, Json& value) override {
        // A kept JSON value has no optional around it; null stands for absent here.
        if (!value.is_null()) {
            put(name, value);
        } else {
            putAbsent(name);
        }
    }

protected:
    void visitRecord(FieldName name, const PXMBaseDTO::RecordsAccess& record) override {
        if (record.count() == 1) {
            put(name, write(record.at(0)));
        } else {
            putAbsent(name);
        }
    }
    void visitRecordList(FieldName name, const PXMBaseDTO::RecordsAccess& list) override {
        // An empty list is still written, as [], so that reading it back empties the field,
        // whereas a missing key would leave it as it was.
        Json array = Json::array();
        for (std::size_t i = 0; i < list.count(); ++i) array.push_back(write(list.at(i)));
        put(name, std::move(array));
    }

private:
    // ordered_json keeps insertion order, so the keys come out in the order in which
    // describeFields() names the fields.
    void put(FieldName name, Json value) { object_[keyOf(name, form_)] = std::move(value); }
    template <class Value>
    void putOptional(FieldName name, const std::optional<Value>& value) {
        if (value) {
            put(name, *value);
        } else {
            putAbsent(name);
        }
    }
    // Plain numbers and flags are no objects, so a property dictionary leaves them out.
    template <class Value>
    void putPlain(FieldName name, Value value) {
        if (form_ != Form::Property) put(name, value);
    }
    // A property dictionary shows an absent value as an empty text; the other
    // forms leave it out.
    void putAbsent(FieldName name) {
        if (form_ == Form::Property) put(name, "");
    }
    // Each nested record gets its own writer, because keys are put straight into that writer's
    // object_.
    Json write(PXMBaseDTO& record) const {
        Writer writer(formInside(form_));
        record.describeFields(writer);
        return writer.take();
    }

    Form form_;
    Json object_ = Json::object();
};

}  // namespace

bool PXMBaseDTO::setWithJSON(const Json& json) {
    if (!json.is_object()) return false;
    // The fields are filled before the two hooks run, so both can use them; the first also
    // receives the raw JSON, for values that no field describes.
    Reader reader(json, Form::Json);
    describeFields(reader);
    modelCustomTransformFromDictionary(json);
    didFinishDecoding();
    return true;
}

Json PXMBaseDTO::toJSONObject() const {
    Writer writer(Form::Json);
    // Writing only reads the fields; describeFields() is shared with the readers.
    const_cast<PXMBaseDTO*>(this)->describeFields(writer);
    return writer.take();
}

// dump() without arguments gives compact text on one line and throws if a string holds invalid
// UTF-8.
std::string PXMBaseDTO::toJSONString() const { return toJSONObject().dump(); }

Json PXMBaseDTO::propertyDictionary() const {
    Writer writer(Form::Property);
    const_cast<PXMBaseDTO*>(this)->describeFields(writer);
    return writer.take();
}

bool PXMBaseDTO::setWithPropertyDictionary(const Json& dictionary) {
    if (!dictionary.is_object()) return false;
    // Neither hook of this record runs on this path, but records nested in the dictionary are read
    // by setWithJSON() and run theirs.
    Reader reader(dictionary, Form::Property);
    describeFields(reader);
    return true;
}

Json PXMBaseDTO::encodeWithCoder() const {
    Writer writer(Form::Archive);
    const_cast<PXMBaseDTO*>(this)->describeFields(writer);
    return writer.take();
}

void PXMBaseDTO::decodeWithCoder(const Json& archive) {
    // Anything but an object leaves the record as it was and skips didFinishDecoding(), so
    // initWithCoder() then returns a record with its initial values.
    if (!archive.is_object()) return;
    Reader reader(archive, Form::Archive);
    describeFields(reader);
    didFinishDecoding();
}

Json PXMBaseDTO::parse(std::string_view text) {
    // Null is no object, so setWithJSON() refuses it and modelWithJSONString() gives nothing for
    // unreadable text.
    return core::parseOrderedJson(text).value_or(Json());
}
