/*
 * Sets the ring's two fixed radii again on each recompute.
 */
#include "Business/Other/Follow/VW/Performance/PXMPieChart.h"

void PXMPieChart::recompute() { setRadii(kOuterRadius, kInnerRadius); }
