#pragma once

#include <memory>
#include <string>

namespace ui {
class View;
}

// The card the timeline of a funding progress screen sits in, as the
// header and footer of its table section: on the list's dark background, a
// card 15 points in from either side, its top with the title and rounded
// top corners, its bottom with rounded bottom corners.
class PXMAuditCardVW {
public:
    static constexpr double kHeaderHeight = 62;
    static constexpr double kFooterHeight = 10;

    PXMAuditCardVW() = delete;

    static std::shared_ptr<ui::View> headerWithTitle(const std::string& title);
    static std::shared_ptr<ui::View> footer();
};
