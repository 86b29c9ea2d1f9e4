#pragma once

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class Label;
class View;
}  // namespace ui

// The line under a trade row's title: the symbol's tag from the common
// symbol list (orange for Hong Kong shares, blue otherwise), its leverage
// (shares only, and only above 1, as "5X") and the record's description,
// left to right, each one after the last shown. A symbol missing from the
// list shows no tag and no leverage. It owns the three labels; the row adds
// them to its card and places them.
class PXMTradeSymbolTagLine {
public:
    // Vertical place of the line under the title, and of what follows it.
    static constexpr double kCentreBelowTitle = 11.5;
    static constexpr double kBelowTitleWithLine = 25;
    static constexpr double kBelowTitleWithout = 8;
    static constexpr double kGap = 4;

    PXMTradeSymbolTagLine();

    void addTo(ui::View& card) const;
    // Fills the line from the symbol's list entry and the description; no
    // record hides all three.
    void update(const std::optional<std::string>& symbol, const std::string& desc);
    // Places the shown labels from x on a line centred at centreY, the
    // description ending at maxRight at the latest; whether any shows.
    bool layout(double x, double centreY, double maxRight) const;
    bool anyShown() const;
    // What a tap on a trade row's title or side does: the symbol's quote
    // detail, with the description when there is one.
    static void openQuoteDetail(const std::string& symbol, const std::string& desc);

    const std::shared_ptr<PXMLabel>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<PXMLabel>& leverageLabel() const { return leverageLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }

private:
    std::shared_ptr<PXMLabel> tagLabel_;
    std::shared_ptr<PXMLabel> leverageLabel_;
    std::shared_ptr<ui::Label> descLabel_;
};
