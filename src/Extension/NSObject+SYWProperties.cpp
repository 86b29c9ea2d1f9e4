#include "Extension/NSObject+SYWProperties.h"

#include "Business/Base/PXMBaseDTO.h"
#include "core/RunLoop.h"

#include <cctype>

namespace {

using Json = nlohmann::ordered_json;

// Collects the property names of a record's fields, touching no value.
class PropertyNameCollector final : public PXMBaseDTO::Fields {
public:
    std::vector<std::string> take() { return std::move(names_); }

    void visit(PXMBaseDTO::FieldName name, std::string&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, std::optional<std::string>&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, int64_t&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, std::optional<int64_t>&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, bool&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, std::optional<bool>&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, double&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, std::optional<double>&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, std::vector<std::string>&) override { add(name); }
    void visit(PXMBaseDTO::FieldName name, Json&) override { add(name); }

protected:
    void visitRecord(PXMBaseDTO::FieldName name, const PXMBaseDTO::RecordsAccess&) override { add(name); }
    void visitRecordList(PXMBaseDTO::FieldName name, const PXMBaseDTO::RecordsAccess&) override { add(name); }

private:
    void add(PXMBaseDTO::FieldName name) { names_.emplace_back(name.property); }

    std::vector<std::string> names_;
};

}  // namespace

std::vector<std::string> propertyNames(const PXMBaseDTO& record) {
    PropertyNameCollector collector;
    // Collecting names only reads the field list; describeFields() is shared with the readers.
    const_cast<PXMBaseDTO&>(record).describeFields(collector);
    return collector.take();
}

Json propertiesAndValuesDictionary(const PXMBaseDTO& object, const std::vector<std::string>& names) {
    const Json all = object.propertyDictionary();
    Json picked = Json::object();
    for (const std::string& name : names) {
        const auto found = all.find(name);
        if (found != all.end()) picked[name] = *found;
    }
    return picked;
}

Json zt_dataDictionary(const PXMBaseDTO& record) {
    return propertiesAndValuesDictionary(record, propertyNames(record));
}

std::string getSetterSelWithAttibuteName(std::string_view name) {
    std::string setter = "set";
    setter += name;
    if (!name.empty()) setter[3] = char(std::toupper(static_cast<unsigned char>(name.front())));
    setter += ':';
    return setter;
}

void setAttributes(const Json& dictionary, const std::shared_ptr<PXMBaseDTO>& object) {
    if (!object) return;
    if (core::RunLoop::main().isMainThread()) {
        object->setWithPropertyDictionary(dictionary);
        return;
    }
    core::dispatchMain([dictionary, object] { object->setWithPropertyDictionary(dictionary); });
}

void zt_setDataDictionary(const std::shared_ptr<PXMBaseDTO>& record, const Json& dictionary) {
    setAttributes(dictionary, record);
}
