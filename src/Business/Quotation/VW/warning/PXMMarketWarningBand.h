#pragma once

#include "ui/graphics/Color.h"

// The light grey of the price-alert screens' captions, bands and strips.
inline ui::Color pxm_warningBandColor() { return ui::Color::fromHex("EEF1FA").value_or(ui::Color::white()); }
