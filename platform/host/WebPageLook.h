#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// How a web page looks at one moment, as a person sees it in its web view:
// the texts it shows where they show, and a picture of it. Plain values,
// so that the web engine module can fill it without the program's types.
struct WebPageLook {
    // A text of the page and the box it shows in, in CSS pixels of the
    // page's viewport (its top left is the web view's top left).
    struct Text {
        std::string text;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    std::vector<Text> texts;
    // The viewport's width in CSS pixels; 0 when nothing was shown.
    double viewportWidth = 0;
    // The picture of the visible part, premultiplied 32-bit ARGB rows in
    // native byte order (cairo's ARGB32), width × 4 bytes each; empty when
    // no picture could be taken.
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<uint8_t> picturePixels;
};

}  // namespace host
