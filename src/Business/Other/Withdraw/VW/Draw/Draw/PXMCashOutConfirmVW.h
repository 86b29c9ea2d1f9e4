#pragma once

#include "Business/Base/PXMConfirmSheetSTVW.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMResponseResult;
class PXMTTitleValueVW;
namespace ui {
class ViewController;
}  // namespace ui

// The last step of every withdrawal: a centred sheet with the amount, the
// receiving account, what arrives in which currency and the fee, all as the
// server's quote gives them, whose Confirm submits the withdrawal. Success
// reloads the capital, hands the withdrawal's number to onSuccessBlock and
// closes the sheet; 1003 and 1004 (a deposit must come first) close it and
// offer the deposit entry over the screen that showed it; any other answer
// shows its message and leaves the sheet for another try. An answer that
// arrives after the sheet has gone is told on the screen that showed it.
class PXMCashOutConfirmVW : public PXMConfirmSheetSTVW {
public:
    static constexpr int64_t kCodeDepositFirst = 1003;
    static constexpr int64_t kCodeDepositFirstToo = 1004;

    // Told the new withdrawal's number, or nothing when the answer carried none.
    using SuccessBlock = std::function<void(const std::optional<std::string>& withdrawNo)>;

    // The texts the rows show, taken from the quote without arithmetic.
    struct Figures {
        std::string amount;    // $1,000.00
        std::string account;   // the bank, and the number's tail in parentheses under it
        std::string fee;       // 3.5USD
        std::string rate;      // 996.5USD=1494.75AUD
        std::string received;  // 1494.75 AUD
        bool showsFee = true;  // false for a fee of 0 or less, or none
    };
    static Figures figuresWith(const PXMCashOutCalcuteDTO& quote, const std::optional<std::string>& amount);
    // The last four characters of a number; a shorter one whole.
    static std::string accountTail(const std::string& cardNo);

    // Builds the sheet, fills it and shows it centred over onController.
    static std::shared_ptr<PXMCashOutConfirmVW> showDrawConfirmView(const PXMCashOutCalcuteDTO& quote,
                                                                    const std::optional<std::string>& amount,
                                                                    const std::optional<std::string>& channelId,
                                                                    const std::shared_ptr<ui::ViewController>& onController,
                                                                    SuccessBlock onSuccessBlock);

    PXMCashOutConfirmVW(PXMCashOutCalcuteDTO quote, std::optional<std::string> amount,
                        std::optional<std::string> channelId, SuccessBlock onSuccessBlock);

    const std::shared_ptr<PXMTTitleValueVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& cardIssureView() const { return cardIssureView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rechageAmountView() const { return rechageAmountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rateView() const { return rateView_; }
    const std::shared_ptr<PXMTTitleValueVW>& feeView() const { return feeView_; }
    const std::shared_ptr<ui::View>& maskBgView() const { return panelView(); }

    void setupViews() override;

private:
    void fillWith(const Figures& figures);
    void submit() override;
    void submissionAnswered(const PXMResponseResult& result);
    // Over parent, or over the screen on top when it is gone.
    static void showDepositFirstAlert(const std::string& message, const std::shared_ptr<ui::ViewController>& parent);

    PXMCashOutCalcuteDTO calcuteModel_;
    std::optional<std::string> amount_;
    std::optional<std::string> channelId_;
    SuccessBlock onSuccessBlock_;
    std::shared_ptr<PXMTTitleValueVW> amountView_;
    std::shared_ptr<PXMTTitleValueVW> cardIssureView_;
    std::shared_ptr<PXMTTitleValueVW> rechageAmountView_;
    std::shared_ptr<PXMTTitleValueVW> rateView_;
    std::shared_ptr<PXMTTitleValueVW> feeView_;
};
