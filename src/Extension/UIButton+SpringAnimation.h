#pragma once

#include "ui/controls/Button.h"

#include <memory>

// A springy press: the button shrinks to the pressed scale on touch down and
// springs back on release (after 0.2 s inside, at once outside).
// Duration 1 s, damping 0.4, velocity 20.
void zt_addTouchUpSpringAnimation(ui::Button& button);
void zt_addTouchUpSpringAnimation(ui::Button& button, double duration, double dampingRatio, double velocity);
void zt_removeTouchUpSpringAnimation(ui::Button& button);

// The press's settings, read back in single precision; the defaults are
// 1 s, 0.6, 5 and 0.8 until set.
double k_duration(const ui::Button& button);
void setK_duration(ui::Button& button, double duration);
double k_dampingRatio(const ui::Button& button);
void setK_dampingRatio(ui::Button& button, double dampingRatio);
double k_velocity(const ui::Button& button);
void setK_velocity(ui::Button& button, double velocity);
double k_transformScale(const ui::Button& button);
void setK_transformScale(ui::Button& button, double transformScale);

void zt_didButtonTouchDown(ui::Button& button);
void zt_didButtonTouchUpOutSide(ui::Button& button);
void zt_didButtonTouchUpInside(ui::Button& button);
