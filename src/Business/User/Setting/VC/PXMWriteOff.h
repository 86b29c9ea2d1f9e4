#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMCommonCodeVC;
struct PXMMetaTraderCapitalDTO;
class PXMResponseResult;

namespace ui {
class ViewController;
}

// The account-deletion flow, started from a host screen (the about page)
// whose view carries the loading indicator and whose navigation stack gets
// the pushed screens. It keeps no state between steps: each request's
// answer or alert button starts the next one, and a host that has gone
// away meanwhile ends the flow.
//
// Which road a user takes is decided by the account status, never by the
// current account alone: anyone holding a live account record (also one
// under review, beside a usable demo) goes through the deletion-status
// check and ends on the identity form, which asks for a review; the
// positions and balance checks run whenever that live account is the
// current one. Only users without a live account confirm with an SMS code
// and are deleted at once; they are then signed out as a whole and the
// stack returns to its root.
class PXMWriteOff {
public:
    enum class Ending { demoCode, identityForm };
    enum class BalanceStep { withdrawalTip, continueTip, confirm };

    // The deletion-status answer's data while a request waits for review.
    static constexpr const char* kStatusSubmitted = "SUBMIT";
    // The deletion-status answer that lets the checks go on.
    static constexpr int64_t kCodeChecksMayGoOn = 552;
    // The available amount above which the money must be withdrawn first.
    static constexpr const char* kWithdrawFirstAbove = "25";
    static constexpr int64_t kCodeScreenDelayMs = 500;
    static constexpr const char* kTradeTabLink = "vexlin://qzr/app/main?tab=trade";

    PXMWriteOff() = delete;

    static void writeOff(const std::shared_ptr<ui::ViewController>& host);

    // Whether the deletion status is asked first: a live account record exists.
    static bool asksStatusFirst(int64_t status);
    static Ending endingFor(int64_t status);
    // The smaller of balance - risk and (free margin - credit) - risk, "0"
    // when negative, in decimals. Nothing when the risk is absent, empty or
    // no number, when no capital is held, or when a capital field is no
    // number: an amount that cannot be read never lets a deletion go on.
    static std::optional<std::string> p_calcuteAvaiableAmount(const std::optional<std::string>& riskAmount,
                                                              const PXMMetaTraderCapitalDTO* capital);
    static BalanceStep balanceStepFor(const std::string& amount);

private:
    using Host = std::weak_ptr<ui::ViewController>;
    using CodeScreen = std::weak_ptr<PXMCommonCodeVC>;

    static void p_writeoff_request(const Host& host);
    static void onStatusAnswer(const Host& host, const PXMResponseResult& result);
    // Positions and balance, when the live account is current; else on to
    // the confirmation, with the loading indicator gone.
    static void checkCurrentLiveAccount(const Host& host);
    static void p_writeoff_position(const Host& host);
    static void p_writeoff(const Host& host);
    static void onRiskAnswer(const Host& host, const PXMResponseResult& result);
    static void p_continueWriteOff(const Host& host);
    static void p_continueWriteOffAction(const Host& host);
    static void sendSmsCode(const Host& host);
    static void p_toCodeController(const Host& host);
    static void p_writeOffAction(const std::string& code, const CodeScreen& codeScreen);
    static void p_writeOff1(const std::string& code, const std::shared_ptr<PXMCommonCodeVC>& codeScreen);
};
