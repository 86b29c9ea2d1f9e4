/*
 * Carries a star tap from a row to the market manager and brings the outcome back to whichever
 * rows then show that symbol. One completion serves the signed-out, added and removed cases, so
 * each of them ends in the same row answer followed by the caller's callback. Rows are found by
 * symbol code among the visible cells, never by index. Off-screen rows need no update, as the
 * screens ask the manager again when they bind a cell.
 */
#include "Business/Quotation/VC/watch/PXMWatchSelectToggle.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/ViewController.h"
#include "ui/table/TableView.h"

void PXMWatchSelectToggle::answerRows(ui::TableView& table, const std::string& symbolCode, bool watched) {
    // The loop does not stop at the first match, because search results can hold the same code
    // once per category.
    for (const auto& cell : table.visibleCells()) {
        const auto row = std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(cell);
        if (row && row->symbolModel() && row->symbolModel()->symbolCode == symbolCode) {
            row->onWatchStatusChanged(watched);
        }
    }
}

void PXMWatchSelectToggle::redrawStars(ui::TableView& table) {
    const PXMMarketManager& manager = PXMMarketManager::sharedInstance();
    for (const auto& cell : table.visibleCells()) {
        const auto row = std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(cell);
        if (row && row->symbolModel()) {
            row->showWatched(manager.isWatchedWithSymbolCode(row->symbolModel()->symbolCode.value_or("")));
        }
    }
}

void PXMWatchSelectToggle::chanegWatchStatus(const Symbol& symbol, bool requested,
                                             const std::shared_ptr<ui::TableView>& table,
                                             const std::shared_ptr<ui::ViewController>& fromController, Done done) {
    const std::string code = symbol ? symbol->symbolCode.value_or("") : "";
    // Held weakly so that a pending request does not keep a closed screen's table alive. If the
    // table is gone, the row answer is skipped but done still runs.
    const std::weak_ptr<ui::TableView> weakTable = table;
    auto completion = [weakTable, code, requested, done = std::move(done)](bool success) {
        // A refused add has requested = true and puts the row back to false; a refused removal
        // puts it back to true.
        if (const auto shown = weakTable.lock()) answerRows(*shown, code, success ? requested : !requested);
        if (done) done(success);
    };
    if (!PXMUserManager::sharedManager().isLogin()) {
        // Answered before the sign-in page opens, so the tapped row is already back in its former
        // state when the user returns.
        completion(false);
        PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", "/app/login"), fromController);
        return;
    }
    PXMMarketManager& manager = PXMMarketManager::sharedInstance();
    if (requested) {
        manager.addWatch(code, std::move(completion));
    } else {
        manager.removeWatch(code, std::move(completion));
    }
}
