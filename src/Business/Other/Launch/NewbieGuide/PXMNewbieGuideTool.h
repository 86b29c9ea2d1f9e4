#pragma once

#include "ui/graphics/Image.h"

#include <string>
#include <vector>

// What every newbie guide sizes itself by. Screens come in two shapes: the
// 2208 style, whose shorter side is more than half the longer one, and the
// more elongated 2688 style; the guide scale is the shorter side over 414.
// Both read the main screen each time, so a turned screen keeps its style
// and scale.
class PXMNewbieGuideTool {
public:
    PXMNewbieGuideTool() = delete;

    static bool is2208Style();
    static double scale();
    static double value2208(double value2208, double value2688);
    // The status bar's height: the key window's top safe-area inset, or the
    // screen's when no window is key.
    static double statusBarHeight();
    // The screenshots prefix1.jpg ... prefixN.jpg of the bundle's images,
    // read from their files (never kept in the shared image cache). A file
    // that is missing or unreadable gives an empty entry, so that its page
    // shows its overlay on black; each such file is logged once per run.
    static std::vector<ui::ImagePtr> screenshots(const std::string& prefix, int count);
};
