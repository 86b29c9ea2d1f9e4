#pragma once

// How a side-by-side title/value view shares its width. A new configuration
// has every value 0; the views' own default is 45 %, 4 and 0.
struct PXMTitleValueViewConfig {
    // Share of the view's width given to the title label.
    double titleLabelWidhtPercent = 0;
    // Distance of the title label from the view's left edge.
    double titleLabelXpadding = 0;
    // Gap between the title label's right edge and the value label's left edge.
    double valueLabelXpadding = 0;
};
