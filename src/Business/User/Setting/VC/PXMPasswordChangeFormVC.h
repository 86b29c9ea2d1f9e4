#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMPasswordInputVW;
class PXMTransitionButton;
class PXMResponseResult;

// What the two password changes share (the login password, the trading
// password): a header with the title and the rule, three password rows (old,
// new, confirmation) of 62 points that each keep their own cell, and Save
// over the table near the bottom. Save runs the screen's checks on the
// device in their fixed order, shows only the first failure under its field
// and sends nothing then; else the button spins, ignoring taps, while the
// change is sent. A refusal (604: the old password is wrong; another code:
// the new one) marks its field and the server's message shows; a local
// failure shakes the button. The typed texts are never logged or kept.
class PXMPasswordChangeFormVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 62;
    static constexpr int64_t kCodeWrongOldPassword = 604;
    enum class Field { origin = 0, pwdNew = 1, confirm = 2 };
    // The first failed check: the field that shows the warning and its key.
    struct Warning {
        Field field;
        std::string key;
        bool operator==(const Warning&) const = default;
    };
    // One row: its caption key, its placeholder text and its length limit (0: none).
    struct Row {
        const char* captionKey;
        std::string placeholder;
        int64_t limit;
    };
    struct Form {
        const char* titleKey;
        const char* ruleTipKey;
        std::array<Row, 3> rows;
    };

    explicit PXMPasswordChangeFormVC(Form form);

    void viewDidLoad() override;

    // "idenfier-N": each row registers its own cell.
    static std::string reuseidentiferWithIndex(long index);

    const std::shared_ptr<ui::View>& headView();
    const std::shared_ptr<PXMPasswordInputVW>& originInputView() const { return inputs_[0]; }
    const std::shared_ptr<PXMPasswordInputVW>& pwdNewInputView() const { return inputs_[1]; }
    const std::shared_ptr<PXMPasswordInputVW>& confirmInputView() const { return inputs_[2]; }
    const std::shared_ptr<PXMTransitionButton>& nextButton();

    // Save: the checks, then the request.
    void p_onNextAction();
    // The change's answer, as the request's completion hands it.
    void onChangeAnswer(const PXMResponseResult& result);

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    using Completion = std::function<void(const PXMResponseResult&)>;
    // The screen's checks of the three texts, in their order.
    virtual std::optional<Warning> firstFailedCheck(const std::string& origin, const std::string& fresh,
                                                    const std::string& confirmation) const = 0;
    // Sends the change; completion gets the answer.
    virtual void sendChange(const std::string& origin, const std::string& fresh, Completion completion) = 0;
    // What an accepted change does, the button's success ending included.
    virtual void changeDidSucceed() = 0;

    std::string textOf(Field field) const;

private:
    PXMPasswordInputVW* inputOf(Field field) const;
    void setupNextButton();

    Form form_;
    std::array<std::shared_ptr<PXMPasswordInputVW>, 3> inputs_;
    std::shared_ptr<ui::View> headView_;
    std::shared_ptr<PXMTransitionButton> nextButton_;
};
