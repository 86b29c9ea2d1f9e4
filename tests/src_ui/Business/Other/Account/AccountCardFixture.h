/*
 * Brings the process-wide state that the account cards read to a known start, and builds the
 * account and capital records that tests hand to the trading-account service. Setup runs after the
 * pop-up fixture's own, and teardown clears the same state before that fixture goes. The builders
 * return their records by value, so a test decides when the service gets them and can change them
 * first.
 */
#pragma once

#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/Card/PXMMetaTraderDemoACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The account cards' world: a signed-in user record (demo accounts offered
// unless a test says otherwise), the trading-account service holding only
// what a test gives it, amounts shown, English texts.
class AccountCardFixture : public PopupScreenFixture {
protected:
    using Service = PXMMetaTraderACTManagerTestAccess;
    using Account = PXMMetaTraderAccountModel;

    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        Service::forget();
        Service::setKycInfo(std::nullopt);
        // The mask flag is kept in the standard defaults and outlasts a test; a leftover true
        // would make new cards start with their amounts hidden.
        core::UserDefaults::standard().removeObjectForKey(PXMMetaTraderDemoACTCDVW::kAmountSecurityKey);
        setDemoSwitch(true);
    }
    void TearDown() override {
        // Runs work that is already due while the service's accounts and the user are still in
        // place.
        advance(0);
        Service::forget();
        Service::setKycInfo(std::nullopt);
        core::UserDefaults::standard().removeObjectForKey(PXMMetaTraderDemoACTCDVW::kAmountSecurityKey);
        PXMUserManager::sharedManager().updateUserInfo(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // Replaces the whole user record. nullopt leaves the switch absent, which the no-account card
    // treats as on.
    static void setDemoSwitch(std::optional<bool> on) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "20001";
        user->demoSwitch = on;
        PXMUserManager::sharedManager().updateUserInfo(user);
    }
    // The time left is in milliseconds, so 86'400'000 is one day. The expired flag is set
    // separately, which lets a test build an expired account that still has time left.
    static Account demo(int64_t timeLeft, bool expired = false, bool canReset = true) {
        Account account = Service::account("D-1", "", false, Account::kAccountTypeDemo);
        account.timeLeftBeforeExpire = timeLeft;
        account.expired = expired;
        account.canReset = canReset;
        return account;
    }
    static Account live(int64_t timeLeft, bool expired = false, bool underReview = false) {
        Account account = Service::account("L-1", "", underReview);
        account.timeLeftBeforeExpire = timeLeft;
        account.expired = expired;
        return account;
    }
    // Amounts stay texts, so a test can pass absent, empty or unreadable values as well as
    // numbers.
    static PXMMetaTraderCapitalDTO capital(std::optional<std::string> equity, std::optional<std::string> profit,
                                           std::optional<std::string> level,
                                           std::optional<std::string> bonus = std::nullopt) {
        PXMMetaTraderCapitalDTO record;
        record.equity = std::move(equity);
        record.floatProfitLoss = std::move(profit);
        record.marginLevel = std::move(level);
        record.cashBonusBalance = std::move(bonus);
        return record;
    }
    // The cards' capital callback takes a shared pointer, while the service's setCapital takes the
    // record itself.
    static std::shared_ptr<const PXMMetaTraderCapitalDTO> shared(PXMMetaTraderCapitalDTO record) {
        return std::make_shared<const PXMMetaTraderCapitalDTO>(std::move(record));
    }
};
