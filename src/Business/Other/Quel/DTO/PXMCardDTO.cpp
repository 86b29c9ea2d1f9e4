#include "Business/Other/Quel/DTO/PXMCardDTO.h"

#include "Business/Other/Quel/DTO/PXMIdFieldKey.h"

#include <cctype>

namespace {

constexpr std::size_t kCardNoShownDigits = 4;
constexpr const char* kCardNoMask = "****";

}  // namespace

std::string PXMCardDTO::maskedCardNo(const std::optional<std::string>& cardNo) {
    std::string digits;
    for (const char each : cardNo.value_or("")) {
        if (std::isdigit(static_cast<unsigned char>(each))) digits.push_back(each);
    }
    if (digits.size() < kCardNoShownDigits) return kCardNoMask;
    return std::string(kCardNoMask) + " " + digits.substr(digits.size() - kCardNoShownDigits);
}

void PXMCardDTO::describeFields(Fields& fields) {
    fields("idField", idField);
    fields("cardNo", cardNo);
    fields("issuingAuthority", issuingAuthority);
    fields("privacyInfo", privacyInfo);
    fields("createTime", createTime);
    fields("remark", remark);
    fields("userId", userId);
}

void PXMCardDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    readIdWhenNoIdField(json, idField);
}
