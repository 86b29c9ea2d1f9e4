#pragma once

#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The bar along the bottom of the offer screen: what the chosen deposit
// brings (the amount, the cashback beside it, the cash bonus under it) and
// the Deposit button. It works nothing out: the screen hands it a record
// with its results in `bonus` and `cashReward`, keeps it as `model` for
// Deposit to read back, and says when the button may be used. It sizes
// itself (taller by the home indicator's strip on a phone with one); the
// host only places it.
class PXMFirstTopUpBottomVW : public ui::View {
    struct Key {};

public:
    static constexpr double kBandHeight = 62;
    static constexpr double kSafeAreaHeight = 80;

    static std::shared_ptr<PXMFirstTopUpBottomVW> create();
    explicit PXMFirstTopUpBottomVW(Key);

    // "$" and the amount grouped as the device's region writes numbers, at
    // most three places; "$0" for no amount.
    static std::string amountText(const std::optional<std::string>& money);

    const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model() const { return model_; }
    // Stores the record; no record keeps the texts shown.
    void setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model);
    void handleDepositButtonEnabled(bool enabled);

    std::function<void()> depositBlock;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& cashBackL() const { return cashBackL_; }
    const std::shared_ptr<ui::Label>& cashL() const { return cashL_; }
    const std::shared_ptr<ui::Button>& depositB() const { return depositB_; }

private:
    void p_setupViews();
    // The cashback and cash lines from the stored record, and where the amount sits.
    void handle();
    void placeAmount(bool besideCashLine);

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> cashBackL_;
    std::shared_ptr<ui::Label> cashL_;
    std::shared_ptr<ui::Button> depositB_;
    std::optional<PXMFirstTopUpNoviceRechargeDTO> model_;
};
