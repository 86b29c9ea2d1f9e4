#pragma once

namespace ui {

// How rows come and go in an update: fading, sliding out to or in from a
// side, sliding under the rows above or below, shrinking to the middle, at
// once, or as the table sees fit (a fade).
enum class TableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };

}  // namespace ui
