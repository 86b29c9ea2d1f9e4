#pragma once

#include <functional>
#include <memory>
#include <string>

struct PXMSymbolDTO;
namespace ui {
class TableView;
class ViewController;
}  // namespace ui

// The watch toggle of the symbol search rows, shared by the search results
// and the category pages. Signed in, the market manager adds or removes the
// symbol and uploads the list; signed out, nothing is sent and the sign-in
// page opens. The answer goes to the row of the same symbol code that the
// table shows when it arrives (results may have changed meanwhile, so the
// tapped index path may hold another symbol by then): the requested state
// on success, the state before the tap otherwise (the market manager has
// taken a refused change back by then).
//
// The stars follow the watchlist wherever it changes: the screens that show
// these rows call redrawStars on every kWatchListChangedNotification, so a
// list that loads after the rows were drawn, or an edit made elsewhere,
// shows at once.
class PXMWatchSelectToggle {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;
    // Runs after the row has its answer, with whether the change was made.
    using Done = std::function<void(bool success)>;

    static void chanegWatchStatus(const Symbol& symbol, bool requested, const std::shared_ptr<ui::TableView>& table,
                                  const std::shared_ptr<ui::ViewController>& fromController, Done done);
    // Every visible row of the code takes the watched state and is enabled.
    static void answerRows(ui::TableView& table, const std::string& symbolCode, bool watched);
    // Every visible row shows whether the market manager watches its symbol.
    static void redrawStars(ui::TableView& table);
};
