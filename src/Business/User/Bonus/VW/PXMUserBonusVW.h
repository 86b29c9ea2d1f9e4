#pragma once

#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

class PXMUserBonusCardVW;
class PXMUserBonusTaskVW;
class PXMUserBonusTypeCardVW;
namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// The content of the bonus main page, top to bottom: the held and the
// received bonus on a blue gradient, the rules button, the redeem card, the
// own-bonus card and the recommended tasks. The friends card is built but
// stays hidden. It is as tall as contentHeight() and lays itself out by
// frames.
class PXMUserBonusVW : public ui::View {
public:
    static std::shared_ptr<PXMUserBonusVW> create();

    // A record fills the amounts and the cards; nothing keeps them.
    void setModel(const std::optional<PXMUserBonusDTO>& model);
    void setRulesModel(const std::optional<PXMBonusRuleDTO>& rulesModel);
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& page);
    // Pushes the rules page; nothing while the rules are not known.
    void p_ruleAction();
    double contentHeight() const;

    const std::optional<PXMBonusRuleDTO>& rulesModel() const { return rulesModel_; }
    const std::shared_ptr<ui::Label>& ownedL() const { return ownedL_; }
    const std::shared_ptr<ui::Label>& receivedL() const { return receivedL_; }
    const std::shared_ptr<ui::Button>& rulesButton() const { return rulesButton_; }
    const std::shared_ptr<PXMUserBonusCardVW>& cardView() const { return cardView_; }
    const std::shared_ptr<PXMUserBonusTypeCardVW>& mygotView() const { return mygotView_; }
    const std::shared_ptr<PXMUserBonusTypeCardVW>& firendsHelpView() const { return firendsHelpView_; }
    const std::shared_ptr<PXMUserBonusTaskVW>& taskView() const { return taskView_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void showAmounts(const std::string& held, const std::string& received);

    std::optional<PXMUserBonusDTO> model_;
    std::optional<PXMBonusRuleDTO> rulesModel_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    std::shared_ptr<ui::View> divider_;
    std::shared_ptr<ui::Label> ownedL_;
    std::shared_ptr<ui::Label> receivedL_;
    std::shared_ptr<ui::Button> rulesButton_;
    std::shared_ptr<PXMUserBonusCardVW> cardView_;
    std::shared_ptr<PXMUserBonusTypeCardVW> mygotView_;
    std::shared_ptr<PXMUserBonusTypeCardVW> firendsHelpView_;
    std::shared_ptr<PXMUserBonusTaskVW> taskView_;
};
