#pragma once

// Developer builds only: deposit screens and milestone pop-ups that no link
// of the client reaches directly, for a look or a screenshot. Each opens on
// the screen on top:
//   vexlin://qzr/developer/deposit/card/form             the form for a new bank card
//   vexlin://qzr/developer/deposit/usdt?channelId=I&amount=A
//                                                        a new crypto order of A through network I
//                                                        (31 and 100 when not given), on its order screen
//   vexlin://qzr/developer/deposit/remit?channelId=I&amount=A
//                                                        a new bank-transfer order of A through channel I
//                                                        (2 and 100 when not given), on its order screen
//   vexlin://qzr/developer/deposit/remit/report?channelId=I&amount=A
//                                                        the same new order's payer report form
//   vexlin://qzr/developer/deposit/card/list?channelId=I&amount=A
//                                                        the saved cards to pay A through card channel I
//                                                        (1 and 100 when not given), with its rate
//   vexlin://qzr/developer/deposit/card/confirm?channelId=I&amount=A
//                                                        the confirmation sheet of paying A with the
//                                                        first saved card, over the screen on top
//   vexlin://qzr/developer/popup/opened                  the account-opened pop-up
//   vexlin://qzr/developer/popup/arrived                 the deposit-arrived pop-up with every line
//   vexlin://qzr/developer/popup/position                the position-opened pop-up
// The developer menu's pop-up rows open the same pop-ups.
class PXMDeveloperDepositEntries {
public:
    static constexpr const char* kCardFormLink = "vexlin://qzr/developer/deposit/card/form";
    static constexpr const char* kUSDTOrderLink = "vexlin://qzr/developer/deposit/usdt";
    static constexpr const char* kRemitOrderLink = "vexlin://qzr/developer/deposit/remit";
    static constexpr const char* kRemitReportLink = "vexlin://qzr/developer/deposit/remit/report";
    static constexpr const char* kCardListLink = "vexlin://qzr/developer/deposit/card/list";
    static constexpr const char* kCardSheetLink = "vexlin://qzr/developer/deposit/card/confirm";
    static constexpr const char* kAccountOpenedLink = "vexlin://qzr/developer/popup/opened";
    static constexpr const char* kDepositArrivedLink = "vexlin://qzr/developer/popup/arrived";
    static constexpr const char* kPositionOpenedLink = "vexlin://qzr/developer/popup/position";
    static constexpr int64_t kSampleNetwork = 31;
    static constexpr int64_t kSampleRemitChannel = 2;
    static constexpr int64_t kSampleCardChannel = 1;
    static constexpr const char* kSampleAmount = "100";

    PXMDeveloperDepositEntries() = delete;

    static void registerRoutes();

private:
    static void registerRemitRoutes();
    static void registerCardRoutes();
};
