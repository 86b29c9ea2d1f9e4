/*
 * Fits a design length to the current screen by the ratio of the shorter sides, capped at 1.
 */
#include "Extension/UIScreen+Scaled.h"

#include "Extension/UIScreen+Adaptive.h"

namespace {

constexpr double kDesignShorterSide = 375;

}  // namespace

double zt_shorterSideScaled(double value) {
    const double shorterSide = zt_shorterSide();
    return shorterSide > kDesignShorterSide ? value : value * shorterSide / kDesignShorterSide;
}
