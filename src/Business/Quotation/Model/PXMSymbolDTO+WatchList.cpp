/*
 * Keeps the removal marks in one table shared by the whole program and keyed by the record object.
 */
#include "Business/Quotation/Model/PXMSymbolDTO+WatchList.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/AssociatedValue.h"

namespace {

AssociatedValue<PXMSymbolDTO, bool>& watchListRemovalMarks() {
    static AssociatedValue<PXMSymbolDTO, bool> values;
    return values;
}

}  // namespace

bool u_unWatchFlag(const PXMSymbolDTO& symbol) {
    const bool* mark = watchListRemovalMarks().find(symbol);
    return mark && *mark;
}

void setU_unWatchFlag(const std::shared_ptr<PXMSymbolDTO>& symbol, bool flag) {
    if (!symbol) return;
    if (!flag) {
        // Clearing drops the entry instead of storing false; the getter reads a missing entry as
        // false.
        watchListRemovalMarks().erase(*symbol);
        return;
    }
    watchListRemovalMarks().get(symbol) = true;
}
