#pragma once

#include "ui/controls/Button.h"

// Arrangements of a button's image and title by edge insets, spacing points
// apart (6 without an argument). The vertical forms measure the normal-state
// image and title; the horizontal forms use the current frames of the image
// view and the title label, so they are called once the button is laid out.
// Each first makes the title clip rather than truncate.

// Title above the image.
void zt_verticalCenterTitleAndImage(ui::Button& button, double spacing);
// Image above the title.
void zt_verticalCenterImageAndTitle(ui::Button& button, double spacing);
void zt_verticalCenterImageAndTitle(ui::Button& button);
// Title left, image right.
void zt_horizontalCenterTitleAndImage(ui::Button& button, double spacing);
void zt_horizontalCenterTitleAndImage(ui::Button& button);
// Image left, title right, spacing apart.
void zt_horizontalCenterImageAndTitle(ui::Button& button, double spacing);
void zt_horizontalCenterImageAndTitle(ui::Button& button);
// The image moved left by the spacing.
void zt_horizontalCenterTitleAndImageLeft(ui::Button& button, double spacing);
void zt_horizontalCenterTitleAndImageLeft(ui::Button& button);
// Title left, image right, the image spacing points past the title's end.
void zt_horizontalCenterTitleAndImageRight(ui::Button& button, double spacing);
void zt_horizontalCenterTitleAndImageRight(ui::Button& button);
