/*
 * Holds the state of one quick order and the rules for filling, pricing and checking it.
 * symbolModel_ carries the live prices, symbolDetail_ the trading terms, and submitModel_ the
 * order being built. request() loads the terms and a first price, applyQuote() keeps the price
 * current, and the setters write the user's choices into submitModel_. Prices pass through
 * cleanPrice before use, so a missing or malformed one reads as no price. A caller is expected to
 * take validate() and then beginSubmit() before it sends.
 */
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/DTO/PXMSubmitModelList.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"

#include <algorithm>
#include <utility>

namespace {

// A price as the form keeps it: a plain decimal text or nothing.
std::optional<std::string> cleanPrice(const std::optional<std::string>& price) {
    if (!price || !isPlainDecimalText(*price)) return std::nullopt;
    return price;
}

bool dividesByLeverage(const std::optional<std::string>& type) {
    // An absent type equals neither constant and so counts as not divided.
    return type == PXMMarketUtil::kTypeForex || type == PXMMarketUtil::kTypeCfdLeverage;
}

}  // namespace

// A null symbol is replaced by an empty one, so symbolModel_ can be used without checks. The
// submitModelList_ initialiser reads symbolModel_, which therefore has to be declared before it in
// the class. A symbol passed in stays shared with the caller, who sees the prices written to it
// here.
PXMQuickDealForm::PXMQuickDealForm(std::shared_ptr<PXMSymbolDTO> symbol, int64_t side,
                                   const std::optional<std::string>& lots,
                                   const std::optional<std::string>& takeProfit,
                                   const std::optional<std::string>& stopLoss, bool pending, std::string version)
    : symbolModel_(symbol ? std::move(symbol) : std::make_shared<PXMSymbolDTO>()),
      submitModelList_(std::make_unique<PXMSubmitModelList>(symbolModel_->symbolCode.value_or(""))),
      version_(std::move(version)) {
    submitModel_ = submitModelList_->getSubmitModelWithPending(pending, side, std::nullopt);
    submitModel_->isPending = pending;
    submitModel_->lots = lots.value_or("");
    // A level that was passed in also switches itself on; an absent one leaves the order's setting
    // as it came.
    if (takeProfit) {
        submitModel_->takeProfit = takeProfit;
        submitModel_->enableTakeProfit = true;
    }
    if (stopLoss) {
        submitModel_->stopLoss = stopLoss;
        submitModel_->enableStopLoss = true;
    }
}

PXMQuickDealForm::~PXMQuickDealForm() = default;

const std::string& PXMQuickDealForm::symbolCode() const { return submitModel_->symbolCode; }
bool PXMQuickDealForm::isPending() const { return submitModel_->isPending; }
int64_t PXMQuickDealForm::side() const { return submitModel_->side; }

const PXMMetaTraderSymbolInfoDTO* PXMQuickDealForm::tradeInfo() const {
    // The pointer returned below points into symbolDetail_ and dies when the next setSymbolDetail
    // replaces it, so it is fetched afresh in each method and not stored.
    if (!symbolDetail_ || !symbolDetail_->symbolTradeInfoDTO) return nullptr;
    return &*symbolDetail_->symbolTradeInfoDTO;
}

// Runs both requests side by side and calls done once when both have answered, whether or not they
// succeeded. The callbacks hold the form weakly, so a closed form is not kept alive, and done is
// then skipped.
void PXMQuickDealForm::request(const std::shared_ptr<PXMQuickDealForm>& form, std::function<void()> done) {
    auto group = std::make_shared<PXMDispatchGroup>();
    const std::weak_ptr<PXMQuickDealForm> weak = form;
    // Entered before the request starts, so that an early answer cannot bring the group to zero
    // too soon. Each enter has exactly one leave.
    group->enter();
    PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(
        PXMResponseResult::modelClass<PXMSymbolDetailNewDTO>(), form->symbolCode(),
        [weak, group](const PXMResponseResult& result) {
            const auto detail = result.record<PXMSymbolDetailNewDTO>();
            // A failed answer leaves the earlier terms in place, and the group is left either way.
            if (auto self = weak.lock(); self && result.isSuccess() && detail) self->setSymbolDetail(*detail);
            group->leave();
        });
    group->enter();
    // A form gone before its price answers still lets the group end.
    requestLatestPrice(form, [group](bool) { group->leave(); });
    group->notify([weak, done = std::move(done)] {
        if (!weak.expired() && done) done();
    });
}

