#include "host/FramePacer.h"

namespace host {

bool FramePacer::shouldDraw(std::int64_t frameTimeUs, bool changed, bool animatingContent) const {
    if (changed || animatingContent || !lastDrawnUs_) return true;
    // A clock that went back (a new frame clock) starts the rhythm again.
    const std::int64_t sinceDrawn = frameTimeUs - *lastDrawnUs_;
    return sinceDrawn < 0 || sinceDrawn >= kOrnamentSpacingUs;
}

}  // namespace host
