#pragma once

#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>

class PXMLabel;
namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// A card of one source of the trading bonus: the user's own trading (type 0)
// or friends' help (type 1). It shows the title, "$" and the amount, the
// count (lots this month, or helping friends) over its caption, and a
// details button: the own-bonus card opens the bonus alert once the rules
// are known, the friends card pushes the friends' help page. Amounts are the
// server's texts as received; a missing one shows "0". Any other type shows
// nothing and its button does nothing.
class PXMUserBonusTypeCardVW : public ui::View {
public:
    static constexpr uint64_t kTypeOwn = 0;
    static constexpr uint64_t kTypeFriends = 1;
    static constexpr double kHeight = 200;

    static std::shared_ptr<PXMUserBonusTypeCardVW> create();

    uint64_t viewType() const { return viewType_; }
    void setViewType(uint64_t viewType);
    // A record refills the amount and the count; nothing keeps the texts.
    void setModel(const std::optional<PXMUserBonusDTO>& model);
    void setRulesModel(const std::optional<PXMBonusRuleDTO>& rulesModel) { rulesModel_ = rulesModel; }
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& page) { weakSuperVC_ = page; }

    // The own-bonus alert's body: the bonus, the lots of the month and the
    // stage line, the bonus and the lots enlarged.
    ui::AttributedString alertBody() const;
    void p_detailAction();

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<PXMLabel>& quantityL() const { return quantityL_; }
    const std::shared_ptr<ui::Button>& detailB() const { return detailB_; }

    void layoutSubviews() override;
    ui::Size intrinsicContentSize() const override;

private:
    void p_setupViews();
    void showAmount(const std::string& amount, bool boldSymbol);
    void showCount(const std::string& count, const std::string& captionKey);

    uint64_t viewType_ = kTypeOwn;
    std::optional<PXMUserBonusDTO> model_;
    std::optional<PXMBonusRuleDTO> rulesModel_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<PXMLabel> quantityL_;
    std::shared_ptr<ui::Button> detailB_;
};
