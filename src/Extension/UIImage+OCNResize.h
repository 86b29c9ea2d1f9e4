#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

// The image redrawn as a new image of the target size (points, at the image's
// scale), its pixels scaled so that the source's pixel width fills the target
// width; the target height only sizes the canvas (taller: transparent below;
// shorter: cut off below). A target equal to the image's pixel size gives the
// image itself; nothing for a target without area.
ui::ImagePtr ocn_resizedImageToSize(const ui::ImagePtr& receiver, ui::Size size);

// The image resized to fit inside the box keeping its proportions: the box
// width with the height scaled alike (rounded down), or the box height with
// the width scaled alike, whichever fits. An image smaller than the box both
// ways stays as it is unless scaleIfSmaller.
ui::ImagePtr ocn_resizedImageToFitInSize(const ui::ImagePtr& receiver, ui::Size boundingSize, bool scaleIfSmaller);
