#pragma once

#include <memory>

struct PXMSymbolDTO;

// The watchlist's removal mark while the list is edited, kept beside the
// record object rather than in it: it is never read from or sent to the
// server. Every list holding the same record object sees the same mark; a
// record that never had it set reads false.
bool u_unWatchFlag(const PXMSymbolDTO& symbol);
void setU_unWatchFlag(const std::shared_ptr<PXMSymbolDTO>& symbol, bool flag);
