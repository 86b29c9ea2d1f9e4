/*
 * Runs a fixed table of rules over a withdrawal record and returns the first one that fails, with
 * the row to scroll to and the field to mark. A rule is skipped when its region filter says no,
 * and its place in the table gives the failure's order number. Two checks on the verification code
 * follow once the whole table has passed. The table is built on the first call and shared by later
 * ones; nothing else is kept between calls.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputCheck.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Extension/NSString+PXMValid.h"

#include <functional>
#include <vector>

namespace {

using Region = PXMCashOutAuthRegion;
using RowType = PXMCashOutAuthInputRowType;
using Mark = PXMCashOutAuthInputCheck::Mark;
using Failure = PXMCashOutAuthInputCheck::Failure;

// These numbers are handed to isValidString as its type argument, so changing one changes which
// characters a field accepts.
constexpr long kAuthCheckLetters = 3;
constexpr long kAuthCheckLettersDigits = 4;
constexpr long kAuthCheckPrintable = 5;

// A missing value and "" count alike, while a single blank counts as filled in.
bool authCheckEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }

bool authCheckNotOfType(const std::optional<std::string>& value, long type) { return !isValidString(value, type); }

// One row of the checks' table.
struct AuthCheckRule {
    // Has to name the same regions for which the form adds the row. A rule that failed for an
    // absent row would leave the user with a row they can't fill in.
    std::function<bool(Region)> applies;
    std::function<bool(const PXMCashOutInfoDTO&)> fails;
    std::optional<RowType> row;
    Mark mark;
    // For a first or last name in the wrong form this is the middle name row, so the failing field
    // and the hint that turns red sit in two different rows.
    std::optional<RowType> hintRow;
};

bool authCheckEverywhere(Region) { return true; }

// Table order is the order in which the user is told of problems. An emptiness rule stands before
// the form rule for the same field, so a blank city is reported as rule 17 and one with wrong
// characters as rule 18. A rule added in the middle shifts the order numbers of those after it.
const std::vector<AuthCheckRule>& authCheckRules() {
    using I = const PXMCashOutInfoDTO&;
    const auto only = [](std::vector<Region> regions) {
        // The region list is captured by value because the returned filter lives on in the static
        // table, long after this call's locals are gone.
        return [regions](Region region) {
            for (Region each : regions) {
                if (each == region) return true;
            }
            return false;
        };
    };
    // Matches the form, which leaves the ID dates row out for India.
    const auto notIndia = [](Region region) { return region != Region::india; };
    const RowType names = RowType::PXMCashOutAuthInputRowTypeName;
    const RowType middle = RowType::PXMCashOutAuthInputRowTypeMiddleName;
    const RowType dates = RowType::PXMCashOutAuthInputRowTypeIDDates;
    const RowType branch = RowType::PXMCashOutAuthInputRowTypeBranchName;
    const RowType city = RowType::PXMCashOutAuthInputRowTypeCity;
    const RowType address = RowType::PXMCashOutAuthInputRowTypeAddress;
    static const std::vector<AuthCheckRule> rules = {
        {only({Region::brazil}), [](I i) { return authCheckEmpty(i.cpf); }, RowType::PXMCashOutAuthInputRowTypeCPF,
         Mark::field, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.firstname); }, names, Mark::firstName, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.lastname); }, names, Mark::lastName, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckNotOfType(i.firstname, kAuthCheckLetters); }, names,
         Mark::firstName, middle},
        {authCheckEverywhere, [](I i) { return authCheckNotOfType(i.lastname, kAuthCheckLetters); }, names,
         Mark::lastName, middle},
        {authCheckEverywhere,
         [](I i) { return !authCheckEmpty(i.middlename) && authCheckNotOfType(i.middlename, kAuthCheckLetters); },
         middle, Mark::field, middle},
        {notIndia, [](I i) { return authCheckEmpty(i.issueDate); }, dates, Mark::issueDate, std::nullopt},
        {notIndia, [](I i) { return authCheckEmpty(i.expireDate); }, dates, Mark::expireDate, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.cardBank); }, RowType::PXMCashOutAuthInputRowTypeBank,
         Mark::field, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.cardNumber); },
         RowType::PXMCashOutAuthInputRowTypeAccountNumber, Mark::field, std::nullopt},
        // A region code without a number ends with the "-" between them.
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.phone) || i.phone->back() == '-'; },
         RowType::PXMCashOutAuthInputRowTypePhone, Mark::phone, std::nullopt},
        {only({Region::japan}), [](I i) { return authCheckEmpty(i.branchName); }, branch, Mark::field, branch},
        {only({Region::japan}), [](I i) { return authCheckNotOfType(i.branchName, kAuthCheckLettersDigits); }, branch,
         Mark::field, branch},
        {only({Region::india, Region::europe, Region::australia, Region::brazil}),
         [](I i) { return authCheckEmpty(i.branchCode); }, RowType::PXMCashOutAuthInputRowTypeBranchCode, Mark::field,
         std::nullopt},
        {only({Region::brazil, Region::argentina}), [](I i) { return authCheckEmpty(i.accountType); },
         RowType::PXMCashOutAuthInputRowTypeAccountType, Mark::field, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.email); }, RowType::PXMCashOutAuthInputRowTypeEmail,
         Mark::field, std::nullopt},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.city); }, city, Mark::field, city},
        {authCheckEverywhere, [](I i) { return authCheckNotOfType(i.city, kAuthCheckPrintable); }, city, Mark::field,
         city},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.address); }, address, Mark::field, address},
        {authCheckEverywhere, [](I i) { return authCheckNotOfType(i.address, kAuthCheckPrintable); }, address,
         Mark::field, address},
        {authCheckEverywhere, [](I i) { return authCheckEmpty(i.birthdayDate); },
         RowType::PXMCashOutAuthInputRowTypeBirthday, Mark::field, std::nullopt},
        {only({Region::australia}), [](I i) { return authCheckEmpty(i.state); }, RowType::PXMCashOutAuthInputRowTypeState,
         Mark::field, std::nullopt},
        {only({Region::australia}), [](I i) { return authCheckEmpty(i.postcode); },
         RowType::PXMCashOutAuthInputRowTypePostcode, Mark::field, std::nullopt},
    };
    return rules;
}

}  // namespace

std::optional<Failure> PXMCashOutAuthInputCheck::firstFailure(const PXMCashOutInfoDTO& info,
                                                              PXMCashOutAuthRegion region, const CodeRow& codeRow) {
    const auto& rules = authCheckRules();
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const AuthCheckRule& rule = rules[index];
        // The region is tested first, so a missing CPF stops a user in Brazil but not one in
        // Japan.
        if (rule.applies(region) && rule.fails(info)) {
            // Rules skipped for the region still count: a missing first name gives order 2 in
            // Brazil and elsewhere alike. In Japan an empty branch name sits at index 11 and gives
            // order 12.
            return Failure{static_cast<int>(index) + 1, rule.row, rule.mark, rule.hintRow};
        }
    }
    // The table holds 23 rules, so an absent code row gives 24 and a missing code 25.
    const int codeOrder = static_cast<int>(rules.size()) + 1;
    // Comes before the test of the code itself, since a row that was not made has no code either
    // and would otherwise be reported as order 25.
    if (!codeRow.exists) return Failure{codeOrder, std::nullopt, Mark::none, std::nullopt};
    // A code typed and erased is "", not missing: the server judges it.
    if (!codeRow.code) return Failure{codeOrder + 1, RowType::PXMCashOutAuthInputRowTypeCode, Mark::code, std::nullopt};
    return std::nullopt;
}
