/*
 * Pairs the withdrawal account's fields with their keys, settles which id the record carries and
 * gives the gender as display text. The dates and numbers among the texts are not checked here.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"

#include "Business/Other/Quel/DTO/PXMIdFieldKey.h"
#include "Info/BundleEx.h"

// The stored code stays untouched and only the returned word is localised. An absent gender
// matches neither code and gives "", as does "male" in lower case.
std::string PXMCashOutInfoDTO::u_localizedGenterString() const {
    if (gender == kGenderMale) return BundleEx::localized("WithDraw_Auth_Other_Gender_Meal");
    if (gender == kGenderFemale) return BundleEx::localized("WithDraw_Auth_Other_Gender_Femal");
    return "";
}

void PXMCashOutInfoDTO::describeFields(Fields& fields) {
    fields("address", address);
    fields("accountType", accountType);
    fields("accountTypeDesc", accountTypeDesc);
    fields("postcode", postcode);
    fields("birthdayDate", birthdayDate);
    fields("cardBank", cardBank);
    fields("cardNumber", cardNumber);
    fields("city", city);
    fields("email", email);
    fields("state", state);
    fields("expireDate", expireDate);
    fields("firstname", firstname);
    fields("fundSource", fundSource);
    fields("gender", gender);
    fields("idField", idField);
    fields("idNumber", idNumber);
    fields("cpf", cpf);
    fields("idType", idType);
    fields("issueDate", issueDate);
    fields("job", job);
    fields("lastname", lastname);
    fields("nationality", nationality);
    fields("phone", phone);
    fields("purpose", purpose);
    fields("locationId", locationId);
    fields("bankId", bankId);
    fields("branchName", branchName);
    fields("branchCode", branchCode);
    fields("middlename", middlename);
}

void PXMCashOutInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // Needs the JSON itself: idField is 0 by default, so the filled field alone cannot tell a
    // missing key from a 0 that was sent.
    readIdWhenNoIdField(json, idField);
}
