#pragma once

#include "ui/graphics/Geometry.h"

namespace host {

// Where the phone's screen sits in the host's drawing area: scaled evenly to
// fit and centred, so that a window resized by the desktop shows the whole
// screen undistorted. Widget coordinates are the toolkit's logical pixels;
// content coordinates are the root view's points.
class Viewport {
public:
    void setContentSize(ui::Size size) { contentSize_ = size; }
    void setWidgetSize(ui::Size size) { widgetSize_ = size; }
    ui::Size contentSize() const { return contentSize_; }

    // Widget pixels per content point.
    double scale() const;
    // Where the content's top left corner lies in the widget.
    ui::Point origin() const;

    ui::Point toContent(ui::Point widgetPoint) const;
    ui::Rect toWidget(const ui::Rect& contentRect) const;

private:
    ui::Size contentSize_;
    ui::Size widgetSize_;
};

}  // namespace host
