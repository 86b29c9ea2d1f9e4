/*
 * Builds a cell in a fixed order: theme background and selection style first, then the hooks, so a
 * hook can override those defaults and pxm_layoutUI can rely on subviews from pxm_initUI.
 */
#include "Business/Base/PXMBaseTVCL.h"

#include "Info/PXMThemeManager.h"

PXMBaseTVCL::PXMBaseTVCL(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {}

void PXMBaseTVCL::setupCell() {
    const ui::Color& background = PXMThemeManager::sharedManager().backgroundColor;
    setBackgroundColor(background);
    contentView()->setBackgroundColor(background);
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    pxm_initUI();
    pxm_layoutUI();
}
