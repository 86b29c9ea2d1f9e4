#pragma once

// Developer builds only: the own withdrawal account's screens without the
// amount screen before them, for a look or a screenshot. Each opens on the
// screen on top:
//   vexlin://qzr/developer/withdrawal/account           the form for a new account
//   vexlin://qzr/developer/withdrawal/account?check=1   the same, confirmed once it has loaded,
//                                                       so the first failing row is marked
//   vexlin://qzr/developer/withdrawal/banks?search=T    the bank picker searching for T
//   vexlin://qzr/developer/withdrawal/summary           the summary of the account the broker holds
//                                                       (nothing when it holds none)
//   vexlin://qzr/developer/withdrawal/gateway/form      a bare gateway bank account form, once the user's record is in
//   vexlin://qzr/developer/withdrawal/gateway/summary   the gateway account summary, loading the saved account
//   vexlin://qzr/developer/withdrawal/bonus?channelId=I&amount=A
//                                                       the bonus-deduction warning of withdrawing A through I
//   vexlin://qzr/developer/withdrawal/amount            the amount screen of the broker's first channel,
//                                                       the others to switch to
//   vexlin://qzr/developer/withdrawal/confirm?channelId=I&amount=A
//                                                       the confirmation sheet of withdrawing A through I
//                                                       (31 and 100 when not given), over the screen on top
// The rows follow the user's region (VEXLIN_TEST_BROKER_REGION gives the
// test broker's sample user one, with a saved account).
class PXMDeveloperWithdrawalEntries {
public:
    static constexpr const char* kAccountLink = "vexlin://qzr/developer/withdrawal/account";
    static constexpr const char* kBanksLink = "vexlin://qzr/developer/withdrawal/banks";
    static constexpr const char* kSummaryLink = "vexlin://qzr/developer/withdrawal/summary";
    static constexpr const char* kGatewayFormLink = "vexlin://qzr/developer/withdrawal/gateway/form";
    static constexpr const char* kGatewaySummaryLink = "vexlin://qzr/developer/withdrawal/gateway/summary";
    static constexpr const char* kBonusWarningLink = "vexlin://qzr/developer/withdrawal/bonus";
    static constexpr const char* kAmountLink = "vexlin://qzr/developer/withdrawal/amount";
    static constexpr const char* kConfirmLink = "vexlin://qzr/developer/withdrawal/confirm";
    static constexpr const char* kSampleAmount = "100";
    static constexpr const char* kSampleChannel = "31";

    PXMDeveloperWithdrawalEntries() = delete;

    static void registerRoutes();

private:
    static void registerGatewayRoutes();
    static void registerAmountRoutes();
};
