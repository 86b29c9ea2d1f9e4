#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/text/Font.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class PXMResponseResult;
class PXMTTitleValueVW;
namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// The frame every money confirmation stands in: a centred sheet with a
// title, two stacked rows, a darker panel of three rows and a Cancel |
// Confirm pair along its bottom. A subclass styles and fills the rows and
// sends the request from submit().
//
// While a submission runs both buttons are disabled and a tap on the dimmed
// background does nothing, so its result always reaches the user and a
// second one is never started unknowingly.
class PXMConfirmSheetSTVW : public PXMBaseAlertSTVW {
public:
    static constexpr double kPanelInset = 10;
    static constexpr double kPanelRowHeight = 20;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    bool isSubmitting() const { return isSubmitting_; }

    bool backgoundTapDismissEnable() const override;

protected:
    struct Rows {
        std::shared_ptr<PXMTTitleValueVW> firstStacked;
        std::shared_ptr<PXMTTitleValueVW> secondStacked;
        std::array<std::shared_ptr<PXMTTitleValueVW>, 3> panel;
    };
    struct Style {
        std::string title;
        ui::Font titleFont = ui::Font::system(17);
        double side = 0;                           // the content's inset from both edges
        std::optional<double> stackedRowHeight;    // none: as high as their texts
    };

    // Builds the title and the buttons and lays them out with rows; called
    // from a subclass's setupViews after the base's.
    void buildSheet(const Style& style, const Rows& rows);
    const std::shared_ptr<ui::View>& panelView() const { return panelView_; }

    // Sends the confirmed request; the sheet is already submitting and shows
    // its spinner. The answer's handler calls submissionEnded first.
    virtual void submit() = 0;
    void submissionEnded();
    // The server's message on the sheet, or on the screen that showed it
    // once the sheet has gone.
    void showAnswerMessage(const std::string& message);
    // The number a successful answer carries: its data as text or as a whole
    // number; nothing for anything else.
    static std::optional<std::string> numberInAnswer(const PXMResponseResult& result);

private:
    void p_cancelAction();
    void p_confirmAction();
    void setSubmitting(bool submitting);

    bool isSubmitting_ = false;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> panelView_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> confirmButton_;
};