// answered is called on success and on failure, even when the form is gone, and it must not be
// empty. Its flag tells whether the request succeeded, not whether the list held this symbol.
void PXMQuickDealForm::requestLatestPrice(const std::shared_ptr<PXMQuickDealForm>& form,
                                          std::function<void(bool success)> answered) {
    const std::weak_ptr<PXMQuickDealForm> weak = form;
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        form->symbolCode(), PXMResponseResult::modelClass<PXMSymbolDTO>(),
        [weak, answered = std::move(answered)](const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                // The message is shown even if the form has been closed meanwhile.
                showHUDMessage(result.responseMessage().value_or(""));
            } else if (auto self = weak.lock()) {
                std::vector<PXMSymbolDTO> symbols;
                for (const auto& symbol : result.records<PXMSymbolDTO>()) symbols.push_back(*symbol);
                self->applyPriceList(symbols);
            }
            answered(result.isSuccess());
        });
}

void PXMQuickDealForm::setSymbolDetail(const PXMSymbolDetailNewDTO& detail) {
    symbolDetail_ = std::make_unique<PXMSymbolDetailNewDTO>(detail);
    const auto* info = tradeInfo();
    // defaultLevel takes the tick size from symbolModel_, so it is copied there with each new set
    // of terms.
    if (info) symbolModel_->tickSize = info->tickSize;
    // Without trading terms the lots become empty, which validate() refuses.
    submitModel_->lots = info ? info->u_minVolume().value_or("") : std::string();
}

void PXMQuickDealForm::setTradeInfo(const PXMMetaTraderSymbolInfoDTO& info) {
    // The other fields of the detail go back to their defaults, since the whole detail is
    // replaced.
    PXMSymbolDetailNewDTO detail;
    detail.symbolTradeInfoDTO = info;
    setSymbolDetail(detail);
}

bool PXMQuickDealForm::applyPriceList(const std::vector<PXMSymbolDTO>& symbols) {
    for (const auto& symbol : symbols) {
        // The first entry with this code wins and later duplicates are not looked at. True means
        // the symbol was found, even if one of its prices was unusable.
        if (symbol.symbolCode != symbolModel_->symbolCode) continue;
        symbolModel_->syncAsk(cleanPrice(symbol.ask), cleanPrice(symbol.bid), symbol.tradeOpen);
        return true;
    }
    return false;
}

bool PXMQuickDealForm::applyQuote(const PXMLatestMarketDTO& quote) {
    if (!symbolModel_->symbolCode || quote.s != *symbolModel_->symbolCode) return false;
    const auto ask = cleanPrice(quote.a);
    const auto bid = cleanPrice(quote.b);
    // Unlike the list, a quote must bring both prices; half a quote is dropped whole, so ask and
    // bid do not come from different moments.
    if (!ask || !bid) return false;
    symbolModel_->syncAsk(ask, bid);
    return true;
}

std::optional<std::string> PXMQuickDealForm::CurrentSidePrice() const {
    // A sell opens at the bid and a buy at the ask.
    return cleanPrice(side() == PXMSubmitDTO::kSideSell ? symbolModel_->bid : symbolModel_->ask);
}

std::optional<std::string> PXMQuickDealForm::closingSidePrice() const {
    // A position closes on the opposite price. With bid 1.1000 and ask 1.1002, a buy opens at
    // 1.1002 and closes at 1.1000.
    return cleanPrice(side() == PXMSubmitDTO::kSideSell ? symbolModel_->ask : symbolModel_->bid);
}

std::string PXMQuickDealForm::shownPrice(const std::optional<std::string>& price) {
    return cleanPrice(price).value_or(PXMMarketUtil::kEmptyAmount);
}

