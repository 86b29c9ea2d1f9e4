#pragma once

// Developer builds only: deposit screens and milestone pop-ups that no link
// of the client reaches directly, for a look or a screenshot. Each opens on
// the screen on top:
//   vexlin://qzr/developer/deposit/card/form             the form for a new bank card
//   vexlin://qzr/developer/deposit/usdt?channelId=I&amount=A
//                                                        a new crypto order of A through network I
//                                                        (31 and 100 when not given), on its order screen
//   vexlin://qzr/developer/popup/opened                  the account-opened pop-up
//   vexlin://qzr/developer/popup/arrived                 the deposit-arrived pop-up with every line
//   vexlin://qzr/developer/popup/position                the position-opened pop-up
// The developer menu's pop-up rows open the same pop-ups.
class PXMDeveloperDepositEntries {
public:
    static constexpr const char* kCardFormLink = "vexlin://qzr/developer/deposit/card/form";
    static constexpr const char* kUSDTOrderLink = "vexlin://qzr/developer/deposit/usdt";
    static constexpr const char* kAccountOpenedLink = "vexlin://qzr/developer/popup/opened";
    static constexpr const char* kDepositArrivedLink = "vexlin://qzr/developer/popup/arrived";
    static constexpr const char* kPositionOpenedLink = "vexlin://qzr/developer/popup/position";
    static constexpr int64_t kSampleNetwork = 31;
    static constexpr const char* kSampleAmount = "100";

    PXMDeveloperDepositEntries() = delete;

    static void registerRoutes();
};
