/*
 * Checks firstFailure, which tests an account's fields in a fixed order and reports only the first
 * failure, or nothing when all pass. A failure carries its place in the order, the row to scroll
 * to, the mark and, for some checks, the row whose hint is concerned. Each case starts from a
 * complete account, changes it and names a region and the state of the code row. Cases that spoil
 * two fields fix the order of the checks; others show which region asks for a field.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputCheck.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Check = PXMCashOutAuthInputCheck;
using Mark = Check::Mark;
using Region = PXMCashOutAuthRegion;
using RowType = PXMCashOutAuthInputRowType;

// An account that passes every check in every region.
PXMCashOutInfoDTO authCheckComplete() {
    // The middle name is left unset on purpose: it is optional, and the complete account has to
    // pass without it.
    PXMCashOutInfoDTO info;
    info.cpf = "12345678909";
    // The space inside the name is accepted, whereas a digit, as in "Ana2", fails as check 4.
    info.firstname = "Ana Maria";
    info.lastname = "Silva";
    info.issueDate = "2020-01-02";
    info.expireDate = "2030-01-02";
    info.cardBank = "Harbour Savings Bank";
    info.cardNumber = "062000123456789";
    // Region and number are joined by a hyphen. A text that ends at the hyphen, such as "55-",
    // counts as a missing phone and fails as check 11.
    info.phone = "55-11987654321";
    // Letters, a space and a digit pass for Japan; a hyphen in place of the space fails as check
    // 13.
    info.branchName = "Shibuya 2";
    info.branchCode = "0001";
    info.accountType = "CHECKING";
    info.email = "ana@example.test";
    // Written without the accent, because "São Paulo" fails as check 18.
    info.city = "Sao Paulo";
    // Digits, comma, hyphen and full stop are all accepted in an address; Cyrillic letters fail as
    // check 20.
    info.address = "Rua Augusta, 1500 - Apt. 12";
    info.birthdayDate = "1990-05-01";
    info.state = "NSW";
    info.postcode = "2000";
    return info;
}

// The row has been shown and something was typed. An absent text differs from an empty one: absent
// fails as check 25, while empty passes because the user did type and then erased it.
const Check::CodeRow kAuthCheckTyped{true, "123456"};

// The first failing check, by region and field values: the row scrolled to
// and what turns red.
TEST(PXMCashOutAuthInputCheckTest, TheFirstFailingCheckNamesItsRowAndMarks) {
    struct Case {
        const char* name;
        Region region;
        // Spoils the complete account in place. Fields are either reset or set to empty text, and
        // a required field has to fail in both forms.
        std::function<void(PXMCashOutInfoDTO&)> change;
        Check::CodeRow code;
        // No value means that every check passed. The number in a failure is its place in the
        // order, so the lower one wins: with both dates missing the result is 7, not 8, and with
        // state and postcode both empty it is 22, not 23.
        std::optional<Check::Failure> expected;
    };
    // Returns an optional so that a failure can stand in the same column as nullopt. The hint row
    // defaults to none, as with a missing name or bank, where only the field itself is marked.
    const auto fail = [](int order, RowType row, Mark mark, std::optional<RowType> hint = std::nullopt) {
        return std::optional<Check::Failure>(Check::Failure{order, row, mark, hint});
    };
    const RowType names = RowType::PXMCashOutAuthInputRowTypeName;
    // Wrong characters in the first or last name scroll to the names row but give this row as the
    // hint, so row and hint differ in checks 4 and 5. A missing name gives no hint at all.
    const RowType middle = RowType::PXMCashOutAuthInputRowTypeMiddleName;
    // The region decides which checks run: an absent CPF matters in Brazil but not elsewhere here,
    // India skips both dates, and a missing branch name fails in Japan yet passes for the other
    // region. Argentina wants an account type but no bank code. A code row that was never shown
    // fails as check 24 with no row to scroll to, so that failure is written out instead of using
    // the helper.
    const Case cases[] = {
        {"all filled", Region::brazil, [](auto&) {}, kAuthCheckTyped, std::nullopt},
        {"an empty CPF comes before the names", Region::brazil,
         [](auto& i) { i.cpf = ""; i.firstname.reset(); }, kAuthCheckTyped,
         fail(1, RowType::PXMCashOutAuthInputRowTypeCPF, Mark::field)},
        {"no CPF outside Brazil", Region::other, [](auto& i) { i.cpf.reset(); }, kAuthCheckTyped, std::nullopt},
        {"first name missing", Region::other, [](auto& i) { i.firstname.reset(); }, kAuthCheckTyped,
         fail(2, names, Mark::firstName)},
        {"last name empty", Region::other, [](auto& i) { i.lastname = ""; }, kAuthCheckTyped,
         fail(3, names, Mark::lastName)},
        {"a digit in the first name", Region::other, [](auto& i) { i.firstname = "Ana2"; }, kAuthCheckTyped,
         fail(4, names, Mark::firstName, middle)},
        {"an accent in the last name", Region::other, [](auto& i) { i.lastname = "Simões"; }, kAuthCheckTyped,
         fail(5, names, Mark::lastName, middle)},
        {"a non-Latin last name", Region::other, [](auto& i) { i.lastname = "山田"; }, kAuthCheckTyped,
         fail(5, names, Mark::lastName, middle)},
        {"an empty middle name passes", Region::other, [](auto& i) { i.middlename = ""; }, kAuthCheckTyped,
         std::nullopt},
        {"a digit in the middle name", Region::other, [](auto& i) { i.middlename = "J2"; }, kAuthCheckTyped,
         fail(6, middle, Mark::field, middle)},
        {"an empty issue date before the expiry date", Region::japan,
         [](auto& i) { i.issueDate.reset(); i.expireDate.reset(); }, kAuthCheckTyped,
         fail(7, RowType::PXMCashOutAuthInputRowTypeIDDates, Mark::issueDate)},
        {"an empty expiry date", Region::other, [](auto& i) { i.expireDate = ""; }, kAuthCheckTyped,
         fail(8, RowType::PXMCashOutAuthInputRowTypeIDDates, Mark::expireDate)},
        {"India checks no date", Region::india, [](auto& i) { i.issueDate.reset(); i.expireDate.reset(); },
         kAuthCheckTyped, std::nullopt},
        {"no bank", Region::other, [](auto& i) { i.cardBank.reset(); }, kAuthCheckTyped,
         fail(9, RowType::PXMCashOutAuthInputRowTypeBank, Mark::field)},
        {"no account number", Region::other, [](auto& i) { i.cardNumber = ""; }, kAuthCheckTyped,
         fail(10, RowType::PXMCashOutAuthInputRowTypeAccountNumber, Mark::field)},
        {"a phone of only its region", Region::other, [](auto& i) { i.phone = "55-"; }, kAuthCheckTyped,
         fail(11, RowType::PXMCashOutAuthInputRowTypePhone, Mark::phone)},
        {"no phone", Region::other, [](auto& i) { i.phone.reset(); }, kAuthCheckTyped,
         fail(11, RowType::PXMCashOutAuthInputRowTypePhone, Mark::phone)},
        {"Japan needs the branch", Region::japan, [](auto& i) { i.branchName = ""; }, kAuthCheckTyped,
         fail(12, RowType::PXMCashOutAuthInputRowTypeBranchName, Mark::field,
              RowType::PXMCashOutAuthInputRowTypeBranchName)},
        {"punctuation in a Japanese branch", Region::japan, [](auto& i) { i.branchName = "Shibuya-2"; },
         kAuthCheckTyped,
         fail(13, RowType::PXMCashOutAuthInputRowTypeBranchName, Mark::field,
              RowType::PXMCashOutAuthInputRowTypeBranchName)},
        {"no branch anywhere else", Region::other, [](auto& i) { i.branchName.reset(); }, kAuthCheckTyped,
         std::nullopt},
        {"a European SWIFT code", Region::europe, [](auto& i) { i.branchCode = ""; }, kAuthCheckTyped,
         fail(14, RowType::PXMCashOutAuthInputRowTypeBranchCode, Mark::field)},
        {"no bank code in Argentina", Region::argentina, [](auto& i) { i.branchCode.reset(); }, kAuthCheckTyped,
         std::nullopt},
        {"an account type in Argentina", Region::argentina, [](auto& i) { i.accountType.reset(); }, kAuthCheckTyped,
         fail(15, RowType::PXMCashOutAuthInputRowTypeAccountType, Mark::field)},
        {"no e-mail", Region::other, [](auto& i) { i.email = ""; }, kAuthCheckTyped,
         fail(16, RowType::PXMCashOutAuthInputRowTypeEmail, Mark::field)},
        {"a city with non-ASCII letters", Region::other, [](auto& i) { i.city = "São Paulo"; }, kAuthCheckTyped,
         fail(18, RowType::PXMCashOutAuthInputRowTypeCity, Mark::field, RowType::PXMCashOutAuthInputRowTypeCity)},
        {"an empty address", Region::other, [](auto& i) { i.address = ""; }, kAuthCheckTyped,
         fail(19, RowType::PXMCashOutAuthInputRowTypeAddress, Mark::field,
              RowType::PXMCashOutAuthInputRowTypeAddress)},
        {"a pasted address in Cyrillic", Region::other, [](auto& i) { i.address = "ул. Тверская 1"; },
         kAuthCheckTyped,
         fail(20, RowType::PXMCashOutAuthInputRowTypeAddress, Mark::field,
              RowType::PXMCashOutAuthInputRowTypeAddress)},
        {"Australia's state comes after the birthday", Region::australia,
         [](auto& i) { i.birthdayDate.reset(); i.state.reset(); }, kAuthCheckTyped,
         fail(21, RowType::PXMCashOutAuthInputRowTypeBirthday, Mark::field)},
        {"Australia's state", Region::australia, [](auto& i) { i.state = ""; i.postcode = ""; }, kAuthCheckTyped,
         fail(22, RowType::PXMCashOutAuthInputRowTypeState, Mark::field)},
        {"Australia's postcode last", Region::australia, [](auto& i) { i.postcode.reset(); }, kAuthCheckTyped,
         fail(23, RowType::PXMCashOutAuthInputRowTypePostcode, Mark::field)},
        {"the code row never shown", Region::other, [](auto&) {}, Check::CodeRow{false, std::nullopt},
         Check::Failure{24, std::nullopt, Mark::none, std::nullopt}},
        {"nothing typed as code", Region::other, [](auto&) {}, Check::CodeRow{true, std::nullopt},
         fail(25, RowType::PXMCashOutAuthInputRowTypeCode, Mark::code)},
        {"a code typed and erased is the server's to judge", Region::other, [](auto&) {}, Check::CodeRow{true, ""},
         std::nullopt},
    };
    for (const Case& test : cases) {
        // Built anew for each case, since the change edits it and a spoiled field must not reach
        // the next one.
        PXMCashOutInfoDTO info = authCheckComplete();
        test.change(info);
        // The whole optional is compared, so a case that expects nothing fails as soon as any
        // check reports something.
        EXPECT_EQ(Check::firstFailure(info, test.region, test.code), test.expected) << test.name;
    }
}

}  // namespace
