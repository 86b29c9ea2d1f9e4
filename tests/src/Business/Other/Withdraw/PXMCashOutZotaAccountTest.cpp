/*
 * Checks how the region decides the fields of a gateway bank account, both when it is entered and
 * when it is shown. The first test follows a filled form through submitStatus, bankCardFor and
 * zotaBankCardParms, so what the form requires and what is sent are checked side by side for one
 * region. The second lists the summary rows of a saved account under the region of each case.
 * Japan and India have fields of their own; GB is the case with just the common ones.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "support/ScopedRegion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Entry = PXMCashOutZotaBankCardVC::Entry;

// Fills the fields of all regions at once, so a requirement or key that shows up comes from the
// region's rules and not from what happened to be filled in.
Entry zotaAccountFull() {
    return Entry{"Sam Sample", "Sakura Bank", "1234567", "483611", "サム", "Ordinary", "Ginza", "HDFC0001234"};
}

// Json is the ordered variant, so the keys come in the order they were inserted and comparing the
// lists checks that order too.
std::vector<std::string> zotaAccountKeys(const Json& parms) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parms.items()) keys.push_back(key);
    return keys;
}

// Submit is enabled by the values the region requires, and the add or update
// sends only that region's keys; the holder's name is never sent.
TEST(PXMCashOutZotaAccountTest, TheRegionDecidesWhatIsRequiredAndWhatIsSent) {
    struct Case {
        // Labels the trace only; the two flags below are what the form functions are given.
        const char* region;
        bool japan;
        bool india;
        std::vector<std::string> required;  // the entry fields whose absence disables submit
        std::vector<std::string> keys;
    };
    const std::vector<std::string> common = {"bankId", "bankAccountNumber", "verifyCode", "verifyCodeType"};
    const Case cases[] = {
        {"JP", true, false, {"name", "bank", "accountNumber", "code", "katakana", "accountType", "branch"},
         {"bankId", "bankAccountNumber", "verifyCode", "verifyCodeType", "nameInKatakana", "bankAccountType",
          "bankBranch"}},
        {"IN", false, true, {"name", "bank", "accountNumber", "code", "ifsc"},
         {"bankId", "bankAccountNumber", "verifyCode", "verifyCodeType", "bankRoutingNumber"}},
        {"GB", false, false, {"name", "bank", "accountNumber", "code"}, common},
    };
    // Ties the names used in the case lists to the members they stand for, so the loop can blank a
    // field through its member pointer. A field added to Entry is covered only once it is listed
    // here.
    const std::vector<std::pair<std::string, std::string Entry::*>> fields = {
        {"name", &Entry::name},         {"bank", &Entry::bank},         {"accountNumber", &Entry::accountNumber},
        {"code", &Entry::code},         {"katakana", &Entry::katakana}, {"accountType", &Entry::accountType},
        {"branch", &Entry::branch},     {"ifsc", &Entry::ifsc}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.region);
        EXPECT_TRUE(PXMCashOutZotaBankCardVC::submitStatus(zotaAccountFull(), test.japan, test.india));
        for (const auto& [name, field] : fields) {
            // Starts from the full form each time, so exactly one field is empty. For India an
            // empty branch must leave submit enabled, while an empty ifsc must disable it.
            Entry missing = zotaAccountFull();
            missing.*field = "";
            const bool required = std::find(test.required.begin(), test.required.end(), name) != test.required.end();
            EXPECT_EQ(PXMCashOutZotaBankCardVC::submitStatus(missing, test.japan, test.india), !required) << name;
        }
        // The status looks for emptiness and does not trim, so a single space in the account
        // number passes.
        Entry blank = zotaAccountFull();
        blank.accountNumber = " ";
        EXPECT_TRUE(PXMCashOutZotaBankCardVC::submitStatus(blank, test.japan, test.india)) << "one blank counts";

        // The bank id and the account type's code are passed beside the entry, which holds their
        // display texts, "Sakura Bank" and "Ordinary". The flags drop what the region does not
        // use: for GB the filled katakana, type, branch and ifsc must not reach the parameters.
        const auto card = PXMCashOutZotaBankCardVC::bankCardFor(zotaAccountFull(), "7001", std::string("1"),
                                                                test.japan, test.india);
        const auto parms = PXMCashOutNetwork::zotaBankCardParms(card);
        ASSERT_TRUE(parms);
        EXPECT_EQ(zotaAccountKeys(*parms), test.keys);
        EXPECT_EQ((*parms)["bankId"], "7001");
        EXPECT_EQ((*parms)["verifyCodeType"], "EMAIL");
        if (test.japan) EXPECT_EQ((*parms)["bankAccountType"], "1") << "the type's code, not its text";
    }
}

TEST(PXMCashOutZotaAccountTest, TheSummaryShowsTheRowsOfTheRegion) {
    PXMCashOutZotaInfoDTO account;
    account.name = "Sam Sample";
    account.nameInKatakana = "サム";
    account.bankAccountTypeDesc = "Ordinary";
    account.bankName = "Sakura Bank";
    account.bankBranch = "Ginza";
    account.bankAccountNumber = "0620001234567";
    account.bankRoutingNumber = "HDFC0001234";
    // An empty katakana name has to remove the whole row, not leave a title without a value.
    PXMCashOutZotaInfoDTO noKatakana = account;
    noKatakana.nameInKatakana = "";
    struct Case {
        const char* region;
        PXMCashOutZotaInfoDTO account;
        std::vector<std::string> titles;
    };
    // The account has all its values in each region, so for GB the branch and routing number are
    // present and still get no row. The account type and katakana rows belong to JP, the routing
    // number row to IN. The order of the rows is checked as well.
    const Case cases[] = {
        {"JP", account,
         {"Open_Data_RealName", "Withdrawal_Zota_Katakana", "Withdrawal_Bank_Account_Type_Title",
          "WithDraw_Auth_Basic_BankName", "WithDraw_Auth_Basic_BranchName", "WithDraw_Bank_Card_Number"}},
        {"JP", noKatakana,
         {"Open_Data_RealName", "Withdrawal_Bank_Account_Type_Title", "WithDraw_Auth_Basic_BankName",
          "WithDraw_Auth_Basic_BranchName", "WithDraw_Bank_Card_Number"}},
        {"IN", account,
         {"Open_Data_RealName", "WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number",
          "WithDraw_Auth_Basic_IFSCCode"}},
        {"GB", account, {"Open_Data_RealName", "WithDraw_Auth_Basic_BankName", "WithDraw_Bank_Card_Number"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.region);
        // rowsFor takes no region argument, so the region must be in force before the call and
        // this object has to live until it is done.
        const ScopedRegion region(test.region);
        const auto rows = PXMCashOutZotaInfoVC::rowsFor(test.account);
        std::vector<std::string> titles;
        for (const auto& row : rows) titles.push_back(row.titleKey);
        EXPECT_EQ(titles, test.titles);
        const auto number = std::find_if(rows.begin(), rows.end(),
                                         [](const auto& row) { return row.titleKey == "WithDraw_Bank_Card_Number"; });
        // Without such a row the iterator would be the end of the list, which must not be read.
        ASSERT_NE(number, rows.end());
        EXPECT_EQ(number->value, "0620001234567") << "the summary shows the number in full";
    }
}

}  // namespace
