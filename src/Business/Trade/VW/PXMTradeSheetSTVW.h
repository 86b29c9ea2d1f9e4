#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The frame every trade sheet stands in: as wide as the screen's shorter
// side, its two top corners rounded, a 45 pt title row with the close button
// at its right, a plain table under it and a full-width Confirm button at the
// bottom above the device's safe area. A subclass builds it once from its
// setupViews (buildSheet) and fills the table as its data source; the confirm
// and close buttons call the two action hooks. The sheet keeps Confirm at the
// bottom and its corners rounded when it grows.
class PXMTradeSheetSTVW : public PXMBaseAlertSTVW,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate {
public:
    static constexpr double kTitleHeight = 45;
    static constexpr double kButtonHeight = 36;

    // A stop loss or take profit as a sheet holds it: absent unless above 0
    // (the server writes "0", or nothing, for no level).
    static std::optional<std::string> levelOf(const std::string& text);

    double widthAdaptePercent() const override { return 1; }
    void layoutSubviews() override;

    virtual void p_onConfirmAction() = 0;
    // Leaves the sheet; nothing else happens.
    virtual void p_onCloseButtonAction();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

protected:
    // Builds the title row, the table of that first height and the Confirm
    // button, and sizes the sheet around them.
    void buildSheet(const std::optional<std::string>& title, double tableHeight);
    // Grows the table to its content, and the sheet upwards with it, once
    // rows are taller than the table; it never shrinks while shown. Called
    // after every reload that may add height.
    void fitTableHeight();

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> confirmButton_;
    std::shared_ptr<ui::TableView> tableView_;
    bool fitting_ = false;
};
