#pragma once

#include <nlohmann/json.hpp>

namespace host {

class HostSurface;

// The screen's trees of views as JSON, for writing journeys and for
// reviews: {"screen": {"width", "height"}, "windows": [VIEW...]}, each VIEW
// {"class", "frame": {"x", "y", "width", "height"} in screen points, "text",
// "image", "identifier" (when it has them), "hidden", "enabled", "cutShort"
// (when its text is not drawn whole: an ellipsis, lines left out, glyphs
// clipped or past its own frame, or a field's text scrolled out of sight),
// "overflowsFrame" (when its lines need more room than its frame,
// glyphs cut or not), "missingGlyphs" (how many of its characters
// show as boxes, when any do), "children": [VIEW...]}. Hidden views are
// listed too. A secure field's text shows as dots.
class ViewHierarchy {
public:
    // Lays the surface out first.
    static nlohmann::ordered_json of(HostSurface& surface);
};

}  // namespace host
