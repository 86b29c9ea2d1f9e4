#pragma once

#include "Business/Base/PXMConfirmSheetSTVW.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMTTitleValueVW;
class PXMResponseResult;
struct PXMChannelRateDTO;
namespace ui {
class ViewController;
}  // namespace ui

// The last step of a card deposit: a centred pop-up with the amount, the
// card's issuer, the channel's fee, the total with the fee and that total in
// the channel's local currency, whose Confirm pays with the card (a saved card by its id, a
// new card with its data). A successful payment hands its order number to
// onSuccessBlock and closes the sheet; a refusal shows the server's message
// and leaves the sheet for another try. The card is held only while the
// sheet is shown or its payment runs; nothing of it is stored or logged.
class PXMCardRechargeConfirmVW : public PXMConfirmSheetSTVW {
public:
    // Told the new order's number, or nothing when a successful answer carried none.
    using SuccessBlock = std::function<void(const std::optional<std::string>& orderNo)>;

    // The figures the rows show, worked out in exact decimals.
    struct Figures {
        std::string amount;    // $1,000.00
        std::string issuer;
        std::string feeTitle;  // Fee(2.5%)
        std::string fee;       // 2.50USD
        std::string total;     // 102.50USD, the amount with the fee
        std::string rate;      // 102.50USD=730.15CNY
        bool showsRate = true;  // false for a channel paid in US dollars
    };
    static Figures figuresWith(const PXMChannelDTO& channel, const PXMCardDTO& card,
                               const std::optional<std::string>& amount,
                               const std::optional<PXMChannelRateDTO>& rateModel);

    // Builds the sheet, fills its rows and shows it centred over screen.
    static std::shared_ptr<PXMCardRechargeConfirmVW> showCardRechargeConfirmView(
        const PXMChannelDTO& channel, const PXMCardDTO& cardModel, const std::optional<std::string>& amount,
        const std::optional<PXMChannelRateDTO>& rateModel, bool addPackage,
        const std::shared_ptr<ui::ViewController>& onController, SuccessBlock onSuccessBlock);

    PXMCardRechargeConfirmVW(const PXMChannelDTO& channel, const PXMCardDTO& card, std::optional<std::string> amount,
                             bool addPackage, SuccessBlock onSuccessBlock);

    const std::shared_ptr<PXMTTitleValueVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& cardIssureView() const { return cardIssureView_; }
    const std::shared_ptr<PXMTTitleValueVW>& feeView() const { return feeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rechageAmountView() const { return rechageAmountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rateView() const { return rateView_; }
    bool isPaying() const { return isSubmitting(); }

    void setupViews() override;

private:
    void fillWith(const Figures& figures);
    void submit() override;
    void paymentAnswered(const PXMResponseResult& result);

    PXMChannelDTO channelModel_;
    PXMCardDTO cardModel_;
    std::optional<std::string> amount_;
    bool addPackage_ = false;
    SuccessBlock onSuccessBlock_;
    std::shared_ptr<PXMTTitleValueVW> amountView_;
    std::shared_ptr<PXMTTitleValueVW> cardIssureView_;
    std::shared_ptr<PXMTTitleValueVW> feeView_;
    std::shared_ptr<PXMTTitleValueVW> rechageAmountView_;
    std::shared_ptr<PXMTTitleValueVW> rateView_;
};
