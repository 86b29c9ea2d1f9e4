#pragma once

// What the trading-account service tells its delegates; every callback is optional.
class PXMMetaTraderACTManagerProtocol {
public:
    virtual ~PXMMetaTraderACTManagerProtocol() = default;
    // The current account may have changed.
    virtual void onMTAccountManagerCurrentAccountChanged() {}
    // The account or its verification status may have changed.
    virtual void onMTAccountManagerOpenAccountStatusChanged() {}
    // The opening information was loaded again.
    virtual void onMTAccountManagerOpenUserInfoChanged() {}
};