std::string PXMQuickDealForm::submitTitle(bool withPrice) const {
    const std::string words = BundleEx::localized(side() == PXMSubmitDTO::kSideSell ? "Deal_Sell" : "Deal_Buy");
    if (!withPrice) return words;
    // The price the order will be placed at: a pending order waits for its
    // own price, never the market's.
    return words + " " + shownPrice(isPending() ? submitModel_->pendingPrice : CurrentSidePrice());
}

ui::Color PXMQuickDealForm::sideColor() const { return PXMMarketUtil::colorForSide(side()); }

bool PXMQuickDealForm::setSide(int64_t side) {
    // The same side again changes nothing, so levels the user typed survive.
    if (side == this->side()) return false;
    submitModel_->side = side;
    // A stop loss and a take profit swap sides of the price when the order turns round, so levels
    // that are on are computed again and typed values are replaced. The new side must be stored
    // first, since defaultLevel reads it.
    setStopLossOn(submitModel_->enableStopLoss);
    setTakeProfitOn(submitModel_->enableTakeProfit);
    return true;
}

void PXMQuickDealForm::setStopLossOn(bool on) {
    submitModel_->enableStopLoss = on;
    // Switching off forgets the level. Switching on with no price known leaves it empty while the
    // switch stays on.
    submitModel_->stopLoss = on ? defaultLevel(false) : std::nullopt;
}

void PXMQuickDealForm::setTakeProfitOn(bool on) {
    submitModel_->enableTakeProfit = on;
    submitModel_->takeProfit = on ? defaultLevel(true) : std::nullopt;
}

std::optional<std::string> PXMQuickDealForm::defaultLevel(bool isTakeProfit) const {
    // A pending order measures from its own price once that is above zero; otherwise the price at
    // which the position would close is used.
    auto reference = closingSidePrice();
    if (isPending() && submitModel_->pendingPrice && isAboveZeroDecimalText(*submitModel_->pendingPrice)) {
        reference = submitModel_->pendingPrice;
    }
    if (!reference) return std::nullopt;
    // A limitLevel of 15 gives 15 × 3 / 2 = 22 ticks. Without trading terms the distance and the
    // price scale are both 0.
    const auto* info = tradeInfo();
    // limitLevel × 1.5, cut toward zero to whole ticks, in integers.
    const int64_t ticks = info ? info->limitLevel * 3 / 2 : 0;
    return PXMMarketUtil::sltpWithCurrenPrice(reference, side(), ticks, symbolModel_->tickSize, isTakeProfit,
                                              info ? info->priceScale.value_or(0) : 0);
}

void PXMQuickDealForm::setLots(const std::string& lots) { submitModel_->lots = lots; }
void PXMQuickDealForm::setPendingPrice(const std::string& price) {
    // Typed without its zeros (37000 for a Dow quoted at 37564.3), the price
    // is kept, sent and announced at the symbol's digits.
    const auto* info = tradeInfo();
    submitModel_->pendingPrice = info ? pricePaddedToScale(price, info->priceScale.value_or(0)) : price;
}
// Only the text changes here and in setTakeProfit; the enable flags stay, and a later switch or
// change of side overwrites what was typed.
void PXMQuickDealForm::setStopLoss(const std::string& price) { submitModel_->stopLoss = price; }
void PXMQuickDealForm::setTakeProfit(const std::string& price) { submitModel_->takeProfit = price; }

std::optional<std::string> PXMQuickDealForm::currentMargin() const {
    const auto* info = tradeInfo();
    const auto price = CurrentSidePrice();
    if (!info || !price) return std::nullopt;
    // For the types that divide by leverage, zero or less gives no usable margin, so none is
    // reported. Other types pass with any leverage.
    if (dividesByLeverage(info->type) && info->leverage <= 0) return std::nullopt;
    // The exchange rate follows the side in the same way as the price: bid for a sell, ask for a
    // buy.
    const auto& rate = side() == PXMSubmitDTO::kSideSell ? info->marginBidExchangeRate : info->marginAskExchangeRate;
    return PXMMarketUtil::marginWithPrice(price, submitModel_->lots, info->contractSize, info->initialMarginRate,
                                          info->leverage, rate, info->type);
}

