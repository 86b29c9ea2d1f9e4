#pragma once

#include <memory>
#include <optional>
#include <vector>

struct PXMMetaTraderCapitalDTO;
struct PXMMetaTraderPositionDTO;

// What the trading-account service tells its delegates, later on the main
// loop; every callback is optional. The capital record and the positions
// handed over are the service's own, changed in place by later quotes.
class PXMMetaTraderACTManagerProtocol {
public:
    using Position = std::shared_ptr<PXMMetaTraderPositionDTO>;
    using PositionList = std::vector<Position>;

    virtual ~PXMMetaTraderACTManagerProtocol() = default;
    // The current account may have changed.
    virtual void onMTAccountManagerCurrentAccountChanged() {}
    // The accounts or the identity-verification status may have changed.
    virtual void onMTAccountManagerOpenAccountStatusChanged() {}
    // The opening information or the identity-verification status was loaded again.
    virtual void onMTAccountManagerOpenUserInfoChanged() {}
    // The capital was loaded or worked out again; nullptr when none is held.
    virtual void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
        (void)capital;
    }
    // The open positions were loaded or changed; nothing when none are held.
    virtual void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
        (void)positions;
    }
    // A quote or an exchange rate re-priced this position.
    virtual void onMTAccountManagerPositionChanged(const Position& position) { (void)position; }
    // A quote or an exchange rate re-priced these positions, in list order:
    // each goes to onMTAccountManagerPositionChanged unless a delegate takes
    // them together.
    virtual void onMTAccountManagerPositionsChanged(const PositionList& positions) {
        for (const auto& position : positions) onMTAccountManagerPositionChanged(position);
    }
};
