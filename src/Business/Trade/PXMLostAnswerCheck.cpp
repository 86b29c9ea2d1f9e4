/*
 * Settles a trade request whose answer was lost by loading the current positions or pending orders
 * and testing them with a predicate. Each public resolve method builds the predicate for its own
 * request and hands it to resolve(), which passes an answer that did arrive straight on and
 * otherwise runs the check. The outcome is turned back into a PXMResponseResult, so the screen's
 * completion handles one kind of result either way. No state is kept between calls; what a check
 * needs travels in its lambdas.
 */
#include "Business/Trade/PXMLostAnswerCheck.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "Util/Quotation/PXMMarketUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

// Record fixes both the model class the query is parsed with and the type read back from the
// result, so the two cannot drift apart.
template <typename Record>
void check(PXMMetaTraderQueryNetwork::Task (*query)(const PXMResponseResult::ModelClass&,
                                                    PXMBaseNetwork::Completion),
           std::function<bool(const std::vector<std::shared_ptr<const Record>>&)> tookEffect,
           PXMLostAnswerCheck::Completion completion) {
    query(PXMResponseResult::modelClass<Record>(),
          [tookEffect = std::move(tookEffect), completion = std::move(completion)](const PXMResponseResult& result) {
              using Outcome = PXMLostAnswerCheck::Outcome;
              // A successful answer without a list must end as unknown and not pass for an empty
              // list: resolveCancel would take an empty list as proof that the order is gone. A
              // list that really is empty does go to tookEffect.
              const bool isList = std::holds_alternative<std::vector<PXMResponseResult::Record>>(result.responseData());
              if (!result.isSuccess() || !isList) {
                  completion(Outcome::unknown);
                  return;
              }
              completion(tookEffect(result.records<Record>()) ? Outcome::done : Outcome::notDone);
          });
}

// A level as the server keeps it against one as sent: "0" and "" are both none.
bool sameLevel(const std::string& held, const std::string& sent) {
    const bool heldNone = held.empty() || PXMMarketUtil::compare(held, "0") == 0;
    const bool sentNone = sent.empty() || PXMMarketUtil::compare(sent, "0") == 0;
    // When either side is none, the levels agree only if both are: held "" against sent "0" is
    // true, held "1.10" against sent "0" is false. This also keeps an empty text out of the
    // comparison below.
    if (heldNone || sentNone) return heldNone == sentNone;
    return PXMMarketUtil::compare(held, sent) == 0;
}

// Goes through the same kind of JSON text as an answer and carries just a code and a message, so a
// completion must not expect data such as an order id in it.
PXMResponseResult envelope(int64_t code, const std::string& message) {
    const nlohmann::ordered_json answer = {{"code", code}, {"msg", message}};
    return PXMResponseResult::responseResultWithOCResponseObject(answer.dump(), std::nullopt);
}

}  // namespace

void PXMLostAnswerCheck::checkPositions(std::function<bool(const Positions&)> tookEffect, Completion completion) {
    check<PXMMetaTraderPositionDTO>(&PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass,
                                    std::move(tookEffect), std::move(completion));
}

void PXMLostAnswerCheck::checkPendingOrders(std::function<bool(const PendingOrders&)> tookEffect,
                                            Completion completion) {
    check<PXMMetaTraderPendingDTO>(&PXMMetaTraderQueryNetwork::getPendingListWithModelClass, std::move(tookEffect),
                                   std::move(completion));
}

void PXMLostAnswerCheck::showChecking(ui::View& view) {
    showHUDLoading(view, BundleEx::localized("Trade_LostAnswer_Checking"));
}

PXMResponseResult PXMLostAnswerCheck::failure(Outcome outcome, const char* notDoneKey) {
    // Any outcome but notDone gets the unknown text, and notDoneKey is not used then. resolve()
    // does not come here for done.
    const char* key = outcome == Outcome::notDone ? notDoneKey : "Trade_LostAnswer_Unknown";
    return envelope(PXMResponseResult::kCodeLocalFailure, BundleEx::localized(key));
}

PXMResponseResult PXMLostAnswerCheck::success() { return envelope(PXMResponseResult::kCodeSuccess, "success"); }

// An answer that arrived, success or failure, reaches completion unchanged and before this method
// returns; a lost one is completed from the check's callback. notDoneKey is held as a bare pointer
// until then, so pass a string literal or something else that lives as long. checking may be
// empty, completion may not.
void PXMLostAnswerCheck::resolve(const PXMResponseResult& result, std::function<void()> checking,
                                 std::function<void(Completion)> check, const char* notDoneKey,
                                 ResultCompletion completion) {
    if (!result.answerLost()) {
        completion(result);
        return;
    }
    // Runs before the query starts, so that a spinner shown here cannot come up after the outcome
    // has been told.
    if (checking) checking();
    check([notDoneKey, completion = std::move(completion)](Outcome outcome) {
        completion(outcome == Outcome::done ? success() : failure(outcome, notDoneKey));
    });
}

void PXMLostAnswerCheck::resolveCancel(const PXMResponseResult& result, int64_t orderId,
                                       std::function<void()> checking, ResultCompletion completion) {
    // Absence is the whole test, and it holds for an empty list too.
    auto gone = [orderId](const PendingOrders& pendings) {
        return std::none_of(pendings.begin(), pendings.end(),
                            [orderId](const auto& pending) { return pending->orderId == orderId; });
    };
    resolve(result, std::move(checking), [gone](Completion told) { checkPendingOrders(gone, std::move(told)); },
            "Trade_LostAnswer_CancelNotDone", std::move(completion));
}

void PXMLostAnswerCheck::resolveLevels(const PXMResponseResult& result, int64_t orderId, const std::string& sl,
                                       const std::string& tp, std::function<void()> checking,
                                       ResultCompletion completion) {
    // The texts are captured by copy because the positions come after the caller's references may
    // have ended. A position missing from the list gives notDone, as does one with just one of the
    // two levels matching.
    auto changed = [orderId, sl, tp](const Positions& positions) {
        return std::any_of(positions.begin(), positions.end(), [&](const auto& position) {
            return position->orderId == orderId && sameLevel(position->sl, sl) && sameLevel(position->tp, tp);
        });
    };
    resolve(result, std::move(checking), [changed](Completion told) { checkPositions(changed, std::move(told)); },
            "Trade_LostAnswer_ChangeNotDone", std::move(completion));
}

void PXMLostAnswerCheck::resolvePendingChange(const PXMResponseResult& result, int64_t orderId,
                                              const std::string& price, const std::string& sl, const std::string& tp,
                                              std::function<void()> checking, ResultCompletion completion) {
    // Price and both levels must match in the same order: with the new stop loss held but the old
    // price still there, the result is notDone. The price is compared directly, without the rule
    // that "0" and "" mean none, which is for levels.
    auto changed = [orderId, price, sl, tp](const PendingOrders& pendings) {
        return std::any_of(pendings.begin(), pendings.end(), [&](const auto& pending) {
            return pending->orderId == orderId && PXMMarketUtil::compare(pending->pendingPrice, price) == 0 &&
                   sameLevel(pending->sl, sl) && sameLevel(pending->tp, tp);
        });
    };
    resolve(result, std::move(checking), [changed](Completion told) { checkPendingOrders(changed, std::move(told)); },
            "Trade_LostAnswer_ChangeNotDone", std::move(completion));
}
