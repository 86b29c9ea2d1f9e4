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
    // A round spot of colour with nothing in it, as an unread mark or a tab's
    // badge dot is drawn: a view at most kDotMaxDiameter points across, as
    // wide as high, rounded to a circle and filled with a colour, showing no
    // text, image or subview of its own. A person sees it though it names
    // nothing.
    bool isDot = false;
    static constexpr double kDotMaxDiameter = 20;
    // A switch's state; none for any other view.
    std::optional<bool> on;
    // The whole view, and the part of it not cut off by the screen, its
    // window or a clipping ancestor.
    ui::Rect frame;
    ui::Rect visibleFrame;
    // The part of visibleFrame that no tab or navigation bar drawn over it
    // covers, as content scrolls on under the bars: where a bar lies across
    // it, the larger side of it; empty where bars cover it all. Set by
    // FlowScreen.
    ui::Rect uncoveredFrame;
    bool enabled = true;
    // Its text is not shown whole: it ends in an ellipsis or leaves lines
    // out, or the ink of its glyphs lies outside what shows of the view: past
    // its own frame (a field's: its text rectangle, out of which its text
    // scrolls), or cut by a clipping ancestor, the window or the screen. A
    // text whose frame is a little shorter than its lines while every glyph
    // shows is whole, and so is a tab or a field placed partly past the
    // screen's edge whose text is on it.
    bool textCutShort = false;
    // Its lines need more room than its frame gives them, whether or not
    // that cuts a glyph.
    bool textOverflowsFrame = false;
    // Characters of its text drawn as boxes: no installed font has them.
    std::size_t missingGlyphs = 0;
    // The size in screen points of the largest letters of a label's or a
    // button's text as drawn: its font's size, less what the label shrinks
    // it by to fit its width, and scaled as the view is on the screen.
    std::optional<double> fontSize;

    // Reads what view shows; frame and visibleFrame are the caller's, clip
    // is what its ancestors, its window and the screen let show, all in
    // screen points, and origin is where its window's top left is.
    static FlowElement of(const std::shared_ptr<ui::View>& view, const ui::Rect& frame, const ui::Rect& visibleFrame,
                          const ui::Rect& clip, ui::Point origin);
    // Whether the view is one of a button's own title or image parts, which
    // the button itself stands for.
    static bool isPartOfButton(const ui::View& view);
    // Whether the view is a tab or navigation bar, under which the app's
    // content scrolls on.
    static bool isBar(const ui::View& view);
};

}  // namespace host
