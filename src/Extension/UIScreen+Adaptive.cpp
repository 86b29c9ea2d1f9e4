/*
 * Derives its answers from zt_bounds, which asks the main screen anew on each call, so they follow
 * a rotation and nothing is cached here.
 */
#include "Extension/UIScreen+Adaptive.h"

#include "ui/window/Screen.h"

#include <algorithm>

ui::Rect zt_bounds() { return ui::Screen::main().bounds(); }

ui::Size zt_size() { return zt_bounds().size; }

double zt_width() { return zt_size().width; }

double zt_height() { return zt_size().height; }

// The tests compare exactly and in the current orientation: a 375 by 812 screen turned on its side
// passes zt_is812w, not zt_is812h.
bool zt_is320w() { return zt_width() == 320; }

bool zt_is375w() { return zt_width() == 375; }

bool zt_is414w() { return zt_width() == 414; }

bool zt_is812w() { return zt_width() == 812; }

bool zt_is480h() { return zt_height() == 480; }

bool zt_is568h() { return zt_height() == 568; }

bool zt_is667h() { return zt_height() == 667; }

bool zt_is736h() { return zt_height() == 736; }

bool zt_is812h() { return zt_height() == 812; }

// A value of 30 designed for width 375 becomes 33.12 at width 414. The base must not be zero.
double zt_scaleValueBaseOnWidth(double value, double baseWidth) { return value / baseWidth * zt_width(); }

double zt_scaleValueBaseOnHeight(double value, double baseHeight) { return value / baseHeight * zt_height(); }

double zt_shorterSide() { return std::min(zt_width(), zt_height()); }
