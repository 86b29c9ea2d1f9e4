#pragma once

// The broker's paths for the account's capital and its open positions, whose
// requests the trading tests count.
inline constexpr const char* kCapitalPath = "/trade/account/capital";
inline constexpr const char* kPositionsPath = "/trade/query/holdPositionRealtime/list";
