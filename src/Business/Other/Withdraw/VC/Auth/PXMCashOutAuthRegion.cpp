/*
 * Turns the run-time region predicates into a single group by testing them in a fixed order; the
 * first that holds decides.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthRegion.h"

#include "Info/PXMRunInfo.h"

PXMCashOutAuthRegion PXMCashOutAuthCurrentRegion() {
    if (PXMRunInfo::isAR()) return PXMCashOutAuthRegion::argentina;
    if (PXMRunInfo::isAU()) return PXMCashOutAuthRegion::australia;
    if (PXMRunInfo::isBR()) return PXMCashOutAuthRegion::brazil;
    if (PXMRunInfo::isIN()) return PXMCashOutAuthRegion::india;
    if (PXMRunInfo::isJP()) return PXMCashOutAuthRegion::japan;
    if (PXMRunInfo::isGBFRGEITEtc()) return PXMCashOutAuthRegion::europe;
    // Reached only when none of the predicates above holds.
    return PXMCashOutAuthRegion::other;
}
