#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMInviteProgressRuleDataView;
struct PXMEnticerDataMonthDTO;
namespace ui {
class Button;
class Label;
class TextView;
}  // namespace ui

// The card under the month total of the friends' cash page: two figures
// (total cash from friends, successful invitations), the programme's rules
// from the server with a second rules text that folds out under a detail
// button, and a bar with the cash that can be claimed now and a claim-all
// button. It sends no request: the page hands in the two HTML texts at
// creation and the month summary whenever it changes, and hears back
// through updateBlock (the height changed; the page lays its header out
// again) and onekeyReceiveBlock (claim all was tapped).
//
// The rules are read as HTML (ui::attributedStringFromHtml): text, line
// breaks, colours and http(s) links stay, in the system font of 13 with a
// line spacing of 3; nothing of the document is run or fetched. A text
// that is missing or unreadable leaves its box empty.
class PXMFriendCashRulesVW : public ui::View {
public:
    using Block = std::function<void()>;

    static std::shared_ptr<PXMFriendCashRulesVW> initWithHtmlString1(const std::optional<std::string>& htmlString1,
                                                                    const std::optional<std::string>& htmlString2);

    const std::shared_ptr<const PXMEnticerDataMonthDTO>& model() const { return model_; }
    // A record fills the figures, the cash line and the button; none changes nothing.
    void setModel(std::shared_ptr<const PXMEnticerDataMonthDTO> model);
    void setUpdateBlock(Block block) { updateBlock_ = std::move(block); }
    void setOnekeyReceiveBlock(Block block) { onekeyReceiveBlock_ = std::move(block); }

    // Whether the detail rules are folded out (the detail button selected).
    bool isUnfolded() const;
    // The detail button's tap: folds the detail rules out or in.
    void p_detailAction();

    const std::shared_ptr<PXMInviteProgressRuleDataView>& dataView() const { return dataView_; }
    const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
    const std::shared_ptr<ui::View>& rulesTextContainerView() const { return rulesTextContainerView_; }
    const std::shared_ptr<ui::TextView>& ruleTextView() const { return ruleTextView_; }
    const std::shared_ptr<ui::Button>& detailButton() const { return detailButton_; }
    const std::shared_ptr<ui::Label>& cashLabel() const { return cashLabel_; }
    const std::shared_ptr<ui::Button>& cashButton() const { return cashButton_; }

    // View overrides:
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

private:
    struct Metrics;

    void p_setupViews();
    void setupRules();
    void setupCashBar();
    Metrics metricsForWidth(double width) const;

    std::optional<std::string> htmlString1_;
    std::optional<std::string> htmlString2_;
    std::shared_ptr<const PXMEnticerDataMonthDTO> model_;
    Block updateBlock_;
    Block onekeyReceiveBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<PXMInviteProgressRuleDataView> dataView_;
    std::shared_ptr<ui::View> rulesContainerView_;
    std::shared_ptr<ui::TextView> textView_;
    std::shared_ptr<ui::View> rulesTextContainerView_;
    std::shared_ptr<ui::View> line1_;
    std::shared_ptr<ui::TextView> ruleTextView_;
    std::shared_ptr<ui::View> line2_;
    std::shared_ptr<ui::Button> detailButton_;
    std::shared_ptr<ui::View> cashContainer_;
    std::shared_ptr<ui::Label> cashLabel_;
    std::shared_ptr<ui::Button> cashButton_;
};
