#pragma once

#include "Business/Other/Quel/Manager/PXMDepositOrderActions.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class TableView;
class TableViewCell;
class View;
}  // namespace ui

// The pieces both deposit order screens and both report screens share: the
// bold section header, the small grey tip row and the bottom action buttons.
namespace PXMDepositOrderLayout {

constexpr double kSectionHeaderHeight = 40;

// A 40-point header on the theme's background (or dark background) with a
// bold 15-point title at the horizontal padding.
std::shared_ptr<ui::View> sectionHeader(const std::string& title, bool darkBackground = false);
// A plain row of 11-point text at half opacity on as many lines as it needs;
// registerTipCell first.
void registerTipCell(ui::TableView& tableView);
std::shared_ptr<ui::TableViewCell> tipCell(ui::TableView& tableView, const std::string& text);

// The report screens' "Btn_Submit" at the bottom, 25 points from each side,
// with table ending 5 points above it.
std::shared_ptr<ui::Button> addSubmitButton(ui::View& root, ui::TableView& table, std::function<void()> onSubmit);

struct Buttons {
    std::shared_ptr<ui::Button> cancelButton;
    std::shared_ptr<ui::Button> okButton;
    std::shared_ptr<ui::Button> recordButton;
    std::shared_ptr<ui::Button> reportButton;
    // The topmost view of the bottom actions, for the table to end on; none
    // when there are no actions.
    std::shared_ptr<ui::View> top;
};
// Builds the actions on root, each running its block, and ties table's bottom
// to the topmost of them.
Buttons addBottomButtons(ui::View& root, ui::TableView& table, const PXMDepositOrderActions& actions,
                         std::function<void()> onCancel, std::function<void()> onOk, std::function<void()> onRecord,
                         std::function<void()> onReport);

}  // namespace PXMDepositOrderLayout
