/*
 * Keeps one static string, so the returned reference stays valid.
 */
#include "Business/Quotation/Manager/PXMSymbolManager.h"

const std::string& PXMSymbolManager::dashes() {
    static const std::string dash = "-";
    return dash;
}
