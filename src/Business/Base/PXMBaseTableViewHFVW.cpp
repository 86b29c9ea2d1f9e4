/*
 * Passes the reuse identifier on; create runs p_setupViews after construction.
 */
#include "Business/Base/PXMBaseTableViewHFVW.h"

PXMBaseTableViewHFVW::PXMBaseTableViewHFVW(std::string reuseIdentifier)
    : ui::TableViewHeaderFooterView(std::move(reuseIdentifier)) {}
