#pragma once

#include "ui/layout/ConstraintMaker.h"

// The maker's constraint for the attribute of the same name, under the names
// every layout block of the program uses.
inline ui::ConstraintDescription& pxm_left(ui::ConstraintMaker& make) { return make.left(); }
inline ui::ConstraintDescription& pxm_right(ui::ConstraintMaker& make) { return make.right(); }
inline ui::ConstraintDescription& pxm_top(ui::ConstraintMaker& make) { return make.top(); }
inline ui::ConstraintDescription& pxm_bottom(ui::ConstraintMaker& make) { return make.bottom(); }
inline ui::ConstraintDescription& pxm_width(ui::ConstraintMaker& make) { return make.width(); }
inline ui::ConstraintDescription& pxm_height(ui::ConstraintMaker& make) { return make.height(); }
inline ui::ConstraintDescription& pxm_leading(ui::ConstraintMaker& make) { return make.leading(); }
inline ui::ConstraintDescription& pxm_trailing(ui::ConstraintMaker& make) { return make.trailing(); }
inline ui::ConstraintDescription& pxm_centerX(ui::ConstraintMaker& make) { return make.centerX(); }
inline ui::ConstraintDescription& pxm_centerY(ui::ConstraintMaker& make) { return make.centerY(); }
inline ui::ConstraintDescription& pxm_baseline(ui::ConstraintMaker& make) { return make.baseline(); }
