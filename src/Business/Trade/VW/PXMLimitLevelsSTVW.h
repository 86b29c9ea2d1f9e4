#pragma once

#include "Business/Trade/VW/PXMTradeSheetSTVW.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMMarketStopLossTVCL;
class PXMRowItemDTO;

// A trade sheet with a stop-loss and a take-profit row among its rows. Each
// row is folded while its level is off and expanded (price and amount
// fields) while it is on. The sheet holds the two levels it will send:
// absent for none. A price typed into a row is the level; an amount typed
// turns into its price at once, so Confirm sends what the row shows.
// A subclass says where the rows stand, what level the record holds and what
// a fresh one is, and fills each row from its record.
class PXMLimitLevelsSTVW : public PXMTradeSheetSTVW {
public:
    // A row's switch: on takes the record's level, or a default one; off sends none.
    void onLimitSwitch(bool isTakeProfit, bool on);
    // The level a row takes when switched on without one recorded.
    virtual std::string defaultLevel(bool isTakeProfit) const = 0;

    const std::optional<std::string>& sl() const { return sl_; }
    const std::optional<std::string>& tp() const { return tp_; }
    const std::shared_ptr<PXMMarketStopLossTVCL>& slCell() const { return slCell_; }
    const std::shared_ptr<PXMMarketStopLossTVCL>& tpCell() const { return tpCell_; }

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;

protected:
    // The row type of the stop-loss or the take-profit row.
    virtual long limitRowType(bool isTakeProfit) const = 0;
    // The level the record holds ("0" or "" for none); null without a record.
    virtual const std::string* recordedLevel(bool isTakeProfit) const = 0;
    // Shows the record's prices and the level on a limit row.
    virtual void updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) = 0;

    // Takes the record's two levels, and folds or expands their rows to match.
    void takeRecordedLevels(const std::string& sl, const std::string& tp);
    // Shows the levels again on both limit rows.
    void updateLimitCells();
    // Fills the limit row of that type, just taken from the table, and keeps it.
    void configureLimitCell(long type, const std::shared_ptr<ui::TableViewCell>& cell);

    std::vector<std::shared_ptr<PXMRowItemDTO>> dataSourceArray_;

private:
    void updateSLTPRowItem(bool isTakeProfit, bool expand);
    void updateLimitCell(bool isTakeProfit);

    std::optional<std::string> sl_;
    std::optional<std::string> tp_;
    std::shared_ptr<PXMMarketStopLossTVCL> slCell_;
    std::shared_ptr<PXMMarketStopLossTVCL> tpCell_;
};
