/*
 * Dumps the surface's view trees as nested JSON, one node per view, hidden ones included. The
 * entry point lays the surface out, then recurses from each tree's root, passing down the tree's
 * origin and a clip that narrows on the way.
 */
#include "host/flow/ViewHierarchy.h"

#include "host/HostSurface.h"
#include "host/flow/FlowElement.h"
#include "ui/view/View.h"

namespace host {

namespace {

nlohmann::ordered_json hierarchyFrame(const ui::Rect& frame) {
    return {{"x", frame.x()}, {"y", frame.y()}, {"width", frame.width()}, {"height", frame.height()}};
}

nlohmann::ordered_json hierarchyOf(const std::shared_ptr<ui::View>& view, ui::Point origin, const ui::Rect& clip) {
    // Tree coordinates plus the tree's origin give screen coordinates: x 10 in a tree at x 100
    // becomes 110. The node reports this frame unclipped, so it may reach past the screen.
    const ui::Rect frame = view->convertRectTo(view->bounds(), nullptr).offsetBy(origin.x, origin.y);
    const FlowElement element = FlowElement::of(view, frame, frame.intersection(clip), clip, origin);
    nlohmann::ordered_json node;
    node["class"] = element.className;
    node["frame"] = hierarchyFrame(frame);
    if (element.text) node["text"] = *element.text;
    if (!element.image.empty()) node["image"] = element.image;
    if (!element.identifier.empty()) node["identifier"] = element.identifier;
    if (element.isDot) node["dot"] = true;
    // Written for false too; the key is missing only when the element has no on state.
    if (element.on) node["on"] = *element.on;
    node["hidden"] = view->isHidden();
    node["enabled"] = element.enabled;
    if (element.textCutShort) node["cutShort"] = true;
    if (element.textOverflowsFrame) node["overflowsFrame"] = true;
    if (element.missingGlyphs > 0) node["missingGlyphs"] = element.missingGlyphs;
    if (element.fontSize) node["fontSize"] = *element.fontSize;
    // An explicit array makes a leaf write [] instead of null.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    // Only a clipping view narrows its children's clip: x 0 to 400 met by a frame from 300 to 500
    // leaves 300 to 400.
    const ui::Rect inner = view->clipsToBounds() ? clip.intersection(frame) : clip;
    for (const auto& subview : view->subviews()) children.push_back(hierarchyOf(subview, origin, inner));
    node["children"] = std::move(children);
    return node;
}

}  // namespace

nlohmann::ordered_json ViewHierarchy::of(HostSurface& surface) {
    // Must come before the size and frames are read, or they could predate pending layout.
    surface.layoutIfNeeded();
    const ui::Size size = surface.size();
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    const ui::Rect screen{{0, 0}, size};
    for (const auto& tree : surface.trees()) {
        const ui::Rect window = ui::Rect{tree.origin, tree.root->bounds().size}.intersection(screen);
        windows.push_back(hierarchyOf(tree.root, tree.origin, window));
    }
    return {{"screen", {{"width", size.width}, {"height", size.height}}}, {"windows", std::move(windows)}};
}

}  // namespace host
