#pragma once

#include <string>

// The symbol helpers every list shares. For now the one text all screens
// show in place of a value they do not have.
class PXMSymbolManager {
public:
    PXMSymbolManager() = delete;

    // "-": a missing value, and the dash between two ends of a range.
    static const std::string& dashes();
};
