#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <vector>

class PXMCommonIntroducerModel;
class PXMCommonIntroducerVW;

// Decides the one onboarding card that applies now (sign-in, current
// trading account, capital and the welcome-bonus record) and hands it to
// every registered banner. Decides again at creation, at every sign-in
// change, after a banner was closed, when the account situation changes and
// on reset; a capital change only renews the first-trade card. A failed
// bonus fetch keeps the card. Main thread only; lives for the process.
class PXMCommonIntroducerManager : public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr const char* kIntroducerUpdateNotification = "kIntroducerUpdateNotification";
    static constexpr const char* kIntroducerCloseNotification = "kIntroducerCloseNotification";

    static PXMCommonIntroducerManager& shared();
    // Gives the banner the current card and keeps it.
    static void addView(const std::shared_ptr<PXMCommonIntroducerVW>& view);
    // Forgets every banner and decides again.
    static void reset();
    // 1.5 s later, while the card is the open-live one: an alert over the
    // screen on top with the card's title and content, "Later" (only
    // closes) and "Open" (starts the live-account opening on that screen's
    // stack). Any other card then: nothing.
    static void showRegisterSuccessAlert();
    static constexpr int64_t kRegisterSuccessAlertDelayMs = 1500;

    void setModel(std::shared_ptr<PXMCommonIntroducerModel> model);
    const std::shared_ptr<PXMCommonIntroducerModel>& model() const { return model_; }
    void requestModel();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerOpenAccountStatusChanged() override;
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override;

    PXMCommonIntroducerManager() = default;

private:
    void start();

    std::shared_ptr<PXMCommonIntroducerModel> model_;
    std::vector<std::shared_ptr<PXMCommonIntroducerVW>> views_;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token closeObserver_;
};
