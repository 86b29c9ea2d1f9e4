#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDepositReportFormCL;
namespace ui {
class Button;
class NavigationController;
class TableView;
class View;
class ViewController;
}  // namespace ui

// The steps both transfer report screens take around their form: the table
// with the submit button under it, the voucher upload, the voucher check
// before sending, and the way back to the records after a report.
namespace PXMDepositReportFlow {

// Rows that size themselves from an estimate, no separators, the tip row
// registered and "Btn_Submit" at the bottom; returns the button.
std::shared_ptr<ui::Button> setUpTable(ui::View& root, ui::TableView& table, double estimatedRowHeight,
                                       std::function<void()> onSubmit);

// Picks and uploads a voucher for form. The upload holds screen until it
// answers, so the voucher is not lost; keepAddress is told nothing while the
// upload runs and the uploaded address once it succeeds.
void uploadVoucher(const std::shared_ptr<ui::ViewController>& screen,
                   const std::shared_ptr<PXMDepositReportFormCL>& form,
                   std::function<void(const std::optional<std::string>& address)> keepAddress);

// A report needs an uploaded voucher; without one the voucher button shakes.
bool hasVoucher(PXMDepositReportFormCL& form, const std::optional<std::string>& imageUrl);

// Back to the records list, refreshed, or to the root when it is not open.
void returnToRecordList(ui::NavigationController& navigation);

}  // namespace PXMDepositReportFlow
