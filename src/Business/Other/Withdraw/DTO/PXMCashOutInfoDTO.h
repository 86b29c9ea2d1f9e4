#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The user's own withdrawal account, which the "EPAY" channels pay into:
// who holds it, how to reach the holder and where the money goes. Forms
// edit one record in place and the add or update request reads it; which
// fields a region uses is the form's and the summary's business.
struct PXMCashOutInfoDTO : PXMBaseDTO {
    static constexpr const char* kGenderMale = "MALE";
    static constexpr const char* kGenderFemale = "FEMALE";

    std::optional<std::string> address;
    std::optional<std::string> accountType;
    std::optional<std::string> accountTypeDesc;
    std::optional<std::string> postcode;
    std::optional<std::string> birthdayDate;  // "yyyy-MM-dd"
    std::optional<std::string> cardBank;
    std::optional<std::string> cardNumber;
    std::optional<std::string> city;
    std::optional<std::string> email;
    std::optional<std::string> state;
    std::optional<std::string> expireDate;  // "yyyy-MM-dd"
    std::optional<std::string> firstname;
    std::optional<std::string> fundSource;
    std::optional<std::string> gender;  // "MALE" or "FEMALE"
    int64_t idField = 0;                // "idField", or "id" without it
    std::optional<std::string> idNumber;
    std::optional<std::string> cpf;
    std::optional<std::string> idType;
    std::optional<std::string> issueDate;  // "yyyy-MM-dd"
    std::optional<std::string> job;
    std::optional<std::string> lastname;
    std::optional<std::string> nationality;
    std::optional<std::string> phone;
    std::optional<std::string> purpose;
    std::optional<std::string> locationId;
    std::optional<std::string> bankId;
    std::optional<std::string> branchName;
    std::optional<std::string> branchCode;
    std::optional<std::string> middlename;

    // The gender as display text: the localised male or female word for
    // exactly "MALE" or "FEMALE", "" for anything else.
    std::string u_localizedGenterString() const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
