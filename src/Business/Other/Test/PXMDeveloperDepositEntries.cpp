/*
 * Registers developer links that open deposit screens and pop-ups, some at once and others after
 * requests to the broker. Handlers that need an order, a channel or a card return true as soon as
 * the first request is sent, so true there means that the link was taken, not that a screen
 * opened; a failed request is reported later in a HUD message. Handlers with nothing to wait for
 * return the result of the push or the pop-up itself.
 */
#include "Business/Other/Test/PXMDeveloperDepositEntries.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"
#include "Business/Other/Quel/VC/Card/PXMCardListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitInfoVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitUserInfoSubmitVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"
#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Finds the stack when called, so a screen pushed from a network reply lands on the stack that is
// the host by then. Without one it returns false; the network callbacks ignore that result, and
// the screen is simply dropped.
bool developerDepositPush(const std::shared_ptr<ui::ViewController>& screen) {
    const auto navigation = PXMDeveloperScreenEntries::hostStack();
    if (!navigation) return false;
    // Set before the push, since the navigation controller goes by it when the screen comes in.
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
    return true;
}

// A pop-up needs a parent controller and no navigation stack, so it asks for the current screen
// where the push helper asks for the host stack.
bool developerDepositShow(const std::shared_ptr<PXMBaseAlertSTVW>& popup) {
    const auto top = CommonKit::currentViewController();
    if (!top) return false;
    popup->showAlertViewStyleOnParentController(top);
    return true;
}

int64_t developerDepositChannel(const std::string& url, int64_t fallback) {
    const auto channel = PXMDeveloperScreenEntries::queryValue(url, "channelId");
    // Only a missing parameter gives the fallback. Text that is present goes through atoll, which
    // reads leading digits: "12ab" gives 12 and "abc" gives 0, and that number is sent on as the
    // channel.
    return channel ? std::atoll(channel->c_str()) : fallback;
}

std::string developerDepositAmount(const std::string& url) {
    // The amount stays text from the link to the request, so it is passed on as written and not
    // rounded or checked for being a number.
    return PXMDeveloperScreenEntries::queryValue(url, "amount").value_or(PXMDeveloperDepositEntries::kSampleAmount);
}

using DeveloperRemitBlock = std::function<void(std::shared_ptr<PXMRemitListDTO>)>;

// A new bank-transfer order as the broker describes it once made, handed to
// then; the broker's message when it makes none.
void developerNewRemit(int64_t channelId, const std::string& amount, DeveloperRemitBlock then) {
    // Two requests run one after the other: the reply to the first is used only for the new
    // order's id, and the order handed on is the one read back by the second.
    PXMTopUpNetwork::addRemitWithChannelId(
        channelId, amount, PXMResponseResult::modelClass<PXMRemitListDTO>(),
        [then = std::move(then)](const PXMResponseResult& made) {
            const auto order = made.record<PXMRemitListDTO>();
            // A reply can succeed and still hold no record, so both are tested before the order is
            // dereferenced. The fixed text appears only when the reply has no message of its own.
            if (!made.isSuccess() || !order) {
                showHUDMessage(made.responseMessage().value_or("no bank-transfer order"));
                return;
            }
            PXMTopUpNetwork::getRemitWithRemitId(
                order->idField, PXMResponseResult::modelClass<PXMRemitListDTO>(),
                [then](const PXMResponseResult& described) {
                    // This callback has its own copy of then, because the outer callback may be
                    // gone when the second reply arrives.
                    const auto record = described.record<PXMRemitListDTO>();
                    if (!described.isSuccess() || !record) {
                        showHUDMessage(described.responseMessage().value_or("no bank-transfer order"));
                        return;
                    }
                    // The order is copied into an object of its own, which the receiving screen
                    // can keep after the reply has gone.
                    then(std::make_shared<PXMRemitListDTO>(*record));
                });
        });
}

using DeveloperCardChannelBlock =
    std::function<void(const PXMChannelDTO& channel, const std::optional<PXMChannelRateDTO>& rate)>;

// The deposit channel of that id from the broker's list, with its rate (none
// when the rate fails, as the amount screen would hand on), handed to then.
void developerCardChannel(int64_t channelId, DeveloperCardChannelBlock then) {
    PXMTopUpNetwork::getChannelListWithModelClass(
        PXMResponseResult::modelClass<PXMChannelDTO>(),
        [channelId, then = std::move(then)](const PXMResponseResult& listed) {
            // The first channel with the id wins, and the return after its rate request skips the
            // message below. With ids 3, 1, 2 and a wanted id of 1, the loop stops at the second
            // entry.
            for (const auto& channel : listed.records<PXMChannelDTO>()) {
                if (channel->channelId != channelId) continue;
                PXMTopUpNetwork::getChannelRateWithChannelId(
                    channelId, PXMResponseResult::modelClass<PXMChannelRateDTO>(),
                    [channel, then](const PXMResponseResult& rated) {
                        const auto rate = rated.record<PXMChannelRateDTO>();
                        // A failed or empty rate reply does not stop the flow: then still runs,
                        // with nullopt in place of the rate.
                        then(*channel, rated.isSuccess() && rate ? std::optional(*rate) : std::nullopt);
                    });
                return;
            }
            // Reached when nothing matched, which includes an empty list.
            showHUDMessage(listed.responseMessage().value_or("no such deposit channel"));
        });
}

