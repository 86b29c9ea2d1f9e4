#pragma once

#include <functional>
#include <optional>
#include <string>

class AppDelegate;

// Developer builds only: VEXLIN_DEV_SIGN_IN=account:password in the
// environment signs that account in when the services start, through the
// same sign-in request as the sign-in screen, so that screens of a signed-in
// user can be looked at and screenshot without typing. An account with "@"
// is an e-mail address, any other a region-joined phone number
// ("44-7700900123"). Nothing is sent while someone is already signed in. The
// password is never logged.
class PXMDeveloperSignIn {
public:
    static constexpr const char* kEnvironmentName = "VEXLIN_DEV_SIGN_IN";

    struct Account {
        std::string mobile;
        std::string email;
        std::string password;
        bool operator==(const Account&) const = default;
    };

    PXMDeveloperSignIn() = delete;

    // The account of a value "account:password" (split at the first ":");
    // none for no value, no ":" or an empty account.
    static std::optional<Account> accountFrom(const char* value);
    // Sends the sign-in of the environment's account, when there is one.
    static void signInFromEnvironment();
    // Has the application's services send it when they start.
    static void installOn(AppDelegate& appDelegate);
    // Runs then once the environment's sign-in has answered, or at once when
    // none is on its way, so that a link opened at start reaches the screens
    // of the signed-in user instead of the sign-in gate.
    static void afterSignIn(std::function<void()> then);
};