uint64_t PXMQuickDealForm::depositState(const std::optional<std::string>& freeMargin) const {
    const auto margin = currentMargin();
    // An unknown margin hides the deposit hint, so it does not appear while prices are still
    // loading.
    if (!margin) return kDepositHidden;
    // Having exactly the margin is enough: 100 against 100 hides the hint, 99.99 against 100 shows
    // it.
    return PXMMarketUtil::compare(freeMargin, margin) >= 0 ? kDepositHidden : kDepositShown;
}

// Returns how much the height has to change, not the height itself. Going to shown gives plus
// kDepositHeight, the same state again gives 0, and going back gives minus kDepositHeight, so the
// sum stays right only if the caller applies each result once.
double PXMQuickDealForm::updateDepositHeight(uint64_t depositState) {
    if (showDepositOnMarginCell_ == kDepositShown && depositState == kDepositHidden) {
        showDepositOnMarginCell_ = kDepositHidden;
        return -kDepositHeight;
    }
    if (showDepositOnMarginCell_ != kDepositShown && depositState == kDepositShown) {
        showDepositOnMarginCell_ = kDepositShown;
        return kDepositHeight;
    }
    return 0;
}

bool PXMQuickDealForm::sellLocked() const {
    // The lock concerns sells alone, and only while the account's stock sell switch is off.
    if (side() != PXMSubmitDTO::kSideSell || PXMMetaTraderACTManager::shardManager().stockSellSwitch()) return false;
    const auto common = PXMCommonSymbolListManager::sharedManager().getCommonSymbolListModelWithCode(symbolCode());
    // A symbol missing from the common list is not treated as a stock and is not locked.
    return common && common->isStock();
}

bool PXMQuickDealForm::tradeOpen() const {
    const auto* info = tradeInfo();
    // Unknown terms count as closed, so a market order cannot pass validate() before they have
    // loaded.
    return info && info->tradeOpen;
}

double PXMQuickDealForm::nextOpenTime() const {
    const auto* info = tradeInfo();
    return info ? static_cast<double>(info->nextOpenTime) : 0;
}

// Returns the first problem found, in the order the checks stand. Besides checking, it copies the
// current price into the order, so it should run right before sending. Whether the pending price
// is legal is decided by the caller.
PXMQuickDealForm::Check PXMQuickDealForm::validate(bool pendingPriceLegal) {
    // A pending order may be placed while the market is closed, because it waits for its price.
    if (!tradeOpen() && !isPending()) return Check::marketClosed;
    submitModel_->price = CurrentSidePrice().value_or("");
    const auto* info = tradeInfo();
    if (!lotsAreValid(submitModel_->lots, info ? info->u_volumeSize() : std::nullopt)) return Check::invalidLots;
    if (isPending() && !pendingPriceLegal) return Check::invalidPendingPrice;
    // An order without its price is half-filled: it is never sent.
    if (!isPending() && submitModel_->price.empty()) return Check::missingPrice;
    return Check::ok;
}

bool PXMQuickDealForm::lotsAreValid(const std::optional<std::string>& lots, const std::optional<std::string>& step) {
    // Absent, malformed and zero lots stop here, before the step is looked at.
    if (!lots || !isAboveZeroDecimalText(*lots)) return false;
    return PXMMarketUtil::isValidStepValue(lots, step);
}

std::vector<std::string> PXMQuickDealForm::volumeOptions(const std::optional<std::string>& interval) {
    std::vector<std::string> options;
    if (!interval) return options;
    std::size_t start = 0;
    // Empty pieces are skipped: "0.01,,0.1" gives "0.01" and "0.1". A start equal to the size is
    // still allowed and simply finds nothing, as after a trailing comma.
    while (start <= interval->size()) {
        // find returns npos after the last comma; cutting it to the size yields the last piece and
        // keeps end + 1 from wrapping to 0, which would restart the loop.
        const std::size_t end = std::min(interval->find(',', start), interval->size());
        if (end > start) options.push_back(interval->substr(start, end - start));
        start = end + 1;
    }
    return options;
}

bool PXMQuickDealForm::beginSubmit() {
    // Only the first call gets true while the flag is set, so a double tap sends one order,
    // provided the caller sends on true alone.
    if (submitted_) return false;
    submitted_ = true;
    return true;
}
