#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct PXMWelcomeBonusInfoModel;

// One card of the onboarding introducer: the next step of the customer
// journey with the bonus it brings, its texts already localised, and what
// its button does.
class PXMCommonIntroducerModel {
public:
    enum Type : int64_t {
        kTypeRegister = 0,
        kTypeOpenLive = 1,
        kTypeFirstDeposit = 2,
        kTypeDeposit = 3,
        kTypeActivity = 4,
        kTypeOpenPosition = 5,
    };
    // Where the user stands, for choosing the card.
    struct State {
        bool signedIn = false;
        // The broker has told the signed-in user's accounts.
        bool accountsKnown = true;
        // The current trading account is a live one (a missing account is not).
        bool liveAccount = false;
        std::optional<std::string> cashBonusBalance;
    };

    static std::shared_ptr<PXMCommonIntroducerModel> loginModelWithDemoAmount(const std::string& amount);
    static std::shared_ptr<PXMCommonIntroducerModel> openLiveModelWithBonusAmount(const std::string& amount);
    static std::shared_ptr<PXMCommonIntroducerModel> firstDepositModelWithBonusAmount(const std::string& amount);
    static std::shared_ptr<PXMCommonIntroducerModel> depositModelWithBonusPercent(const std::string& percent);
    static std::shared_ptr<PXMCommonIntroducerModel> activityModelWithBonus(const std::string& bonus);
    static std::shared_ptr<PXMCommonIntroducerModel> openPositionModel(const std::string& cashBonusBalance);

    // The card for the state and the bonus record; nothing when no step
    // has a bonus above zero to offer.
    static std::shared_ptr<PXMCommonIntroducerModel> modelForState(const State& state,
                                                                   const PXMWelcomeBonusInfoModel& bonus);

    int64_t type = kTypeRegister;
    std::string title;
    std::string content;
    std::string buttonTitle;
    std::function<void()> block;
};
