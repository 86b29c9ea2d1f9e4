#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <optional>
#include <string>

class PXMNormalInputVW;
class PXMSMSCodeInputVW;
class PXMTransitionButton;
namespace ui {
class Button;
class Label;
}  // namespace ui

// Where the signed-in user adds an e-mail address or, after the current one
// was proved, replaces it: the new address and the code mailed to it (the
// code input's own send button mails it). Next checks the address for "@"
// first, then the code for at least three characters, and saves both with
// the proving code when there is one. The purpose (location) decides the
// title and where a saved address leads:
//   0  added from the profile or the notification settings: the success page
//   1  changed after the check of the current address: back to the profile
//      (or the root when no profile is on the stack)
//   2  added on the way into identity verification: the identity form,
//      this screen leaving the stack
//   3  added for the market analysis by e-mail: the user is refreshed and
//      the success page shows at once
// Any other value shows no title and stays where it is after a save. A
// refusal keeps what was typed; 630 and 632 also mark the code input.
class PXMEmailEditVC : public PXMBaseTBVC {
public:
    static constexpr long kLocationAdd = 0;
    static constexpr long kLocationChange = 1;
    static constexpr long kLocationIdentity = 2;
    static constexpr long kLocationAnalysis = 3;
    static constexpr std::size_t kMinCodeLength = 3;

    PXMEmailEditVC() = default;
    PXMEmailEditVC(long location, std::optional<std::string> code);
    static std::shared_ptr<PXMEmailEditVC> initWithLocation(long location, std::optional<std::string> code);
    static std::shared_ptr<PXMEmailEditVC> initWithLocation(long location);

    void viewDidLoad() override;

    long location() const { return location_; }
    const std::optional<std::string>& oldCode() const { return oldCode_; }
    // The title of the purpose, in the app's language.
    std::string headViewTitle() const;

    const std::shared_ptr<PXMNormalInputVW>& emailInputView() const { return emailInputView_; }
    const std::shared_ptr<PXMSMSCodeInputVW>& codeInputView() const { return codeInputView_; }
    const std::shared_ptr<PXMTransitionButton>& nextButton() const { return nextButton_; }

    void p_onNextAction();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void buildInputs();
    void buildButtons();
    void onSaved();

    long location_ = kLocationAdd;
    std::optional<std::string> oldCode_;
    std::shared_ptr<ui::Label> headLabel_;
    std::shared_ptr<PXMNormalInputVW> emailInputView_;
    std::shared_ptr<PXMSMSCodeInputVW> codeInputView_;
    std::shared_ptr<ui::TableViewCell> emailCell_;
    std::shared_ptr<ui::TableViewCell> codeCell_;
    std::shared_ptr<PXMTransitionButton> nextButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
};
