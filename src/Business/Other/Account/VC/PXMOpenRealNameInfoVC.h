#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}

// The confirmation page of identity verification: the name and document
// number from the form, and the mobile number and e-mail of the opening
// information as the trading-account service holds them (read each time a
// row is drawn), over a Submit button that runs submitBlock. The form sets
// the three before pushing; Back returns to the form. Opening it also asks
// the server for the user's current region.
class PXMOpenRealNameInfoVC : public PXMBaseTBVC {
public:
    static constexpr double kRowHeight = 45;

    PXMOpenRealNameInfoVC() = default;

    std::function<void()> submitBlock;
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }
    const std::optional<std::string>& cardNumber() const { return cardNumber_; }
    void setCardNumber(std::optional<std::string> number) { cardNumber_ = std::move(number); }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    // The value of a row (0 name, 1 document number, 2 mobile, 3 e-mail).
    std::string valueOfRow(int row) const;

    void p_onSubmitAction();

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }
    bool pxm_isTitleInLeft() const override { return true; }
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<ui::View> makeHeadView();

    std::shared_ptr<ui::Button> nextButton_;
    std::optional<std::string> name_;
    std::optional<std::string> cardNumber_;
};
