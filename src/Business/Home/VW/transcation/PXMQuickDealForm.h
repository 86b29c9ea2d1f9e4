#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMSubmitModelList;
namespace ui {
struct Color;
}
struct PXMLatestMarketDTO;
struct PXMMetaTraderSymbolInfoDTO;
struct PXMSubmitDTO;
struct PXMSymbolDTO;
struct PXMSymbolDetailNewDTO;

// The state and the rules of one quick order ticket, shared by the bottom
// sheet and the full-screen coupon ticket: which price each side uses, the
// one order record per kind, the default lots, stop loss and take profit,
// the margin, the deposit hint, validation and the once-only submission.
// Every price, lot and amount is a decimal text worked in decimal; nothing
// here divides by a zero leverage, tick size or rate. A quote or a price
// answer with a broken price leaves that price missing ("--" on screen)
// rather than half-filling the order. Main thread only.
class PXMQuickDealForm {
public:
    // What stops an order at the submit tap, in the order it is checked; a
    // market order without an opening price yet is not sent either.
    enum class Check { ok, marketClosed, invalidLots, invalidPendingPrice, missingPrice };
    // Whether the lots row shows its deposit link.
    static constexpr uint64_t kDepositShown = 1;
    static constexpr uint64_t kDepositHidden = 2;
    // The sheet's table grows by this while the deposit link shows.
    static constexpr double kDepositHeight = 40;

    // lots: the caller's lots until the symbol's detail arrives; a given stop
    // loss or take profit starts its row switched on with that value.
    PXMQuickDealForm(std::shared_ptr<PXMSymbolDTO> symbol, int64_t side, const std::optional<std::string>& lots,
                     const std::optional<std::string>& takeProfit, const std::optional<std::string>& stopLoss,
                     bool pending, std::string version);
    ~PXMQuickDealForm();

    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    const std::shared_ptr<PXMSubmitDTO>& submitModel() const { return submitModel_; }
    const std::string& version() const { return version_; }
    const std::string& symbolCode() const;
    bool isPending() const;
    int64_t side() const;
    // The symbol's trade parameters; nullptr before (or without) them.
    const PXMMetaTraderSymbolInfoDTO* tradeInfo() const;
    const PXMSymbolDetailNewDTO* symbolDetail() const { return symbolDetail_.get(); }

    // Loads the symbol's detail and latest price into the form; a refused
    // price request says the server's message over the window. done runs
    // once both have answered, unless the form has gone by then.
    static void request(const std::shared_ptr<PXMQuickDealForm>& form, std::function<void()> done);
    // Loads the latest price alone, as request does; answered gets whether
    // the answer was a success, also when the form has gone.
    static void requestLatestPrice(const std::shared_ptr<PXMQuickDealForm>& form,
                                   std::function<void(bool success)> answered);

    // The detail answer: the symbol takes its tick size and the lots become
    // the account's minimum lots (empty without trade parameters).
    void setSymbolDetail(const PXMSymbolDetailNewDTO& detail);
    // The same from the trading conditions alone, for a ticket that asks for
    // them without the rest of the detail.
    void setTradeInfo(const PXMMetaTraderSymbolInfoDTO& info);
    // The price answer: the first record of this symbol gives ask, bid and
    // the session flag; false when none is of this symbol.
    bool applyPriceList(const std::vector<PXMSymbolDTO>& symbols);
    // A live quote; false for another symbol, and for a broken one (a side
    // that is no plain decimal), which leaves the prices known so far.
    bool applyQuote(const PXMLatestMarketDTO& quote);

    // The opening-side price: the ask to buy, the bid to sell.
    std::optional<std::string> CurrentSidePrice() const;
    // The closing-side price: the bid to buy, the ask to sell.
    std::optional<std::string> closingSidePrice() const;
    // The price as the header and the submit title show it: "--" when missing.
    static std::string shownPrice(const std::optional<std::string>& price);
    // What every ticket's submit button says for the side chosen: "Deal_Sell"
    // or "Deal_Buy" in the user's language, followed, where the ticket names
    // it, by the price the order is placed at: the opening-side price of a
    // market order, the pending price of a pending one ("--" while none is
    // typed). A button that places a sell never reads "Buy".
    std::string submitTitle(bool withPrice) const;
    // The chosen side's colour: the fall colour to sell, the rise colour to buy.
    ui::Color sideColor() const;

    // Another side: the same record, both defaults worked out again. False
    // (and nothing changed) when that side is already chosen.
    bool setSide(int64_t side);
    // A stop-loss or take-profit switch: on takes a fresh default, off clears it.
    void setStopLossOn(bool on);
    void setTakeProfitOn(bool on);
    // The default limitLevel × 1.5 whole ticks from the closing-side price (or
    // the pending price of a pending order when above 0); nothing without a
    // reference price.
    std::optional<std::string> defaultLevel(bool isTakeProfit) const;
    void setLots(const std::string& lots);
    void setPendingPrice(const std::string& price);
    void setStopLoss(const std::string& price);
    void setTakeProfit(const std::string& price);

    // The margin the order needs, or nothing ("--") when it cannot be worked
    // out: no trade parameters, no price, or a zero leverage to divide by.
    std::optional<std::string> currentMargin() const;
    // The deposit state for the current free margin: shown while the free
    // margin is short of the margin (both as decimals).
    uint64_t depositState(const std::optional<std::string>& freeMargin) const;
    // The sheet's bookkeeping of the deposit link: the change of its table
    // height (+40 when the link appears, −40 when it goes, else 0).
    double updateDepositHeight(uint64_t depositState);

    // Whether a sell is refused: the account may not sell shares and the
    // symbol is one.
    bool sellLocked() const;
    bool tradeOpen() const;
    double nextOpenTime() const;
    // The checks of a submit tap; on the way the order takes the opening-side
    // price. pendingPriceLegal: what the pending-price input says.
    Check validate(bool pendingPriceLegal);
    // Lots above 0 on the lot step (any lots when there is no step).
    static bool lotsAreValid(const std::optional<std::string>& lots, const std::optional<std::string>& step);
    // The quick choices of lots: the comma-separated presets, empty ones dropped.
    static std::vector<std::string> volumeOptions(const std::optional<std::string>& interval);
    // True the first time only: a form sends at most one order.
    bool beginSubmit();
    bool hasSubmitted() const { return submitted_; }

private:
    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::unique_ptr<PXMSymbolDetailNewDTO> symbolDetail_;
    std::unique_ptr<PXMSubmitModelList> submitModelList_;
    std::shared_ptr<PXMSubmitDTO> submitModel_;
    std::string version_;
    // 0 until the free margin first falls short, then 1 (short) or 2 (enough).
    uint64_t showDepositOnMarginCell_ = 0;
    bool submitted_ = false;
};
