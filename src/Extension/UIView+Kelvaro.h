#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

using KelvaroTapAction = std::function<void()>;

// Makes the whole view a tap target for the action. A later call replaces
// both the earlier action and its recognizer.
void addTapAction(const std::shared_ptr<ui::View>& view, KelvaroTapAction action);
// Runs the action of the view's tap, if there is one.
void handleTap(const ui::View& view);

// A shadow around the view's current bounds; the view stops clipping. A view
// that changes size needs the call again.
void makeShadowWithColor(ui::View& view, const ui::Color& color, double radius, ui::Size offset, double opacity);
// A shadow-carrying twin of the view (same frame and background, corner
// radius = radius) put just below it in its superview and returned, so that
// the view itself may keep clipping its rounded corners. Without a
// superview the twin is made but shown nowhere.
std::shared_ptr<ui::View> makeBottomShadowWithColor(ui::View& view, const ui::Color& color, double radius,
                                                    ui::Size offset, double opacity);
// Rounds the corners and clips to them.
void setCorner(ui::View& view, double radius);
void makeBorder(ui::View& view, const ui::Color& color, double borderWidth, double cornerRadius);
