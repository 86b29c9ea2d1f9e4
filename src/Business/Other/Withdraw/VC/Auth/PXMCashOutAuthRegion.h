#pragma once

// The region groups by which the own withdrawal account's form and summary
// choose their rows and titles. One region code belongs to at most one
// group; every other code is "other".
enum class PXMCashOutAuthRegion { argentina, australia, brazil, india, japan, europe, other };

// The group of the user's current region, read afresh at each call.
PXMCashOutAuthRegion PXMCashOutAuthCurrentRegion();
