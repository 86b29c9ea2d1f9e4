/*
 * Passes layout blocks on to the constraint maker and sets content priorities on both axes at
 * once. The three maker functions differ in what they do with constraints already installed: leave
 * them, adjust the matching ones, or clear them first.
 */
#include "Extension/UIView+Layout.h"

#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"

namespace {

// Resistance to being squeezed below the content's size: when two labels in a row do not fit, the
// one at 750 keeps its width and the one at 250 is shortened.
void setCompressionResistance(ui::View& view, double priority) {
    ui::setContentCompressionResistancePriority(view, priority, ui::LayoutAxis::horizontal);
    ui::setContentCompressionResistancePriority(view, priority, ui::LayoutAxis::vertical);
}

// Resistance to being stretched beyond the content's size: with room to spare, the view at 250
// grows and the one at 750 stays as wide as its content.
void setHugging(ui::View& view, double priority) {
    ui::setContentHuggingPriority(view, priority, ui::LayoutAxis::horizontal);
    ui::setContentHuggingPriority(view, priority, ui::LayoutAxis::vertical);
}

}  // namespace

std::vector<std::shared_ptr<ui::LayoutConstraint>> pxm_createMasonries(ui::View& view,
                                                                       const ui::ConstraintMaker::Block& block) {
    // No earlier constraint is removed, so calling this again for a reused view piles a second set
    // onto the first.
    return ui::ConstraintMaker::makeConstraints(view, block);
}

std::vector<std::shared_ptr<ui::LayoutConstraint>> gpt_adjustMasonries(ui::View& view,
                                                                       const ui::ConstraintMaker::Block& block) {
    return ui::ConstraintMaker::updateConstraints(view, block);
}

std::vector<std::shared_ptr<ui::LayoutConstraint>> gpt_recreateMasonries(ui::View& view,
                                                                         const ui::ConstraintMaker::Block& block) {
    return ui::ConstraintMaker::remakeConstraints(view, block);
}

void createACompressionHighLayout(ui::View& view) { setCompressionResistance(view, ui::LayoutPriority::defaultHigh); }

void createACompressionLowLayout(ui::View& view) { setCompressionResistance(view, ui::LayoutPriority::defaultLow); }

void createAHuggingHighLayout(ui::View& view) { setHugging(view, ui::LayoutPriority::defaultHigh); }

void createAHuggingLowLayout(ui::View& view) { setHugging(view, ui::LayoutPriority::defaultLow); }
