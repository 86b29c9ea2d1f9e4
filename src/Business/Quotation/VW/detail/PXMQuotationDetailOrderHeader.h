#pragma once

#include "Extension/UIButton+Action.h"

#include <memory>
#include <string>

class PXMLabel;
namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

// The head that the position and the pending-order rows of the quote
// detail's own-orders panel share: the title (symbol and lots) at the top
// left, the side badge beside it and the close button at the right, centred
// in the row. Each row adds the parts to its content view with its own.
class PXMQuotationDetailOrderHeader {
public:
    static std::shared_ptr<ui::Label> makeTitleLabel();
    static std::shared_ptr<PXMLabel> makeSideLabel();
    // The block runs on each tap.
    static std::shared_ptr<ui::Button> makeCloseButton(ButtonBlock onTap);
    // The parts must already be in the content view.
    static void layout(ui::View& contentView, ui::Label& titleLabel, PXMLabel& sideLabel, ui::Button& closeButton);
    // "symbol lots Lot" (a missing part ends the title there) and the side
    // in its colour.
    static void show(ui::Label& titleLabel, PXMLabel& sideLabel, const std::string& symbol, const std::string& volume,
                     const std::string& direction);
};
