#pragma once

#include "ui/graphics/Geometry.h"

// The main screen's size in points, in its current orientation, and tests
// of it against the phone sizes that layouts tell apart.
ui::Rect zt_bounds();
ui::Size zt_size();
double zt_width();
double zt_height();
// The shorter side, whatever the orientation: what phone layouts size by.
double zt_shorterSide();

bool zt_is320w();
bool zt_is375w();
bool zt_is414w();
bool zt_is812w();

bool zt_is480h();
bool zt_is568h();
bool zt_is667h();
bool zt_is736h();
bool zt_is812h();

// A measure designed for a screen baseWidth (or baseHeight) points wide
// (high), scaled to the main screen.
double zt_scaleValueBaseOnWidth(double value, double baseWidth);
double zt_scaleValueBaseOnHeight(double value, double baseHeight);
