/*
 * Checks how a remittance record read from JSON turns into the name and value rows of its
 * receiving account. A table of JSON texts runs through one helper, which parses the record and
 * asks the view class for its rows. Rows are compared as a whole list, so names, values and order
 * all have to match. Labels of the fixed fields are looked up by key, which keeps the table free
 * of any one language's wording.
 */
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitReveiverInfoCL.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = PXMRemitReveiverInfoCL::Rows;

// A record that fails to parse is reported here and then gives empty rows. Without that check it
// would look just like the "all empty" case. EXPECT is used because a fatal ASSERT cannot stand in
// a function that returns a value.
Rows rowsOf(const char* json) {
    const auto record = PXMBaseDTO::modelWithJSON<PXMRemitListDTO>(nlohmann::ordered_json::parse(json));
    EXPECT_TRUE(record);
    return record ? PXMRemitReveiverInfoCL::rowsOf(*record) : Rows{};
}

TEST(PXMRemitReceivingAccountRowsTest, ServerPairsWinOverTheFixedFieldsAndRowsKeepTheirOrder) {
    const std::string name = BundleEx::localized("Receiver_AccountName");
    const std::string number = BundleEx::localized("Receiver_AccountNumber");
    const std::string bank = BundleEx::localized("Receiver_AccountBankName");
    const std::string swift = BundleEx::localized("Receiver_AccountSwiftCode");
    const std::string branch = BundleEx::localized("WithDraw_Auth_Basic_BranchName");
    struct Case {
        const char* label;
        const char* json;
        Rows rows;
    };
    // Pairs are applied in order: Bank=A, IBAN=GB33, Bank=B ends as Bank=B, IBAN=GB33, because the
    // second Bank overwrites the value in the first one's place. A later Bank with no value drops
    // the row instead.
    const Case cases[] = {
        {"no pairs: the fixed fields that hold a value",
         R"({"receiptAccountName":"Vexlin Ltd","receiptCardNo":"6222","receiptBank":"First Bank",)"
         R"("swiftCode":"FHBKGB2L","ifscCode":"","receiptBranch":"City"})",
         {{name, "Vexlin Ltd"}, {number, "6222"}, {bank, "First Bank"}, {swift, "FHBKGB2L"}, {branch, "City"}}},
        {"an empty pair list counts as none", R"({"receiptInfo":[],"receiptCardNo":"6222"})", {{number, "6222"}}},
        {"one pair, whatever the fixed fields hold",
         R"({"receiptInfo":[{"fieldName":"IBAN","fieldValue":"GB33"}],"receiptCardNo":"6222"})", {{"IBAN", "GB33"}}},
        {"a repeated name keeps its place and the later value",
         R"({"receiptInfo":[{"fieldName":"Bank","fieldValue":"A"},{"fieldName":"IBAN","fieldValue":"GB33"},)"
         R"({"fieldName":"Bank","fieldValue":"B"}]})",
         {{"Bank", "B"}, {"IBAN", "GB33"}}},
        {"a pair without a value removes its name; broken items are skipped",
         R"({"receiptInfo":[{"fieldName":"Bank","fieldValue":"A"},{"fieldName":"Bank"},"text",)"
         R"({"fieldValue":"orphan"},{"fieldName":"Holder","fieldValue":"Ada"}]})",
         {{"Holder", "Ada"}}},
        {"placeholder texts show no row",
         R"({"receiptAccountName":"null","receiptCardNo":"NSNull","receiptBank":"nil","swiftCode":"NULL",)"
         R"("receiptBranch":"Main"})",
         {{branch, "Main"}}},
        {"all empty", R"({"receiptAccountName":"","receiptCardNo":""})", {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(rowsOf(each.json), each.rows) << each.label;
    }
}

}  // namespace
