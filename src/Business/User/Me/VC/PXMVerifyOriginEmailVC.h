#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>
#include <string>

class PXMSMSCodeInputVW;
class PXMTransitionButton;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The first step of changing the e-mail address: the user proves that the
// current address is still theirs with a code mailed to it (the input's
// own send button mails it). Next takes a code of at least four characters
// and has the server check it; a checked code opens the e-mail editor for
// the change, carrying the code. 630 and 631 also mark the code input; every
// refusal shows the server's message and keeps the code typed.
class PXMVerifyOriginEmailVC : public PXMBaseTBVC {
public:
    static constexpr std::size_t kMinCodeLength = 4;

    void viewDidLoad() override;

    const std::shared_ptr<PXMSMSCodeInputVW>& smsCodeInputView() const { return smsCodeInputView_; }
    const std::shared_ptr<PXMTransitionButton>& nextButton() const { return nextButton_; }

    void p_onNextAction();
    void p_onHelpAction();

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void buildHeadView();
    void buildFootView();
    static std::string currentEmail();

    std::shared_ptr<PXMSMSCodeInputVW> smsCodeInputView_;
    std::shared_ptr<ui::TableViewCell> codeCell_;
    std::shared_ptr<ui::View> footView_;
    std::shared_ptr<PXMTransitionButton> nextButton_;
};
