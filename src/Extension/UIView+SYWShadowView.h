#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>

// Puts a twin carrying the shadow below the view, pinned to its edges, so
// that the view may keep clipping its corners. Nothing without a
// superview, a background colour or a shadow colour; returns the twin.
std::shared_ptr<ui::View> zt_setCornerAndShadow(const std::shared_ptr<ui::View>& view,
                                                const std::optional<ui::Color>& color);
