#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMLabel;
namespace ui {
class Button;
class TextField;
}  // namespace ui

// The inviter-code entry of the invitee page, shown while the user has no
// inviter: a card with the code field, the submit button and the two rules.
// The code is sent exactly as typed; a refusal shows the server's message
// (a transport failure the network error) over the top-most screen and
// keeps the text; an accepted code posts
// kInviterBindStatusUpdateNotification, on which the invitee page and an
// open inviter's page update. Submit is enabled exactly while the field
// holds text, and before the first edit.
class PXMEnticeeInputVW : public ui::View {
public:
    static constexpr const char* kInviterBindStatusUpdateNotification = "kInviterBindStatusUpdateNotification";

    static std::shared_ptr<PXMEnticeeInputVW> create();

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::TextField>& inputField() const { return inputField_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
    const std::shared_ptr<PXMLabel>& ruleLabel() const { return ruleLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    void p_onFieldTextChanged();
    void p_submitAction();
    // The card's height for a width: everything above the rules, the rules
    // wrapped to the card, and the margin under them.
    double fittedHeight(double width) const;

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::TextField> inputField_;
    std::shared_ptr<ui::Button> submitButton_;
    std::shared_ptr<PXMLabel> ruleLabel_;
};
