#include "Business/User/Setting/VC/PXMEditPasswordVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5PasswordChangeVC.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Field = PXMPasswordChangeFormVC::Field;
using Warning = PXMPasswordChangeFormVC::Warning;

constexpr int64_t kMinLength = 8;
constexpr int64_t kMaxLength = 24;

std::string describe(const std::optional<Warning>& warning) {
    return warning ? std::to_string(static_cast<int>(warning->field)) + " " + warning->key : "none";
}

// The login password's checks stop at the first failure, in order: the
// length within the settings' bounds, the general rule, an empty
// confirmation, a confirmation that differs.
TEST(PXMPasswordChecksTest, TheLoginPasswordChecksWarnTheFirstFailureOnItsField) {
    struct Case {
        const char* fresh;
        const char* confirmation;
        std::optional<Warning> warning;
    };
    const std::optional<Warning> lengthWarning = Warning{Field::pwdNew, "Login_Msg_PwdLength_Min"};
    const std::optional<Warning> ruleWarning = Warning{Field::pwdNew, "Register_Pwd_RuleTips"};
    const Case cases[] = {
        {"", "", lengthWarning},
        {"abc1234", "abc1234", lengthWarning},
        {"abcd1234", "abcd1234", std::nullopt},
        {"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwx", std::nullopt},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy", lengthWarning},
        {"abcd 1234", "abcd 1234", ruleWarning},
        {"abcd\\1234", "abcd\\1234", ruleWarning},
        {"abcd`1234", "abcd`1234", ruleWarning},
        {"abcdé1234", "abcdé1234", ruleWarning},
        {"abcd#1234", "abcd#1234", std::nullopt},
        {"abcd1234", "", Warning{Field::confirm, "Login_Msg_Pwd_Null"}},
        {"abcd1234", "ABCD1234", Warning{Field::confirm, "Pwd_Msg_NotSame"}},
        {"abcd1234", "abcd12345", Warning{Field::confirm, "Pwd_Msg_NotSame"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(PXMEditPasswordVC::checkPasswords(c.fresh, c.confirmation, kMinLength, kMaxLength)),
                  describe(c.warning))
            << c.fresh << " / " << c.confirmation;
    }
    // The bounds are the settings', not fixed ones.
    EXPECT_EQ(describe(PXMEditPasswordVC::checkPasswords("abcd1234", "abcd1234", 10, 24)), describe(lengthWarning));
    EXPECT_EQ(describe(PXMEditPasswordVC::checkPasswords("abcd123456", "abcd123456", 6, 9)), describe(lengthWarning));
}

// 8 to 16 characters with at least two of four classes; characters of no
// class (a space, the backslash, other scripts) are allowed but count for none.
TEST(PXMPasswordChecksTest, TheTradingPasswordRuleNeedsTwoClassesInEightToSixteen) {
    struct Case {
        const char* password;
        bool valid;
    };
    const Case cases[] = {
        {"abcdefgh", false},
        {"abcdEFGH", true},
        {"12345678", false},
        {"abcdefg1", true},
        {"abcdef1", false},
        {"abcdefgh\\", false},
        {"abcdef\\\\", false},
        {"abcd efG", true},
        {"ABCDEFG!", true},
        {"!@#$%^&*", false},
        {"abcd1234abcd1234", true},
        {"aB1!aB1!aB1!aB1!x", false},
        {"日本語日本語12", false},
        {"日本語日本語1a", true},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PXMMetaTrader5PasswordChangeVC::p_checkIsVaildPwdFormat(c.password), c.valid) << c.password;
    }
}

// The trading password's checks: the old one's shortest length first, then
// the rule, the empty and the differing confirmation.
TEST(PXMPasswordChecksTest, TheTradingPasswordChecksLookAtTheOldPasswordFirst) {
    struct Case {
        const char* origin;
        const char* fresh;
        const char* confirmation;
        std::optional<Warning> warning;
    };
    const Case cases[] = {
        {"Live#10", "bad", "", Warning{Field::origin, "Login_Msg_PwdLength_Min"}},
        {"Live#100", "abcdefgh", "abcdefgh", Warning{Field::pwdNew, "MT5_pwd_format_error"}},
        {"Live#100", "abcdEFGH", "", Warning{Field::confirm, "Login_Msg_Pwd_Null"}},
        {"Live#100", "abcdEFGH", "abcdefgh", Warning{Field::confirm, "Pwd_Msg_NotSame"}},
        {"Live#100", "abcdEFGH", "abcdEFGH", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(PXMMetaTrader5PasswordChangeVC::checkPasswords(c.origin, c.fresh, c.confirmation, kMinLength)),
                  describe(c.warning))
            << c.origin << " / " << c.fresh << " / " << c.confirmation;
    }
}

}  // namespace