// The sheet of paying amount with the broker's first saved card, over the
// screen on top; a paid deposit goes on to its progress screen.
void developerShowCardSheet(const PXMChannelDTO& channel, const std::optional<PXMChannelRateDTO>& rate,
                            const std::string& amount) {
    PXMCardNetwork::getCardListWithModelClass(
        PXMResponseResult::modelClass<PXMCardDTO>(), [channel, rate, amount](const PXMResponseResult& listed) {
            const auto cards = listed.records<PXMCardDTO>();
            // Read after the cards have arrived, so the sheet covers the screen on top at that
            // moment, which may differ from the one where the link was opened.
            const auto top = CommonKit::currentViewController();
            // The emptiness test also guards the cards.front() call below, which is undefined on
            // an empty vector.
            if (cards.empty() || !top) {
                showHUDMessage(listed.responseMessage().value_or("no saved card"));
                return;
            }
            // The closing callback captures nothing and looks up the stack again through
            // developerDepositPush, so it keeps neither the sheet nor the screen below it alive.
            PXMCardRechargeConfirmVW::showCardRechargeConfirmView(
                channel, *cards.front(), amount, rate, false, top, [](const std::optional<std::string>& orderNo) {
                    developerDepositPush(std::make_shared<PXMTopUpAuditResultVC>(orderNo, false));
                });
        });
}

}  // namespace

void PXMDeveloperDepositEntries::registerRemitRoutes() {
    // Each opening of this link or the next asks the broker for a new order; they differ in what
    // they hand on. The order screen gets just the id, while the report form takes over the whole
    // record.
    PXMRouter::registerURLPattern(kRemitOrderLink, [](const core::UrlRouter::Parameters& parameters) {
        developerNewRemit(developerDepositChannel(parameters.url, kSampleRemitChannel),
                          developerDepositAmount(parameters.url), [](std::shared_ptr<PXMRemitListDTO> order) {
                              developerDepositPush(std::make_shared<PXMRemitInfoVC>(order->idField, false));
                          });
        return true;
    });
    PXMRouter::registerURLPattern(kRemitReportLink, [](const core::UrlRouter::Parameters& parameters) {
        developerNewRemit(developerDepositChannel(parameters.url, kSampleRemitChannel),
                          developerDepositAmount(parameters.url), [](std::shared_ptr<PXMRemitListDTO> order) {
                              developerDepositPush(std::make_shared<PXMRemitUserInfoSubmitVC>(std::move(order), false));
                          });
        return true;
    });
}

void PXMDeveloperDepositEntries::registerCardRoutes() {
    PXMRouter::registerURLPattern(kCardListLink, [](const core::UrlRouter::Parameters& parameters) {
        // The amount is read now and captured by value, because the link's parameters are only a
        // reference that need not outlive the handler, while the channel and rate arrive later.
        developerCardChannel(developerDepositChannel(parameters.url, kSampleCardChannel),
                             [amount = developerDepositAmount(parameters.url)](
                                 const PXMChannelDTO& channel, const std::optional<PXMChannelRateDTO>& rate) {
                                 developerDepositPush(std::make_shared<PXMCardListVC>(channel, rate, amount));
                             });
        return true;
    });
    PXMRouter::registerURLPattern(kCardSheetLink, [](const core::UrlRouter::Parameters& parameters) {
        // The same channel and rate lookup as for the card list, followed by a third request for
        // the saved cards before the sheet can show.
        developerCardChannel(developerDepositChannel(parameters.url, kSampleCardChannel),
                             [amount = developerDepositAmount(parameters.url)](
                                 const PXMChannelDTO& channel, const std::optional<PXMChannelRateDTO>& rate) {
                                 developerShowCardSheet(channel, rate, amount);
                             });
        return true;
    });
}

void PXMDeveloperDepositEntries::registerRoutes() {
    registerRemitRoutes();
    registerCardRoutes();
    PXMRouter::registerURLPattern(kCardFormLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositPush(std::make_shared<PXMCardAddVC>());
    });
    PXMRouter::registerURLPattern(kUSDTOrderLink, [](const core::UrlRouter::Parameters& parameters) {
        // Opened without parameters, the link asks for an order of "100" through network 31. One
        // request is enough here, as the reply to the creation is itself passed to the order
        // screen.
        PXMUSDTNetwork::addUSDTWithChannelId(
            developerDepositChannel(parameters.url, kSampleNetwork), developerDepositAmount(parameters.url),
            PXMResponseResult::modelClass<PXMUSDTRemitDTO>(), [](const PXMResponseResult& result) {
                const auto order = result.record<PXMUSDTRemitDTO>();
                if (!result.isSuccess() || !order) {
                    showHUDMessage(result.responseMessage().value_or("no crypto order"));
                    return;
                }
                // The screen gets its own copy of the order, and the flag is read from the
                // original record, which is still valid inside this callback.
                developerDepositPush(std::make_shared<PXMUSDTRechargeInfoVC>(
                    std::make_shared<PXMUSDTRemitDTO>(*order), false, order->autoConfirmFlag));
            });
        return true;
    });
    PXMRouter::registerURLPattern(kAccountOpenedLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositShow(PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>());
    });
    PXMRouter::registerURLPattern(kDepositArrivedLink, [](const core::UrlRouter::Parameters&) {
        // The pop-up is filled from PXMArriveDepositInfoModel::test(), with no order or channel
        // looked up first, so the handler can return the result directly.
        return developerDepositShow(PXMArriveTopUpAT::viewWithModel(PXMArriveDepositInfoModel::test()));
    });
    PXMRouter::registerURLPattern(kPositionOpenedLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositShow(PXMBaseAlertSTVW::create<PXMOpenPositionSuccessAT>());
    });
}
