#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

class PXMBottomSheetModel;
class PXMBottomSheetSwitchModel;

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The action sheet: a white panel with rounded top corners rising from the
// bottom edge, a title and a close button over a list of plain, switch and
// choice rows. Tapping a plain or choice row closes the sheet and then runs
// the row's block; a switch row only reports its switch. At most eight rows
// show at once; more scroll.
//
// Make it with viewWithTitle, adjust it (showSeperate, hideTableSeperate,
// showTextCancelButton), then show it with showSheetViewStyleOnParentController.
class PXMBottomSTVW : public PXMBaseAlertSTVW, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Actions = std::vector<std::shared_ptr<PXMBottomSheetModel>>;

    static constexpr double kRowHeight = 44;
    static constexpr double kHeaderHeight = 50;
    static constexpr size_t kMaxVisibleRows = 8;

    static std::shared_ptr<PXMBottomSTVW> viewWithTitle(std::string title, Actions actions);
    // The sheet's height for a number of rows, before the bottom safe-area inset.
    static double heightForRowCount(size_t rows);

    PXMBottomSTVW(std::string title, bool showTopGray, Actions actions);

    void setupViews() override;

    // A line under the title.
    void showSeperate();
    // No lines between the rows.
    void hideTableSeperate();
    // A text cancel button in place of the close button.
    void showTextCancelButton();
    // Turns a switch row of the sheet to on, as code does: its block is not
    // told (a change its owner could not make goes back so).
    void setSwitchRowOn(const PXMBottomSheetSwitchModel& row, bool on);

    const std::string& title() const { return title_; }
    const Actions& actions() const { return actions_; }
    bool showTopGray() const { return showTopGray_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ui::Label>& titleLable() const { return titleLable_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    // The list's answers.
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void setupTitle();
    void p_setupTable();
    void placeTitleBeside(ui::Button& button);
    void placeOnTitleRow(ui::Button& button, double rightInset);
    std::shared_ptr<ui::TableViewCell> plainCell(ui::TableView& tableView, const ui::IndexPath& indexPath,
                                                   const PXMBottomSheetModel& model);

    std::string title_;
    bool showTopGray_;
    Actions actions_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::Label> titleLable_;
    std::shared_ptr<ui::Button> closeButton_;
};
