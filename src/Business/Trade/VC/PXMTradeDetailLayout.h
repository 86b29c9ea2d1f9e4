#pragma once

#include "Extension/UIButton+Action.h"

#include <functional>
#include <memory>
#include <string>

class PXMBaseMarketDetailVC;
class PXMChartContentVW;
namespace ui {
class Button;
class View;
struct Color;
}  // namespace ui

// The frame the pending-order and the position detail screens share: a
// two-line title, a price strip over the symbol's chart, the order table
// below it and two buttons side by side at the bottom. Each screen keeps
// what is its own (its strip, its rows, what its buttons do and how they
// look when the market is closed) and builds the frame with these.
class PXMTradeDetailLayout {
public:
    // Side and symbol over the description, and the right-hand "Tab_Markets"
    // button, which runs openMarkets.
    static void configTitleView(PXMBaseMarketDetailVC& screen, const std::string& direction, const std::string& symbol,
                                const std::string& desc, std::function<void()> openMarkets);
    // A bottom button; the block runs on each tap.
    static std::shared_ptr<ui::Button> makeButton(const std::string& title, const ui::Color& titleColor,
                                                  const ui::Color& background, ButtonBlock onTap);
    // The chart below a strip of stripHeight, whose period buttons and
    // scrolling load the screen's bars.
    static std::shared_ptr<PXMChartContentVW> makeChart(PXMBaseMarketDetailVC& screen, double stripHeight);
    // Places both buttons, then from the top the strip, the screen's chart
    // (with the request spinner over it), a separator and the table down to
    // the buttons. The chart must have been set on the screen.
    static void layoutPage(PXMBaseMarketDetailVC& screen, const std::shared_ptr<ui::View>& strip, double stripHeight,
                           const std::shared_ptr<ui::Button>& leftButton,
                           const std::shared_ptr<ui::Button>& rightButton);

private:
    static void layoutButtons(ui::View& page, ui::Button& leftButton, ui::Button& rightButton);
};
