#pragma once

namespace ui {

// The axis a content priority applies to.
enum class LayoutAxis { horizontal, vertical };

}  // namespace ui
