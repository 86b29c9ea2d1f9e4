#pragma once

#include <memory>
#include <string>

// A symbol and a side (0 buy, 1 sell): what a list row hands to the quick
// order ticket when it is pressed long.
class PXMSymbolSideModel {
public:
    std::string symbol;
    int side = 0;

    static std::shared_ptr<PXMSymbolSideModel> modelWithSymbol(const std::string& symbol, int side);
};
