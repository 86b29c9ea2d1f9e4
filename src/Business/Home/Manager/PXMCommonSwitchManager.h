#pragma once

#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <vector>

// The app's copy of the user's on/off preferences that the server keeps
// (trading conveniences, push, e-mail and in-app message kinds). Loaded at
// start and at every sign-in, all off again at sign-out; a query answers at
// once from memory (and starts a load while none has succeeded yet). A
// change goes to the server and is kept only when the server accepts it.
// An answer to a load sent before a sign-in change is dropped, so one
// user's switches never land on the next, and so is one sent before an
// accepted change, which would undo it. Main thread only.
class PXMCommonSwitchManager {
public:
    using Completion = std::function<void()>;

    // Posted after every load that succeeded.
    static constexpr const char* kCommonSwitchDidLoadNotification = "kCommonSwitchDidLoadNotification";

    // The one instance; made at launch, when it loads the switches.
    static PXMCommonSwitchManager& sharedManager();
    PXMCommonSwitchManager(const PXMCommonSwitchManager&) = delete;
    PXMCommonSwitchManager& operator=(const PXMCommonSwitchManager&) = delete;

    // Whether the switch is on; off for a code outside the table.
    static bool switchForType(uint64_t type);
    // The state of each code, in the order given, by the same rule.
    static std::vector<bool> switchForTypes(const std::vector<uint64_t>& types);
    // The switch of the code; nullptr for a code outside the table.
    static const PXMCommonSwitchResultModel* modelForType(uint64_t type);
    // Asks the server to set the switch; on acceptance the new state is
    // kept. Then the completion runs, and after it, for a refusal, the
    // server's message shows on the top screen (after, so that a loading
    // indicator the completion takes down does not take the message with
    // it). A code outside the table sends nothing, but its completion still
    // runs, so that a caller's loading indicator ends.
    static void updateSwitchForType(uint64_t type, bool on, Completion completion);

    // Whether a load has ever succeeded (a sign-out does not clear it).
    bool isSetted() const { return isSetted_; }
    // Whether the switches held are the signed-in user's as the server
    // answered them: false from each sign-in change until a load for that
    // user succeeds. A switch not known is no switch that is off: a screen
    // draws none, and so offers no tap that would change it from a state the
    // server never gave.
    static bool switchesKnown() { return sharedManager().statesKnown_; }
    // Runs block now when a load has succeeded; otherwise starts a load and
    // runs it once one succeeds, so that a caller never takes a switch for
    // off only because the switches were not there yet.
    void performWhenSetted(Completion block);
    const std::vector<PXMCommonSwitchResultModel>& modelsArray() const { return modelsArray_; }

private:
    friend class PXMCommonSwitchManagerTestAccess;

    PXMCommonSwitchManager();
    PXMCommonSwitchResultModel* p_modelForType(uint64_t type);
    void p_request();
    void p_reset();
    void p_onLoginStateChanged();

    std::vector<PXMCommonSwitchResultModel> modelsArray_;
    bool isSetted_ = false;
    bool statesKnown_ = false;
    // Moves on at every sign-in change, so that older answers are dropped.
    uint64_t userGeneration_ = 0;
    // Moves on with the user and at every accepted change: older loads are dropped.
    uint64_t loadGeneration_ = 0;
    core::NotificationCenter::Token loginObserver_;
    std::vector<Completion> waitingForLoad_;
};
