#pragma once

#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The one-line strip of what an offer's tier earns: the offer's name on a
// tag, then the cashback and the cash bonus as the tier holds them.
class PXMQuelFirstDepositCashBackView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 21;

    static std::shared_ptr<PXMQuelFirstDepositCashBackView> create();
    explicit PXMQuelFirstDepositCashBackView(Key);

    // Nothing leaves the strip as it is.
    void setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model);
    // Nothing empties the tag.
    void setBonusTag(const std::optional<std::string>& bonusTag);

    // "+$<cashback> <word>" when the cashback is above 0, then
    // "  +$<cash bonus> <word>" when the tier has a cash bonus (0 too).
    static std::string bonusText(const PXMFirstTopUpNoviceRechargeDTO& tier);

    const std::shared_ptr<ui::Label>& firstDepositL() const { return firstDepositL_; }
    const std::shared_ptr<ui::Label>& cashBackL() const { return cashBackL_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::ImageView> bgImageV_;
    std::shared_ptr<ui::Label> firstDepositL_;
    std::shared_ptr<ui::Label> cashBackL_;
};
