#pragma once

#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class View;
}

namespace host {

// A view as a journey sees it: what it shows and where, in screen points.
// Made by FlowScreen for the views a person could see.
struct FlowElement {
    std::shared_ptr<ui::View> view;
    std::string className;
    // The text it shows: a label's text, a button's title for its current
    // state, a field's text or else its placeholder (a secure field's text
    // as dots). None for a view without text of its own.
    std::optional<std::string> text;
    // The bundle name of the image an image view or a button shows.
    std::string image;
    std::string identifier;
    // The whole view, and the part of it not cut off by the screen, its
    // window or a clipping ancestor.
    ui::Rect frame;
    ui::Rect visibleFrame;
    bool enabled = true;
    // Its text does not fit where it is drawn: lines left out, an ellipsis,
    // a line past its bounds, or the view cut off.
    bool textCutShort = false;
    // Characters of its text drawn as boxes: no installed font has them.
    std::size_t missingGlyphs = 0;

    // Reads what view shows; frame and visibleFrame are the caller's.
    static FlowElement of(const std::shared_ptr<ui::View>& view, const ui::Rect& frame, const ui::Rect& visibleFrame);
    // Whether the view is one of a button's own title or image parts, which
    // the button itself stands for.
    static bool isPartOfButton(const ui::View& view);
};

}  // namespace host
