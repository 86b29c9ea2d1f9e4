#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class ViewController;
}
class PXMMetaTraderACTManager;

// The account-opening operations of the trading-account service: every place
// that offers the user a trading account (cards, banners, order forms, route
// handlers, the web-page bridge, alerts) comes through here. They decide,
// from the session, the user's demo switch and the service's accounts, to
// open a demo account, start the live-account opening, start or resume
// identity verification, show the under-review sheet, or send the user to
// sign in.
//
// The screen given is the caller's navigation controller (a screen inside a
// stack stands for its stack): the loading indicator covers its view and new
// screens are pushed onto it. One opening request is in flight at a time: a
// second tap meanwhile sends nothing. Main thread only.
//
// PXMMetaTraderACTManager derives from this class, so the operations are the
// service's own: PXMMetaTraderACTManager::shardManager().doOpenDemoAccountOnController(...).
class PXMMetaTraderACTManagerOpenAccount {
public:
    using Dismissal = std::function<void()>;

    // The per-user flag (joined with the user id) that the opening wizard
    // sets when the user accepts the opening agreements.
    static constexpr const char* kAcceptProtocolsKey = "kAcceptProtocolsKey";
    // Shown when the server allows this user no demo account.
    static constexpr const char* kDemoUnavailableMessage = "This function is not available.";

    // Opens a demo account when the user has none, or has an expired one that
    // may be reset, and may have demo accounts at all; signed out, opens
    // sign-in. On success the demo-opened alert congratulates; a failure
    // says so, with Retry.
    void doOpenDemoAccountOnController(const std::shared_ptr<ui::ViewController>& controller);
    // Whether the signed-in user has accepted the opening agreements: on
    // this device (the per-user flag), or on any other, which a live account
    // that is approved or under review shows, since its opening was not
    // submitted without them.
    bool hasAcceptedOpeningAgreements();
    // Starts the live-account opening once the opening information is
    // loaded. When a live account exists and this user accepted the opening
    // agreements nothing is opened again: one under review says so, a usable
    // one opens its page. Signed out, opens sign-in.
    void doOpenLiveAccoutOnController(const std::shared_ptr<ui::ViewController>& controller);
    // Identity verification: reloads the status, then shows the under-review
    // sheet (pending), the identity form (none or rejected) or says that
    // the identity is verified (approved). A failed reload says so, with
    // Retry. Signed out, opens sign-in.
    void kycOnController(const std::shared_ptr<ui::ViewController>& controller);
    // True when a usable live account is current. Otherwise opens sign-in
    // (signed out) or the live-account opening, and answers false.
    bool checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller);
    // The live-account-under-review sheet over the top-most screen; the
    // dismissal block, when given, runs after it has gone.
    static void showOpenLiveReviewSheet(Dismissal dismissal = nullptr);
    // The alert asking the user to complete the opening information; its
    // primary button runs the completion.
    void p_showCompletionOpenInfoAlert(const std::shared_ptr<ui::ViewController>& controller, Dismissal completion);
    // The same alert, offered where a demo account would be replaced.
    void p_showReplaceDemoAccountAlert(const std::shared_ptr<ui::ViewController>& controller, Dismissal completion);

protected:
    PXMMetaTraderACTManagerOpenAccount() = default;
    ~PXMMetaTraderACTManagerOpenAccount() = default;

    // On a change of user: the next user may open at once; the answer still
    // to come for the previous one changes nothing here.
    void forgetOpening();

private:
    PXMMetaTraderACTManager& service();
    // Starts an opening request unless one is in flight (none then) and
    // covers the screen with the loading indicator; the ticket ends it.
    std::optional<uint64_t> beginOpening(const std::shared_ptr<ui::ViewController>& controller);
    // Takes the loading indicator away; false when the opening was forgotten
    // meanwhile, whose answer then counts no more.
    bool endOpening(uint64_t ticket, const std::shared_ptr<ui::ViewController>& controller);

    // An opening request (demo account, or the reload before a screen) is
    // waiting for its answer.
    bool openingTask_ = false;
    // Names the opening in flight, so that an answer for a forgotten one
    // cannot end the next.
    uint64_t openingTicket_ = 0;
    // The screen under the loading indicator while an opening is in flight.
    std::weak_ptr<ui::ViewController> openingController_;
};
